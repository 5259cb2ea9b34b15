#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/allergens.h"
#include "policy/policy_area.h"

namespace oxel::steps {
namespace {

/// A question for the rules is short; a longer message that names them asks something else of them.
constexpr std::size_t kWordsOfARecall = 14;

bool asks_for_the_rules(const Message& message) {
  return words_of(message.text()).size() <= kWordsOfARecall && message.mentions("allergy.asks_for_rules");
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

void recall_hard_rules(Turn& turn) {
  if (turn.is_taken() || turn.answer_kind >= AnswerKind::Personal || !asks_for_the_rules(turn.message) ||
      states_a_food_rule(turn.message.text()))
    return;
  // "Was verträgt mein Sohn nicht?" asks about his rules, "was darf ich nicht essen?" about the user's own.
  const std::optional<std::string> asked = allergy_holder(turn.message.text());
  Texts asked_for;
  Texts others;
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules) {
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
