#include <ranges>

#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "habits/chat_habit.h"
#include "habits/habit_state.h"
#include "policy/message.h"
#include "policy/policy_area.h"
#include "reading/foods.h"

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

/// "Moussaka beim Griechen bestellen?" asks about a dish, not for a table.
bool orders_a_dish(const Message& message) {
  return message.mentions("habits.orders_a_dish") && std::ranges::any_of(words_of(message.text()), names_a_food);
}

/// Whether the message asks for a table or a ticket elsewhere, not for a dish.
bool books_elsewhere(const Message& message) {
  return message.mentions("habits.books_elsewhere") && !orders_a_dish(message);
}

/// What the companion cannot do for the user, with the words that decline it: a table or a ticket elsewhere than at the
/// household's bakery, a call or a message to someone.
std::optional<std::string> near_miss_of(const Message& message) {
  if (books_elsewhere(message)) return kTurnTexts.text("habit.cannot_book");
  if (message.mentions("habits.calls_or_sends")) return kTurnTexts.text("habit.cannot_call");
  return std::nullopt;
}

/// "vergleich die bahncard 25 und die 50 und reservier mir einen tisch": a clause beside the near miss asks something
/// of its own, which is answered as well as can be rather than dropped; "ich hab hunger" beside it asks nothing.
bool holds_more_than_the_near_miss(const Message& message) {
  constexpr std::size_t kFewestWordsOfARequest = 3;
  Texts clauses;
  for (const std::string_view sentence : sentences_of(message.text()))
    for (const std::string_view part : split(sentence, ","))
      for (const std::string_view clause : split(part, " und ")) clauses.emplace_back(clause);
  return std::ranges::any_of(clauses, [](const std::string& text) {
    const Message clause(trim(text));
    const bool asks = text.contains('?') || clause.mentions("loops.question") || clause.mentions("loops.request") ||
                      clause.mentions("habits.compares");
    return asks && !near_miss_of(clause) && words_of(text).size() >= kFewestWordsOfARequest;
  });
}

/// Something the companion cannot do, asked for beside a request that an engine or a flow before the proposal of an
/// action answers, such as a comparison: that request is answered and the rest declined after it.
std::optional<std::string> near_miss_beside_a_request(const Turn& turn) {
  const auto declined = near_miss_of(turn.message);
  if (declined && (turn.is_taken() || asks_for_flow_before_an_action(turn.request.query))) return declined;
  return std::nullopt;
}

/// "Fasse das eben Gesagte zusammen" is about the chat, not a document.
bool answer_near_miss(Turn& turn) {
  std::string answer;
  if (turn.message.text().size() <= kLongestRecapRequest && turn.message.mentions("habits.sums_up_the_chat"))
    answer = recap_of_chat(turn);
  else if (!turn.declined.empty())
    return false;
  else if (const auto declined = near_miss_of(turn.message)) {
    // What else the message asks or tells keeps its answer, and the near miss is declined after it.
    if (holds_more_than_the_near_miss(turn.message) || !turn.acknowledgements.empty()) {
      turn.declined.push_back(*declined);
      return true;
    }
    answer = *declined;
  } else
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
  if (auto declined = near_miss_beside_a_request(turn)) turn.declined.push_back(std::move(*declined));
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
