#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/describe.h"

namespace oxel {

inline constexpr std::string_view kEvidencePathPrefix = "/api/evidence/";

/// Where a fact in an answer comes from.
struct EvidenceAnchorRecord {
  std::string anchor_id;
  std::string claim_id;
  std::string verified_statement;
  std::vector<std::string> primary_sources;
  std::uint32_t corroboration_count = 0;
  /// A checksum of the statement that names its method; it is no signature.
  std::string merkle_proof_hash;
  bool zero_llm_url_hallucination = true;

  static constexpr std::array kDefaulted{"corroboration_count", "merkle_proof_hash", "zero_llm_url_hallucination"};
};
BOOST_DESCRIBE_STRUCT(EvidenceAnchorRecord, (),
                      (anchor_id, claim_id, verified_statement, primary_sources, corroboration_count, merkle_proof_hash,
                       zero_llm_url_hallucination))

/// The `evidence_anchors` area, by anchor id.
using EvidenceAnchors = std::map<std::string, EvidenceAnchorRecord, std::less<>>;

EvidenceAnchors seed_evidence_anchors();

/// Adds or replaces `anchor`, with its count and checksum computed.
void store_evidence_anchor(EvidenceAnchors& anchors, EvidenceAnchorRecord anchor);

std::optional<EvidenceAnchorRecord> find_evidence_anchor(const EvidenceAnchors& anchors, std::string_view anchor_id);

/// What follows the first `kEvidencePathPrefix`, not decoded; empty without one.
std::string_view evidence_anchor_from_path(std::string_view path);

}  // namespace oxel
