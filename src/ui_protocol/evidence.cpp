/*
 * Keeps evidence records in a map by anchor id and finds the id in a request path. Seeding passes
 * each record of the asset through the store step, so a count or checksum given in the asset is
 * overwritten.
 */
#include "ui_protocol/evidence.h"

#include "support/assets.h"
#include "support/hash.h"
#include "support/text.h"

namespace oxel {

EvidenceAnchors seed_evidence_anchors() {
  EvidenceAnchors anchors;
  for (auto& anchor : read_asset<std::vector<EvidenceAnchorRecord>>("ui_protocol/evidence_anchors.json"))
    store_evidence_anchor(anchors, std::move(anchor));
  return anchors;
}

void store_evidence_anchor(EvidenceAnchors& anchors, EvidenceAnchorRecord anchor) {
  anchor.corroboration_count = static_cast<std::uint32_t>(anchor.primary_sources.size());
  // Depends on the statement alone: records that differ only in id or sources share a checksum.
  anchor.merkle_proof_hash = fmt::format("fnv1a64:{:016x}", fnv1a(anchor.verified_statement));
  const std::string id = anchor.anchor_id;
  anchors[id] = std::move(anchor);
}

// Returns a copy, which outlives the caller's lock on the map.
std::optional<EvidenceAnchorRecord> find_evidence_anchor(const EvidenceAnchors& anchors, std::string_view anchor_id) {
  const auto found = anchors.find(anchor_id);
  return found == anchors.end() ? std::nullopt : std::optional(found->second);
}

std::string_view evidence_anchor_from_path(std::string_view path) {
  const auto halves = split_once(path, kEvidencePathPrefix);
  return halves ? halves->second : std::string_view();
}

}  // namespace oxel
