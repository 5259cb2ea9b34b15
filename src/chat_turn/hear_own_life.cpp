#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"

namespace oxel::steps {

/// A longer text is a document or a task, not something the user tells of their day; numbers are for the engines and
/// the readers that place them.
constexpr std::size_t kLongestTelling = 200;

void hear_own_life(Turn& turn) {
  const Message& message = turn.message;
  const EpisodicStatus& status = turn.response.episodic_status;
  const OxelAppInteractionResponse& response = turn.response;
  // An engine's answer, a fact, or a way or place that the geo engine found, answers the message.
  if (turn.answer_kind > AnswerKind::Canned || response.geo_route || response.geo_location_prompt ||
      response.geo_location_resolution)
    return;
  if (turn.posed_task != PosedTask::None || message.text().size() > kLongestTelling || !turn.acknowledgements.empty() ||
      turn.urgent || turn.word_on_a_due_matter || status.newly_created_loop || status.newly_resolved_loop ||
      turn.response.merchant_poll || !turn.facts.empty() || turn.requests_to_act.any() ||
      message.text().contains('?') || message.mentions("loops.question") || message.mentions("loops.request") ||
      message.mentions("feelings.greeting") || std::ranges::any_of(message.text(), is_ascii_digit))
    return;
  // "heut ist so schönes wetter", "hab grad ne doku über wien gesehen": a chat of the day, of nobody in particular.
  std::optional<OwnLife> told = told_of_own_life(message.text());
  if (!told && message.mentions("pastimes.chat_of_the_day")) told = OwnLife::WhatHappened;
  if (!told) return;
  turn.acknowledgements.push_back(kTurnTexts.text(*told == OwnLife::HowOneIs ? "feeling.told" : "feeling.own_life"));
  turn.answer = turn.acknowledgements.back();
  turn.answer_kind = AnswerKind::Personal;
  // A friend who has just been told something of one's life does not change the subject.
  turn.response.episodic_status.proactive_check_in.reset();
}

}  // namespace oxel::steps
