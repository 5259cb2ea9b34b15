#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// How far a claim of an external results service is ever trusted; a verified fact has 0.99.
inline constexpr double kExternalTrustWeight = 0.62;

BOOST_DEFINE_ENUM_CLASS(RaasClaimStatus, AcceptedAsExternalHypothesis, RejectedSubjectiveOrFiller,
                        QuarantinedContradictionWithLocalFact)
constexpr auto json_spelling(RaasClaimStatus) { return Spelling::ScreamingSnake; }

/// What a sentence claims: a number, a guess or filler, or a fact to be checked.
BOOST_DEFINE_ENUM_CLASS(RaasClaimClass, QuantitativeAssertion, SpeculativeFiller, FactualHypothesis)
constexpr auto json_spelling(RaasClaimClass) { return Spelling::ScreamingSnake; }

/// One sentence of an external answer, and how it fared at each hurdle.
struct RaasEvaluatedClaim {
  std::string claim_id;
  std::string statement;
  RaasClaimClass claim_class{};
  bool hurdle1_atomic_passed = false;
  bool hurdle2_contradiction_passed = false;
  std::optional<std::string> conflicting_local_node_id;
  std::optional<std::string> conflict_reason;
  std::string hurdle3_provenance_hash;
  std::string epistemic_layer;
  double assigned_trust_weight = 0;
  RaasClaimStatus status = RaasClaimStatus::RejectedSubjectiveOrFiller;
};
BOOST_DESCRIBE_STRUCT(RaasEvaluatedClaim, (),
                      (claim_id, statement, claim_class, hurdle1_atomic_passed, hurdle2_contradiction_passed,
                       conflicting_local_node_id, conflict_reason, hurdle3_provenance_hash, epistemic_layer,
                       assigned_trust_weight, status))

struct RaasHandoffReport {
  std::string query;
  std::string provider_used;
  std::string raw_external_response;
  std::uint64_t hurdle1_claims_extracted = 0;
  std::uint64_t hurdle2_contradictions_blocked = 0;
  std::uint64_t hurdle3_claims_ingested = 0;
  double max_trust_weight_cap = kExternalTrustWeight;
  std::vector<RaasEvaluatedClaim> evaluated_claims;
  Texts ingested_vault_node_ids;
  bool graph_poisoning_prevented = false;
  std::string summary_de;
};
BOOST_DESCRIBE_STRUCT(RaasHandoffReport, (),
                      (query, provider_used, raw_external_response, hurdle1_claims_extracted,
                       hurdle2_contradictions_blocked, hurdle3_claims_ingested, max_trust_weight_cap, evaluated_claims,
                       ingested_vault_node_ids, graph_poisoning_prevented, summary_de))

}  // namespace oxel
