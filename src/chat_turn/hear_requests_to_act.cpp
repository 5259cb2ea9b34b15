#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"

namespace oxel::steps {
namespace {

/// "Bestellen und Anrufen kann ich nicht für dich – …": one sentence that names every action asked for, and says
/// that none of them was done.
std::string decline_of(const std::vector<RequestToAct>& actions) {
  Texts labels;
  for (const RequestToAct& action : actions)
    if (std::ranges::find(labels, action.label) == labels.end()) labels.push_back(action.label);
  const bool one_kind =
      std::ranges::all_of(actions, [&](const RequestToAct& action) { return action.action == actions.front().action; });
  std::string named = labels.back();
  if (labels.size() > 1) {
    labels.pop_back();
    named = fmt::format("{} und {}", join(labels, ", "), named);
  }
  const std::string own_hint = fmt::format("request.hint.{}", actions.front().action);
  const std::string hint = one_kind && kTurnTexts.contains(own_hint) ? own_hint : "request.hint.several";
  return kTurnTexts.fill("request.decline", named, kTurnTexts.view(hint));
}

/// What else the message asks, as it wrote it.
std::string other_requests_of(const Turn& turn) {
  Texts parts;
  for (const TextSpan& span : turn.requests_to_act.other_requests) parts.emplace_back(span.in(turn.message.text()));
  return join(parts, " … ");
}

}  // namespace

void hear_requests_to_act(Turn& turn) {
  const RequestsToAct& requests = turn.requests_to_act;
  if (!requests.any() || turn.urgent) return;
  for (const RequestToAct& request : requests.actions) {
    if (!request.emergency_number) continue;
    // "ruf den notarzt!! mein vater atmet komisch": the number first, and none of the engines.
    turn.urgent = kTurnTexts.text(fmt::format("request.emergency.{}", *request.emergency_number));
    turn.acknowledgements.insert(turn.acknowledgements.begin(), *turn.urgent);
    turn.response.episodic_status.proactive_check_in.reset();
    return;
  }
  std::string decline = decline_of(requests.actions);
  // Where nothing better answers, the decline is the answer, or what else is asked is said to be unknown; an engine
  // that answers the rest keeps the word, and the decline follows its answer.
  if (turn.acknowledgements.empty())
    turn.acknowledgements.push_back(
        requests.other_requests.empty() ? decline : kTurnTexts.fill("request.nothing_known", other_requests_of(turn)));
  turn.declined.push_back(std::move(decline));
}

}  // namespace oxel::steps
