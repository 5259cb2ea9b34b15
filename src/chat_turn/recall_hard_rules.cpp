#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/allergens.h"
#include "policy/policy_area.h"

namespace oxel::steps {
namespace {

/// A question for the rules is short; a longer message that names them asks something else of them.
constexpr std::size_t kWordsOfARecall = 14;

/// "und mein Sohn?" right after a question for the rules asks the same for another person.
constexpr std::size_t kWordsOfAFollowUp = 4;

/// "Oma" in "was verträgt Oma nicht?", but not "ein Kind" in "welche Allergien hat ein Kind oft?".
bool names_someone_close(const std::vector<std::string_view>& words) {
  for (std::size_t at = 0; at < words.size(); ++at)
    if (Message(words[at]).mentions("allergy.relative") &&
        (at == 0 || !Message(words[at - 1]).mentions("allergy.someone_at_large")))
      return true;
  return false;
}

/// "was darf ich nicht essen?", "was verträgt Oma nicht?": a question for what the user or somebody close cannot eat,
/// not for allergies at large ("welche Allergien gibt es?").
bool asks_for_the_rules(const Message& message) {
  const std::vector<std::string_view> words = words_of(message.text());
  return words.size() <= kWordsOfARecall && message.mentions("allergy.asks_for_rules") &&
         (message.mentions("allergy.own_words") || names_someone_close(words));
}

bool asks_again_for_someone(const Turn& turn) {
  const Message& message = turn.message;
  return words_of(message.text()).size() <= kWordsOfAFollowUp && message.mentions("allergy.continuation") &&
         allergy_holder(message.text()) && asks_for_the_rules(Message(previous_message(turn)));
}

bool is_holder(const std::optional<std::string>& holder, const std::optional<std::string>& asked) {
  if (!holder || !asked) return holder.has_value() == asked.has_value();
  return to_lower(*holder) == to_lower(*asked);
}

std::string listed(const Texts& rules) {
  Texts lines;
  for (const std::string& rule : rules) lines.push_back("- " + rule);
  return join(lines, "\n");
}

}  // namespace

std::optional<std::string> holder_named_bare(std::string_view message, const std::vector<HardPolicyRule>& rules) {
  for (const std::string_view word : words_of(message)) {
    if (!Message(word).mentions("allergy.relative")) continue;
    for (const HardPolicyRule& rule : rules)
      if (const auto holder = holder_in_rule_text(rule.constraint_text);
          holder && to_lower(*holder).ends_with(" " + to_lower(word)))
        return holder;
  }
  return std::nullopt;
}

std::string previous_message(const Turn& turn) {
  const auto policy = turn.areas.policy.lock();
  bool past_this_one = false;
  for (const ChatHistoryEntry& entry : std::views::reverse(policy->chat_history)) {
    if (entry.role != ChatRole::User) continue;
    if (past_this_one || entry.content != turn.request.query) return entry.content;
    past_this_one = true;
  }
  return {};
}

void recall_hard_rules(Turn& turn) {
  if (turn.is_taken() || turn.answer_kind >= AnswerKind::Personal ||
      !(asks_for_the_rules(turn.message) || asks_again_for_someone(turn)) || states_a_food_rule(turn.message.text()))
    return;
  const std::vector<HardPolicyRule>& rules = turn.response.sliding_window.injected_hard_rules;
  // "Was verträgt mein Sohn nicht?" asks about his rules, "was darf ich nicht essen?" about the user's own.
  std::optional<std::string> asked = allergy_holder(turn.message.text());
  if (!asked) asked = holder_named_bare(turn.message.text(), rules);
  Texts asked_for;
  Texts others;
  for (const HardPolicyRule& rule : rules) {
    if (!rule.rule_id.starts_with("ALLERGY_")) continue;
    const std::string named(rule_in_short(rule.constraint_text));
    (is_holder(holder_in_rule_text(rule.constraint_text), asked) ? asked_for : others).push_back(named);
  }
  std::string answer;
  if (!asked_for.empty())
    answer = asked ? kTurnTexts.fill("rule.recall_of", *asked, listed(asked_for))
                   : kTurnTexts.fill("rule.recall", listed(asked_for));
  else
    answer = asked ? kTurnTexts.fill("rule.recall_none_of", *asked) : kTurnTexts.text("rule.recall_none");
  // The user asked about their own rules; those of the people they told of are theirs to know as well.
  if (!asked && !others.empty()) answer += "\n\n" + kTurnTexts.fill("rule.recall_others", listed(others));
  turn.answer = std::move(answer);
  turn.answer_kind = AnswerKind::Personal;
}

}  // namespace oxel::steps
