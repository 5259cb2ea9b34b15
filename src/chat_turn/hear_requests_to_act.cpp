#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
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
  // An errand alone is answered by its decline, unless the message tells how the user feels beside it ("bin so
  // müde, bestell mir ne pizza"), which is heard first. What else a message asks is for the engines to answer; the
  // decline follows whatever does.
  const bool says_more =
      !requests.other_requests.empty() || feeling_told(outside_actions(turn.message.text(), requests)).has_value();
  if (turn.acknowledgements.empty() && !says_more) turn.acknowledgements.push_back(decline);
  turn.declined.push_back(std::move(decline));
}

}  // namespace oxel::steps
