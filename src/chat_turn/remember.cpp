#include "advisor/open_loop.h"
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/policy_area.h"

namespace oxel::steps {
namespace {

constexpr std::size_t kHistoryLength = 12;
constexpr std::uint64_t kSecondsUntilAskingAgain = 24 * 3600;

void append_to_history(Turn& turn) {
  const auto policy = turn.areas.policy.lock();
  auto& history = policy->chat_history;
  history.push_back({ChatRole::Assistant, turn.request.turn_number, turn.answer});
  history.erase(history.begin(), history.end() - std::min(history.size(), kHistoryLength));
}

/// A question that has been asked rests for a day, whether or not it is answered. After a loss a friend asks once;
/// what follows is up to the user.
void let_asked_loop_rest(Turn& turn) {
  const auto& check_in = turn.response.episodic_status.proactive_check_in;
  if (!check_in || !turn.answer.contains(check_in->warm_question)) return;
  const auto area = turn.areas.open_loops.lock();
  const auto asked = area->loops.find(check_in->loop_id);
  if (asked == area->loops.end() || asked->second.state != OpenLoopState::ReadyForFollowUp) return;
  if (Message(asked->second.context_summary).mentions("loops.loss")) {
    asked->second.state = OpenLoopState::ResolvedNeutral;
    asked->second.resolution_note = kTurnTexts.text("loop.loss_asked");
    return;
  }
  area->last_asked = AskedLoop{asked->first, turn.request.now_epoch_sec};
  asked->second.state = OpenLoopState::ActiveWaiting;
  asked->second.follow_up_after_epoch_sec = saturating_add(turn.request.now_epoch_sec, kSecondsUntilAskingAgain);
}

/// "wir bestellen morgen 3 pizzen zu 9 euro": a message that an engine computed asks for a value and confides no
/// matter to ask after.
void withdraw_computed_matter(Turn& turn) {
  auto& created = turn.response.episodic_status.newly_created_loop;
  if (!turn.is_computed() || !created) return;
  turn.areas.open_loops.lock()->loops.erase(created->loop_id);
  created.reset();
}

}  // namespace

void remember(Turn& turn) {
  withdraw_computed_matter(turn);
  append_to_history(turn);
  let_asked_loop_rest(turn);
}

}  // namespace oxel::steps
