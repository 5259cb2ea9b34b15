/*
 * Obtains the draft answer of the turn and decides how much weight it carries. The draft comes
 * from the request itself or from a model call made with the prompt composed earlier; its report
 * goes into the response first, because the classification reads it there. Weak drafts then give
 * way to acknowledgements or to a word on a due matter, and under high load what is still a plain
 * draft is shortened.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "halvo_bridge/connection_config.h"
#include "llm_verbalizer/llm_area.h"
#include "llm_verbalizer/turn_call.h"
#include "support/text_search.h"

namespace oxel::steps {
namespace {

// A draft supplied with the request returns early: no model is called and nothing is recorded in
// the model area.
LlmCallReport ask_for_draft(const Turn& turn) {
  const OxelAppInteractionResponse& response = turn.response;
  if (turn.request.draft_llm_output)
    return explicit_draft_report(*turn.request.draft_llm_output, turn.prompt, response.perspective.isolation_mode);

  const TurnModelRequest request{
      .prompt = turn.prompt,
      .active_sphere = response.perspective.active_sphere,
      .isolation_mode = response.perspective.isolation_mode,
      .material = {.query = turn.request.query,
                   .matched_nodes = turn.facts,
                   .merchant_poll = response.merchant_poll,
                   .advisor = response.advisor_intervention,
                   .episodic = response.episodic_status,
                   .suppress_non_urgent_checkins = response.relationship_cadence.suppress_non_urgent_checkins,
                   .situation_mode = response.relationship_cadence.situation_mode},
      .gateway_key = turn.areas.connection_config.lock()->gateway_settings.api_key};
  const LlmCallReport report = call_llm_for_turn(turn.areas.llm.view(&LlmArea::config).copy(), request);
  record_llm_call(*turn.areas.llm.lock(), report);
  return report;
}

// The order of the tests decides. Text from a real model counts as drafted whatever else the turn
// holds; only for the synthesizer do an intervention or a celebration outrank facts and polls, and
// only without any of these is the opening compared with the placeholder.
AnswerKind kind_of_draft(const Turn& turn) {
  const OxelAppInteractionResponse& response = turn.response;
  if (response.llm_report.model_id_used != kSynthesizerModel) return AnswerKind::Drafted;
  if (response.advisor_intervention.triggered || response.episodic_status.empathy_celebration_note)
    return AnswerKind::Personal;
  if (response.merchant_poll || !turn.facts.empty()) return AnswerKind::Drafted;
  return turn.answer.starts_with(kTurnTexts.view("placeholder_opening")) ? AnswerKind::Placeholder : AnswerKind::Canned;
}

/// Models overrun the limit that the prompt gives them. Code and lists are left whole: cut, they would be useless.
void cut_to_budget(std::string& answer, std::size_t sentence_budget) {
  // These are views into the answer, so the kept text is built apart and replaces it last.
  const std::vector<std::string_view> sentences = sentences_of(answer);
  if (sentences.size() <= sentence_budget || contains_any(answer, {"```", "\n- ", "\n* ", "\n1. ", "\n|"})) return;
  std::string kept;
  QuoteTracker quotes;
  for (auto sentence = sentences.begin(); sentence != sentences.end() && sentence_budget > 0; ++sentence) {
    kept += *sentence;
    // With a budget of 2, a sentence that leaves a quotation open costs nothing, the one that
    // closes it costs 1, the next costs 1, and the rest is dropped. Blank pieces are free.
    quotes.feed(*sentence);
    // A sentence ends only outside quotation marks.
    sentence_budget -= !is_blank(*sentence) && !quotes.is_open();
  }
  answer = trim(kept);
}

}  // namespace

void call_model(Turn& turn) {
  turn.response.llm_report = ask_for_draft(turn);
  *turn.areas.model_residency.lock() = residency_after(turn.response.llm_report, turn.request.now_epoch_sec);
  turn.answer = turn.response.llm_report.raw_llm_output;
  turn.answer_kind = kind_of_draft(turn);

  // The comparisons rely on the order in which AnswerKind declares its values.
  if (turn.answer_kind <= AnswerKind::Canned && !turn.acknowledgements.empty()) {
    turn.answer = join(turn.acknowledgements, "\n\n");
    turn.answer_kind = AnswerKind::Personal;
  } else if (turn.word_on_a_due_matter && turn.answer_kind <= AnswerKind::Drafted &&
             turn.response.llm_report.model_id_used == kSynthesizerModel) {
    // Without a model, knowledge that shares a word with the user's news ("bin grad aus der bank raus") is no answer
    // to it.
    turn.answer = *turn.word_on_a_due_matter;
    turn.answer_kind = AnswerKind::Personal;
  }
  // Answers raised to Personal above are no longer Drafted and so escape the cut.
  const CadenceReport& cadence = turn.response.relationship_cadence;
  if (turn.answer_kind == AnswerKind::Drafted && cadence.situation_mode == SituationMode::ExecutiveHighLoad)
    cut_to_budget(turn.answer, cadence.recommended_max_sentences);
}

}  // namespace oxel::steps
