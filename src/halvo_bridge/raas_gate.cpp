/*
 * Judges an external answer sentence by sentence and stores what passes as low-trust nodes. The
 * limits are checked before anything is touched; then the verified facts are copied once, and each
 * sentence goes through `evaluate_claim`. Accepted claims become nodes in the cache's pending
 * batch, which is committed once after the loop, so the claims of one hand-off are not measured
 * against each other. Nothing here takes a lock on the cache.
 */
#include "halvo_bridge/raas_gate.h"

#include "halvo_bridge/texts.h"
#include "support/assets.h"
#include "support/hash.h"
#include "support/text_search.h"

namespace oxel {
namespace {

// Counted in bytes after trimming, so an umlaut in UTF-8 counts as two.
constexpr std::size_t kShortestClaimBytes = 15;
constexpr std::uint64_t kClaimLifetimeSec = 7 * 24 * 60 * 60;
// Each stored claim is booked at this size, however long its statement is.
constexpr std::uint64_t kClaimNominalBytes = 512;
constexpr double kVerifiedConfidence = 0.95;
constexpr std::string_view kExternalLayer = "G_External_AI_Synthesis";

/// Fits a claim that names the subject and makes one of the assertions.
struct ClaimPattern {
  // Sought in the lower-cased claim, as the assertions are, so both must be written in lower case.
  // An empty subject would fit every claim.
  std::string subject;
  Texts assertions;
};
BOOST_DESCRIBE_STRUCT(ClaimPattern, (), (subject, assertions))

struct ContradictionRule {
  // One fitting pattern is enough. The rule then applies whether or not the cache holds `node_id`.
  std::vector<ClaimPattern> patterns;
  std::string node_id;
  std::string reason;
};
BOOST_DESCRIBE_STRUCT(ContradictionRule, (), (patterns, node_id, reason))

struct GateRules {
  // Sought as parts of the lower-cased sentence, so a marker also hits inside a longer word.
  Texts filler_markers;
  std::vector<ContradictionRule> contradictions;
};
BOOST_DESCRIBE_STRUCT(GateRules, (), (filler_markers, contradictions))

const GateRules& gate_rules() {
  static const auto rules = read_asset<GateRules>("halvo_bridge/gate_rules.json");
  return rules;
}

struct VerifiedFact {
  std::string key;
  std::string lower_label;
};

// Labels are lower-cased here once instead of for each claim. Nodes that this gate stored never
// qualify, having another epistemic status and a confidence of 0.62, below 0.95.
std::vector<VerifiedFact> verified_facts(const GraphNodeMap& node_map) {
  std::vector<VerifiedFact> facts;
  for (const auto& [key, node] : node_map.entries())
    if (node.epistemic_status == "G_Fact" && node.confidence >= kVerifiedConfidence)
      facts.push_back({key, to_lower(node.label)});
  return facts;
}

struct Conflict {
  std::string node_id;
  std::string reason;
};

// Expects `lower_claim` in lower case. The fixed rules go first, in their listed order, and the
// first fit decides. Only then does a claim with "existiert nicht" conflict with the first fact,
// in key order, whose whole label it contains.
std::optional<Conflict> find_conflict(std::string_view lower_claim, std::span<const VerifiedFact> facts) {
  for (const ContradictionRule& rule : gate_rules().contradictions)
    for (const auto& [subject, assertions] : rule.patterns)
      if (lower_claim.contains(subject) && contains_any(lower_claim, assertions))
        return Conflict{rule.node_id, rule.reason};

  if (lower_claim.contains("existiert nicht"))
    for (const auto& [key, lower_label] : facts)
      if (lower_claim.contains(lower_label)) return Conflict{key, kBridgeTexts.fill("gate.negation", key)};
  return std::nullopt;
}

// Each hash seeds the next: query, sentence, provider, clock. The same four inputs give the same
// seal, and another order would change every seal.
std::string provenance_seal(const RaasHandoff& handoff, std::string_view sentence) {
  std::string clock_bytes;
  // Lowest byte first on any machine: 258 gives the bytes 2 and 1, then six zeros.
  for (int shift = 0; shift < 64; shift += 8) clock_bytes += static_cast<char>(handoff.now_epoch_sec >> shift);
  const std::uint64_t hash = fnv1a(clock_bytes, fnv1a(handoff.provider, fnv1a(sentence, fnv1a(handoff.query))));
  return fmt::format("blake3_raas_{:016x}", hash);
}

// A digit outweighs filler: a filler sentence with a number is classed as quantitative, yet
// `evaluate_claim` still rejects it. Only ASCII digits count, not a number written as a word.
RaasClaimClass claim_class(std::string_view sentence, bool is_filler) {
  if (std::ranges::any_of(sentence, is_ascii_digit)) return RaasClaimClass::QuantitativeAssertion;
  return is_filler ? RaasClaimClass::SpeculativeFiller : RaasClaimClass::FactualHypothesis;
}

RaasEvaluatedClaim evaluate_claim(const RaasHandoff& handoff, std::string_view sentence, std::size_t position,
                                  std::span<const VerifiedFact> facts) {
  const std::string lower = to_lower(sentence);
  const bool is_filler = contains_any(lower, gate_rules().filler_markers);
  // Looked up for filler as well, so a rejected claim can still carry a conflict and its reason.
  const std::optional<Conflict> conflict = find_conflict(lower, facts);

  RaasEvaluatedClaim claim;
  claim.claim_id = fmt::format("raas_claim_{}_{}", handoff.now_epoch_sec, position);
  claim.statement = sentence;
  claim.claim_class = claim_class(sentence, is_filler);
  claim.hurdle1_atomic_passed = !is_filler;
  claim.hurdle2_contradiction_passed = !conflict;
  claim.hurdle3_provenance_hash = provenance_seal(handoff, sentence);
  claim.epistemic_layer = kExternalLayer;
  if (conflict) {
    claim.conflicting_local_node_id = conflict->node_id;
    claim.conflict_reason = conflict->reason;
  }
  // Filler is tested before conflict, so a sentence that is both is rejected, not quarantined, and
  // is missing from the count of blocked contradictions. Only the last branch grants trust;
  // elsewhere the weight stays 0.
  if (is_filler) {
    claim.status = RaasClaimStatus::RejectedSubjectiveOrFiller;
  } else if (conflict) {
    claim.status = RaasClaimStatus::QuarantinedContradictionWithLocalFact;
  } else {
    claim.status = RaasClaimStatus::AcceptedAsExternalHypothesis;
    claim.assigned_trust_weight = kExternalTrustWeight;
  }
  return claim;
}

/// `wanted`, or else the first of `wanted_2`, `wanted_3`, … that is free or already holds this statement.
std::string usable_node_id(const GraphNodeMap& node_map, const std::string& wanted, std::string_view statement) {
  std::string id = wanted;
  // Ends because the map is finite and each round tries a new id. If "a" holds another statement
  // and "a_2" is free, the result is "a_2". Only committed nodes are looked at; within one
  // hand-off the position keeps ids apart.
  for (std::size_t suffix = 2;; ++suffix) {
    const LocalGraphNode* holder = node_map.find(id);
    if (!holder || holder->statement == statement) return id;
    id = fmt::format("{}_{}", wanted, suffix);
  }
}

LocalGraphNode claim_node(const GraphNodeMap& node_map, const RaasHandoff& handoff, const RaasEvaluatedClaim& claim,
                          std::size_t position) {
  // Built before the id, since `usable_node_id` compares it with the statement of the node already
  // there.
  const std::string statement = kBridgeTexts.fill("gate.statement", claim.statement, handoff.provider,
                                                  claim.hurdle3_provenance_hash, kExternalTrustWeight);
  const std::string wanted_id = fmt::format("node_raas_ext_{}_{}", handoff.now_epoch_sec, position);
  // The expiry saturates, so a clock value near the upper limit cannot wrap round and make the
  // node look long expired.
  return {.node_id = usable_node_id(node_map, wanted_id, statement),
          .kw_uuid = fmt::format("kw_raas_{}", position),
          .label = "[RaaS External Synthesis] " + handoff.query,
          .statement = statement,
          .volatility = VolatilityClass::SemiStableDomain,
          .expires_at = saturating_add(handoff.now_epoch_sec, kClaimLifetimeSec),
          .vault_slice = VaultSlice::RentedKaacVault,
          .epistemic_status = std::string(kExternalLayer),
          .confidence = kExternalTrustWeight,
          .raw_bytes = kClaimNominalBytes};
}

}  // namespace

// The pieces are views into `answer`, whose text must outlive them.
std::vector<std::string_view> split_claim_sentences(std::string_view answer) {
  std::vector<std::string_view> sentences;
  while (!answer.empty()) {
    const std::size_t end = find_sentence_end(answer, "\n.;");
    const std::string_view sentence = trim(answer.substr(0, end));
    if (sentence.size() >= kShortestClaimBytes) sentences.push_back(sentence);
    // Skips the end mark too. The last piece may have none, and `min` then keeps the cut within
    // the text.
    answer.remove_prefix(std::min(end + 1, answer.size()));
  }
  return sentences;
}

Result<RaasHandoffReport> gate_external_answer(GraphCacheArea& cache, const RaasHandoff& handoff) {
  const std::vector<std::string_view> sentences = split_claim_sentences(handoff.raw_external_response);
  if (sentences.size() > kMaxClaimsPerHandoff)
    return fail("Die Antwort enthält mehr als {} Aussagen.", kMaxClaimsPerHandoff);
  // Without sentences nothing would be stored, so long headings are let through. Otherwise 2000
  // claims that each repeat 4096 bytes come to about 8 MB.
  if (!sentences.empty() && handoff.query.size() + handoff.provider.size() > kMaxHandoffHeadingBytes)
    return fail("Frage und Anbieter sind zusammen länger als {} Bytes.", kMaxHandoffHeadingBytes);

  RaasHandoffReport report;
  report.query = handoff.query;
  report.provider_used = handoff.provider;
  report.raw_external_response = handoff.raw_external_response;

  const std::vector<VerifiedFact> facts = verified_facts(cache.node_map);
  // Counts from 1 and includes refused sentences, so if the second of three is refused, the ids
  // are built from 1 and 3.
  for (std::size_t position = 1; position <= sentences.size(); ++position) {
    RaasEvaluatedClaim claim = evaluate_claim(handoff, sentences[position - 1], position, facts);
    if (claim.status == RaasClaimStatus::QuarantinedContradictionWithLocalFact) ++report.hurdle2_contradictions_blocked;
    if (claim.status == RaasClaimStatus::AcceptedAsExternalHypothesis) {
      cache.pending_batch.push_back(claim_node(cache.node_map, handoff, claim, position));
      // The final id, suffix included, which can differ from the one first wanted.
      report.ingested_vault_node_ids.push_back(cache.pending_batch.back().node_id);
    }
    report.evaluated_claims.push_back(std::move(claim));
  }
  if (!report.ingested_vault_node_ids.empty()) commit_pending_batch(cache);

  // Filler has no count of its own: of 5 extracted claims with 1 blocked and 3 ingested, the
  // remaining 1 was filler.
  report.hurdle1_claims_extracted = sentences.size();
  report.hurdle3_claims_ingested = report.ingested_vault_node_ids.size();
  report.graph_poisoning_prevented = report.hurdle2_contradictions_blocked > 0;
  report.summary_de = kBridgeTexts.fill("gate.summary", sentences.size(), report.hurdle2_contradictions_blocked,
                                        report.hurdle3_claims_ingested, kExternalTrustWeight);
  return report;
}

}  // namespace oxel
