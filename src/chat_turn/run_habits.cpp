#include <ranges>

#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "habits/chat_habit.h"
#include "habits/habit_state.h"
#include "policy/message.h"
#include "policy/policy_area.h"

namespace oxel::steps {
namespace {

/// The user's messages before this one, at most this many, that a recap of the chat repeats.
constexpr std::size_t kRecappedMessages = 3;
constexpr std::size_t kLongestRecappedMessage = 120;
/// A longer message brings the text that it asks to sum up.
constexpr std::size_t kLongestRecapRequest = 200;

std::string recap_of_chat(const Turn& turn) {
  Texts lines;
  bool passed_this_message = false;
  const auto policy = turn.areas.policy.lock();
  for (const ChatHistoryEntry& entry : std::views::reverse(policy->chat_history)) {
    if (entry.role != ChatRole::User || !std::exchange(passed_this_message, true)) continue;
    lines.insert(lines.begin(),
                 kTurnTexts.fill("habit.recap_line", trim(first_chars(entry.content, kLongestRecappedMessage))));
    if (lines.size() == kRecappedMessages) break;
  }
  if (lines.empty()) return kTurnTexts.text("habit.nothing_to_recap");
  return kTurnTexts.fill("habit.recap", join(lines, "\n"));
}

/// A table at a restaurant, a call or an order is nothing for the household's overlay to approve. Beside such a
/// request a summary, a matrix or a gallery is answered as asked, and an overlay only where the rest asks for one:
/// "stell die heizung auf 22 grad und bestell mir ne pizza".
bool leaves_the_flows_to_the_decline(const Turn& turn) {
  return turn.requests_to_act.any() && !asks_for_flow_before_an_action(turn.request.query) &&
         !asks_for_an_approved_action(outside_actions(turn.message.text(), turn.requests_to_act));
}

/// "Fasse das eben Gesagte zusammen" is about the chat, not a document.
bool answer_near_miss(Turn& turn) {
  // "Ich kann es nicht fassen" asks for no summary, and leaves the answer as it is.
  if (turn.message.text().size() > kLongestRecapRequest || !turn.message.mentions("habits.sums_up_the_chat"))
    return turn.message.mentions("habits.idiom");
  std::string answer = recap_of_chat(turn);
  if (turn.answer_kind <= AnswerKind::Canned) {
    turn.answer = answer;
    turn.answer_kind = AnswerKind::Canned;
    turn.acknowledgements.push_back(std::move(answer));
  }
  return true;
}

/// "stell die heizung auf 22 grad und sag mir ob das zum schlafen zu warm ist": the overlay proposes the action, and
/// what else the message asks, which nothing here answers, is named as unknown rather than left out.
void say_what_the_overlay_leaves_open(Turn& turn) {
  Texts open;
  for (const TextSpan& clause : clauses_asking_the_chat(turn.message.text()))
    if (const std::string_view asked = clause.in(turn.message.text()); !asks_for_an_approved_action(asked))
      open.emplace_back(asked);
  if (!open.empty()) turn.declined.push_back(kTurnTexts.fill("request.nothing_known", join(open, " … ")));
}

}  // namespace

void run_habits(Turn& turn) {
  if (turn.is_taken() || answer_near_miss(turn) || leaves_the_flows_to_the_decline(turn)) return;
  const auto report = run_habit_for_message(*turn.areas.habits.lock(), turn.request.query, turn.request.now_epoch_sec);
  if (!report) return;
  std::vector<UiWidget>& widgets = turn.response.ui_envelope.widgets;
  for (const UiWidget& widget : report->widgets) widgets.insert(widgets.begin(), widget);
  turn.answer_from_engine(json_name(report->habit_id), report->summary_markdown_de);
  if (report->pending_overlay_id) say_what_the_overlay_leaves_open(turn);
  turn.findings.habit = {json_name(report->habit_id), report->habit_title_de, report->summary_markdown_de};
  turn.response.user_habit_report = report;
}

}  // namespace oxel::steps
