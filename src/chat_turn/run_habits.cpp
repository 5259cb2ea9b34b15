#include <ranges>

#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "habits/chat_habit.h"
#include "habits/habit_state.h"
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

/// A table at a restaurant is nothing that the household's bakery could reserve. Asked for beside a request that an
/// engine or a flow before the proposal of an action answers, such as a comparison, that request is answered and the
/// booking declined after it.
bool declines_booking_beside_a_request(const Turn& turn) {
  return turn.message.mentions("habits.books_elsewhere") &&
         (turn.is_taken() || asks_for_flow_before_an_action(turn.request.query));
}

/// "Fasse das eben Gesagte zusammen" is about the chat, not a document.
bool answer_near_miss(Turn& turn) {
  std::string answer;
  if (turn.message.text().size() <= kLongestRecapRequest && turn.message.mentions("habits.sums_up_the_chat"))
    answer = recap_of_chat(turn);
  else if (!turn.declined.empty())
    return false;
  else if (turn.message.mentions("habits.books_elsewhere"))
    answer = kTurnTexts.text("habit.cannot_book");
  else
    // "Ich kann es nicht fassen" asks for no summary, and leaves the answer as it is.
    return turn.message.mentions("habits.idiom");
  if (turn.answer_kind <= AnswerKind::Canned) {
    turn.answer = answer;
    turn.answer_kind = AnswerKind::Canned;
    turn.acknowledgements.push_back(std::move(answer));
  }
  return true;
}

}  // namespace

void run_habits(Turn& turn) {
  if (declines_booking_beside_a_request(turn)) turn.declined.push_back(kTurnTexts.text("habit.cannot_book"));
  if (turn.is_taken() || answer_near_miss(turn)) return;
  const auto report = run_habit_for_message(*turn.areas.habits.lock(), turn.request.query, turn.request.now_epoch_sec);
  if (!report) return;
  std::vector<UiWidget>& widgets = turn.response.ui_envelope.widgets;
  for (const UiWidget& widget : report->widgets) widgets.insert(widgets.begin(), widget);
  turn.answer_from_engine(json_name(report->habit_id), report->summary_markdown_de);
  turn.findings.habit = {json_name(report->habit_id), report->habit_title_de, report->summary_markdown_de};
  turn.response.user_habit_report = report;
}

}  // namespace oxel::steps
