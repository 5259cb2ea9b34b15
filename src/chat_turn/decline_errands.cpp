#include "chat_turn/errands.h"
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"

namespace oxel::steps {

void decline_errands(Turn& turn) {
  const RequestsToAct& requests = turn.requests_to_act;
  if (!requests.any() || turn.urgent) return;
  // "ich hab 20 euro, kaufe 2 kg tomaten zu 3,20, was bleibt": numbers that the maths computed with tell a story
  // rather than an errand.
  const auto& demonstrator = turn.response.demonstrator_report;
  const bool summed = turn.is_computed() && demonstrator && demonstrator->math_report;
  std::vector<RequestToAct> errands;
  std::ranges::copy_if(requests.actions, std::back_inserter(errands),
                       [summed](const RequestToAct& errand) { return !errand.with_numbers || !summed; });
  if (errands.empty()) return;
  if (turn.answer_kind == AnswerKind::Placeholder && !requests.other_requests.empty()) {
    Texts asked;
    for (const TextSpan& span : requests.other_requests) asked.emplace_back(span.in(turn.message.text()));
    turn.answer = kTurnTexts.fill("request.nothing_known", join(asked, " … "));
    turn.answer_kind = AnswerKind::Canned;
  }
  turn.declined.push_back(decline_of(errands));
}

}  // namespace oxel::steps
