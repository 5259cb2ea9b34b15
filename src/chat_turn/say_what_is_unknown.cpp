/*
 * Replaces a placeholder answer by naming the message's other requests as unknown, provided
 * something was declined; an answer of another kind is left alone.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"

namespace oxel::steps {

void say_what_is_unknown(Turn& turn) {
  const RequestsToAct& requests = turn.requests_to_act;
  if (turn.answer_kind != AnswerKind::Placeholder || turn.declined.empty() || requests.other_requests.empty()) return;
  Texts asked;
  for (const TextSpan& span : requests.other_requests) asked.emplace_back(span.in(turn.message.text()));
  turn.answer = kTurnTexts.fill("request.nothing_known", join(asked, " … "));
  turn.answer_kind = AnswerKind::Canned;
}

}  // namespace oxel::steps
