#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "entropy/widgets.h"

namespace oxel::steps {
namespace {

void offer_cards(Turn& turn) {
  const EntropyRoutingReport& routing = turn.response.entropy_routing;
  turn.response.ui_envelope.widgets.push_back(
      disambiguation_chips_widget(turn.request.query, routing.phase1_decision_cards, routing.shannon_entropy_bits));
  if (turn.answer_kind == AnswerKind::Drafted) return;
  Texts lines{routing.prose_routing_note, ""};
  for (const DisambiguationChip& card : routing.phase1_decision_cards)
    lines.push_back(kTurnTexts.fill("routing.card", card.index + 1, card.label_de, card.preview_teaser));
  turn.answer = join(lines, "\n");
}

/// Puts `text` behind the answer's own words and before a closing check-in.
void add_paragraph(std::string& answer, std::string_view text) {
  answer.insert(std::min(answer.find("\n\nÜbrigens: "), answer.size()), fmt::format("\n\n{}", text));
}

void offer_handoff(Turn& turn, const RaasOffer& offer) {
  turn.response.ui_envelope.widgets.push_back(raas_offer_widget(offer));
  if (turn.answer_kind == AnswerKind::Placeholder && !turn.response.relationship_cadence.suppress_non_urgent_checkins)
    add_paragraph(turn.answer, offer.explanation_de);
}

/// Ways are the geo engine's to find: where it did not answer, the message asked for none, and the topic's line on how
/// fast a way would be found answers nothing.
bool is_a_way(const ScoredCandidate& topic) { return topic.category == "GEO_TRANSACTIONAL"; }

}  // namespace

/// What the router suggests comes last: it matters only when no engine knew better, and a personal matter is neither
/// ambiguous nor something to hand to an outside service.
void offer_choices(Turn& turn) {
  const OxelAppInteractionResponse& response = turn.response;
  const bool personal = !turn.acknowledgements.empty() || response.advisor_intervention.triggered ||
                        response.episodic_status.newly_resolved_loop || turn.answer_kind == AnswerKind::Personal;
  if (turn.is_computed() || personal) return;

  const EntropyRoutingReport& routing = response.entropy_routing;
  const bool chose_a_card = turn.topic && turn.topic->followup_query == turn.request.query;
  if (routing.raas_offer) {
    offer_handoff(turn, *routing.raas_offer);
  } else if (turn.topic && !chose_a_card && routing.decision == RoutingDecision::HighEntropyDisambiguation) {
    offer_cards(turn);
  } else if (turn.topic && turn.answer_kind == AnswerKind::Placeholder && !is_a_way(*turn.topic)) {
    turn.answer = kTurnTexts.fill("routing.topic_fact", turn.topic->label_de, turn.topic->preview_fact);
    turn.answered_by = turn.topic->domain_kaac_id;
  }
}

}  // namespace oxel::steps
