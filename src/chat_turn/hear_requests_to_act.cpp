#include "chat_turn/errands.h"
#include "chat_turn/interaction.h"
#include "chat_turn/life_news.h"
#include "chat_turn/steps.h"

namespace oxel::steps {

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
  // An errand alone is answered by its decline, unless the message tells how the user feels beside it ("bin so
  // müde, bestell mir ne pizza"), which is heard first. What else a message asks is for the engines to answer;
  // `decline_errands` says the decline after whatever does.
  // "ruf die oma an und frag wie es ihr geht": what the call is to ask asks nothing of the chat.
  const bool asks_the_chat = std::ranges::any_of(requests.other_requests, [&](const TextSpan& span) {
    return !Message(span.in(turn.message.text())).mentions("errands.passed_on_by_the_errand");
  });
  const Message told_beside(told_beside_errands(turn.message.text(), requests));
  const bool says_more = asks_the_chat || feeling_told(told_beside.text()).has_value() ||
                         told_beside.mentions("errands.too_much_to_do_oneself");
  if (turn.acknowledgements.empty() && !says_more) turn.acknowledgements.push_back(decline_of(requests.actions));
}

}  // namespace oxel::steps
