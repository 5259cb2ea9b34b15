/*
 * Completes the response once the answer is settled: it copies the answer into the envelope,
 * derives the phase and attaches evidence references. It reads what earlier steps left in the
 * turn, such as widgets, reports and facts, so anything they add after this step is missed. Citing
 * a fact may also write to the shared anchor store, which is locked for each fact in turn.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "support/encoding.h"
#include "support/version.h"
#include "ui_protocol/evidence.h"

namespace oxel::steps {
namespace {

// Inclusive lower bound: an invariable fact with a confidence of exactly 0.95 still qualifies.
constexpr double kQuietTruthConfidence = 0.95;

/// Vectors of 32-bit floats in memory and of bytes on disk; each entity also has its links in the index and aliases.
Mrl200kProjection project_vector_index() {
  constexpr std::uint64_t kEntities = 200'000;
  constexpr std::uint64_t kDims = 256;
  constexpr std::uint64_t kLinkBytes = 32 * sizeof(std::uint32_t);
  constexpr std::uint64_t kAliasBytes = 64;
  const auto mib = [](std::uint64_t bytes_each) {
    // Dividing by 1 << 20 gives MiB. 256 floats take 1024 bytes, so 200,000 entities need
    // 204,800,000 bytes, about 195.3; with links and aliases it is 1216 bytes each, about 231.9,
    // and on disk 320 bytes each, about 61.0.
    return round_to(static_cast<double>(kEntities * bytes_each) / (1 << 20), 1);
  };
  return {kEntities, kDims, mib(kDims * sizeof(float)), mib(kDims * sizeof(float) + kLinkBytes + kAliasBytes),
          mib(kDims + kAliasBytes)};
}

EvidenceAnchorRef reference_to(std::string_view anchor_id, std::string_view claim_id) {
  return {.anchor_id = std::string(anchor_id),
          .claim_id = std::string(claim_id),
          .async_fetch_endpoint = fmt::format("{}{}", kEvidencePathPrefix, anchor_id)};
}

/// A seeded anchor keeps its own id; any other fact gets one now, so that every reference can be fetched.
std::string anchor_id_for(const LocalGraphNode& fact, const Turn& turn) {
  // The lock is held until the function returns, so the lookup and the store below see the same
  // state. The seeded anchor has to be in the store already.
  const auto anchors = turn.areas.evidence_anchors.lock();
  const auto& [frog_id, frog] = *anchors->find("anchor_laubfrosch_01");
  if (frog.claim_id == fact.node_id && frog.verified_statement == fact.statement) return frog_id;

  const auto& sync = turn.response.halvo_sync_report;
  // The id becomes the tail of the fetch path in reference_to, hence the encoding. An anchor
  // already stored under it is rewritten only when the fact's statement has changed.
  const std::string id = "anchor_" + percent_encode(fact.node_id);
  if (const auto known = anchors->find(id);
      known == anchors->end() || known->second.verified_statement != fact.statement)
    store_evidence_anchor(*anchors,
                          {id,
                           fact.node_id,
                           fact.statement,
                           {sync ? sync->gateway_endpoint : kTurnTexts.fill("evidence.cache_source", fact.kw_uuid)}});
  return id;
}

void cite_facts(Turn& turn) {
  UiEnvelope& envelope = turn.response.ui_envelope;
  for (const LocalGraphNode& fact : turn.facts) {
    EvidenceAnchorRef reference = reference_to(anchor_id_for(fact, turn), fact.node_id);
    reference.badge_label = kTurnTexts.fill("evidence.fact_badge", fact.label);
    reference.epistemic_layer = fact.epistemic_status;
    reference.confidence = fact.confidence;
    reference.is_quiet_truth =
        fact.volatility == VolatilityClass::StaticInvariable && fact.confidence >= kQuietTruthConfidence;
    // The first quiet truth in the order of the facts is highlighted; later ones only carry the
    // flag.
    if (reference.is_quiet_truth && !envelope.quiet_truth_highlight) envelope.quiet_truth_highlight = fact.statement;
    envelope.evidence_anchors.push_back(std::move(reference));
  }
}

void cite_offer(Turn& turn, const MerchantOffer& offer) {
  EvidenceAnchorRef reference = reference_to("anchor_bakery_offer_01", "claim_offer_hafergold_dinkel");
  reference.badge_label = kTurnTexts.fill("evidence.offer_badge", offer.merchant_name);
  reference.epistemic_layer = "DEMO_DATA";
  turn.response.ui_envelope.evidence_anchors.push_back(std::move(reference));
}

// Act takes precedence: a pending overlay wins even when cards, an intervention or a location
// prompt would call for Decide.
NidaPhase nida_phase(const OxelAppInteractionResponse& response) {
  if (response.user_habit_report && response.user_habit_report->pending_overlay_id) return NidaPhase::Act;
  const bool offers_cards = std::ranges::count(response.ui_envelope.widgets, WidgetType::EntropyDisambiguationChips,
                                               &UiWidget::widget_type) > 0;
  return offers_cards || response.advisor_intervention.triggered || response.geo_location_prompt ? NidaPhase::Decide
                                                                                                 : NidaPhase::Inform;
}

}  // namespace

void fill_envelope(Turn& turn) {
  OxelAppInteractionResponse& response = turn.response;
  response.runtime = fmt::format("Oxel {} (native, on-device)", kProgramVersion);
  response.mrl_200k_projection = project_vector_index();
  response.ui_envelope.executive_summary = turn.answer;
  response.ui_envelope.nida_phase = nida_phase(response);
  // A computed answer gets no fact references, while the offer of a merchant poll is cited either
  // way.
  if (!turn.is_computed()) cite_facts(turn);
  if (response.merchant_poll) cite_offer(turn, *response.merchant_poll->recommended_offer);
}

}  // namespace oxel::steps
