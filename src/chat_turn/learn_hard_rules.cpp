#include "chat_turn/steps.h"
#include "policy/allergens.h"
#include "policy/policy_area.h"

namespace oxel::steps {
namespace {

/// A longer text is a document or a task, and an allergy in it is not the user's.
constexpr std::size_t kLongestStatement = 2000;

/// German nouns start with a capital, also where the user typed none: "haselnüsse" are "Haselnüsse".
std::string as_noun(std::string_view word) {
  const std::string_view first = first_chars(word, 1);
  return to_upper(first) + std::string(word.substr(first.size()));
}

std::vector<HardPolicyRule> stated_rules(const Message& message, std::uint64_t turn_number) {
  std::vector<HardPolicyRule> rules;
  if (message.text().size() > kLongestStatement) return rules;
  for (const std::string& allergen : stated_allergens(message.text()))
    rules.push_back(
        {allergy_rule_id(allergen), "HEALTH_ALLERGY", kTurnTexts.fill("rule.allergy", as_noun(allergen)), turn_number});
  for (const std::string& substance : stated_intolerances(message.text())) {
    const std::string id = allergy_rule_id(substance);
    if (std::ranges::any_of(rules, [&id](const HardPolicyRule& rule) { return rule.rule_id == id; })) continue;
    rules.push_back(
        {id, std::string(kIntoleranceCategory), kTurnTexts.fill("rule.intolerance", as_noun(substance)), turn_number});
  }
  if (message.mentions("rules.english_comments"))
    rules.push_back({"CODE_COMMENTS_ENGLISH", "CODING_STYLE", kTurnTexts.text("rule.english_comments"), turn_number});
  return rules;
}

}  // namespace

void learn_hard_rules(Turn& turn) {
  for (const HardPolicyRule& rule : stated_rules(turn.message, turn.request.turn_number)) {
    const bool added = add_hard_rule(*turn.areas.policy.lock(), rule);
    turn.remembers = turn.remembers || added;
    turn.acknowledgements.push_back(added ? kTurnTexts.fill("rule.noted", rule.constraint_text)
                                          : kTurnTexts.fill("rule.too_many", kMaxHardRules, rule.constraint_text));
  }
}

}  // namespace oxel::steps
