#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/allergens.h"
#include "policy/policy_area.h"
#include "reading/foods.h"

namespace oxel::steps {
namespace {

/// A longer text is a document or a task, and an allergy in it is not the user's.
constexpr std::size_t kLongestStatement = 2000;

/// German nouns start with a capital, also where the user typed none: "haselnüsse" are "Haselnüsse".
std::string as_noun(std::string_view word) {
  const std::string_view first = first_chars(word, 1);
  return to_upper(first) + std::string(word.substr(first.size()));
}

/// A rash or a migraine after a food is the reason for a rule, not a matter to ask after: the loop that the message
/// opened is taken back with its word.
void take_back_opened_loop(Turn& turn) {
  EpisodicStatus& status = turn.response.episodic_status;
  if (!status.newly_created_loop) return;
  const std::string title = status.newly_created_loop->title;
  const auto area = turn.areas.open_loops.lock();
  if (area->loops.erase(status.newly_created_loop->loop_id) > 0 && status.active_open_loops_count > 0)
    --status.active_open_loops_count;
  status.newly_created_loop.reset();
  std::erase_if(turn.acknowledgements, [&title](const std::string& text) { return text.contains(title); });
}

std::vector<HardPolicyRule> stated_rules(const Message& message, std::uint64_t turn_number) {
  std::vector<HardPolicyRule> rules;
  if (message.text().size() > kLongestStatement) return rules;
  // "Mein Sohn hat eine Eiallergie": the rule says whose it is, and so do its warnings; his rule is one of his own
  // beside the user's against the same food. "Meine Frau und ich vertragen keine Nüsse" makes one for each.
  const auto text_of = [](std::string_view kind, std::string_view food, const std::optional<std::string>& holder) {
    return holder ? kTurnTexts.fill(fmt::format("rule.{}_of", kind), as_noun(food), *holder)
                  : kTurnTexts.fill(fmt::format("rule.{}", kind), as_noun(food));
  };
  for (const std::string& allergen : stated_allergens(message.text()))
    if (!is_not_eaten(allergen))
      for (const std::optional<std::string>& holder : allergy_holders_of(message.text(), allergen))
        rules.push_back(
            {allergy_rule_id(allergen, holder), "HEALTH_ALLERGY", text_of("allergy", allergen, holder), turn_number});
  const auto add_once = [&](std::string_view food, bool is_allergy) {
    for (const std::optional<std::string>& holder : allergy_holders_of(message.text(), food)) {
      const std::string id = allergy_rule_id(food, holder);
      const auto known = std::ranges::find(rules, id, &HardPolicyRule::rule_id);
      // "reagiert auf Erdnüsse mit Atemnot": a reaction that is severe makes an intolerance told in the same message
      // an allergy.
      if (known != rules.end() && is_allergy && known->category == kIntoleranceCategory)
        *known = {id, "HEALTH_ALLERGY", text_of("allergy", food, holder), turn_number};
      if (known != rules.end()) continue;
      if (is_allergy)
        rules.push_back({id, "HEALTH_ALLERGY", text_of("allergy", food, holder), turn_number});
      else
        rules.push_back({id, std::string(kIntoleranceCategory), text_of("intolerance", food, holder), turn_number});
    }
  };
  // "darf kein Sellerie essen wegen allergie", "Garnelen gehen bei mir gar nicht (allergisch)": where the message
  // names no other allergen, the allergy that it names is that of the food it rules out.
  const bool allergic = stated_allergens(message.text()).empty() && message.mentions("allergy.named_allergy");
  for (const std::string& substance : stated_intolerances(message.text()))
    if (!is_not_eaten(substance)) add_once(substance, allergic);
  // "von Rotwein krieg ich Kopfweh, der Arzt meint, das sind die Sulfite": what the doctor names is what the rule is
  // against, not the food that the reaction was told of.
  const Texts causes = causes_found(message.text());
  for (const std::string& cause : causes) add_once(cause, allergic);
  // "Wenn ich Garnelen esse, kriege ich Ausschlag" is a rule as much as "ich vertrage keine Garnelen".
  if (causes.empty())
    for (const FoodReaction& reaction : stated_reactions(message.text()))
      add_once(reaction.food, reaction.is_allergy || allergic);
  if (message.mentions("rules.english_comments"))
    rules.push_back({"CODE_COMMENTS_ENGLISH", "CODING_STYLE", kTurnTexts.text("rule.english_comments"), turn_number});
  return rules;
}

/// A message that goes on with the rule just stated is short: "und keine Nüsse", "und gegen Senf auch".
constexpr std::size_t kWordsOfAContinuation = 8;

/// The rules that `message` adds to the sentence of the user's message before it that stated a rule, as one
/// statement: "und keine Nüsse" after "also bei mir: kein Gluten" rules out nuts, "und zöliakie" after "ich habe eine
/// Erdnussallergie" gluten, each for the same person. Empty where the message does not go on with such a sentence.
std::string previous_message(const Turn& turn) {
  const auto policy = turn.areas.policy.lock();
  const auto history = std::views::reverse(policy->chat_history);
  const auto last = std::ranges::find(history, ChatRole::User, &ChatHistoryEntry::role);
  return last == history.end() ? std::string() : last->content;
}

std::vector<HardPolicyRule> rules_going_on(const Turn& turn) {
  const Message& message = turn.message;
  if (!message.mentions("allergy.continuation") || words_of(message.text()).size() > kWordsOfAContinuation) return {};
  // "und Fischstäbchen? die Kids wollen heut Fischstäbchen" asks about a dish, and rules out nothing.
  if (message.text().contains('?') || message.mentions("allergy.wants_a_dish")) return {};
  // "ach ja, und Sellerie" goes on from its "und".
  const std::vector<std::string_view> words = words_of(message.text());
  const auto said = std::ranges::find_if_not(
      words, [](std::string_view word) { return Message(word).mentions("allergy.continuation_filler"); });
  if (said == words.end()) return {};
  const std::string_view going_on(said->data(), message.text().data() + message.text().size() - said->data());
  const std::string previous = previous_message(turn);
  const std::vector<std::string_view> sentences = sentences_of(previous);
  for (const std::string_view sentence : std::views::reverse(sentences)) {
    const std::vector<HardPolicyRule> stated = stated_rules(Message(sentence), turn.request.turn_number);
    if (stated.empty()) continue;
    const std::string_view stated_in = trim_end(sentence);
    const std::string_view statement = stated_in.substr(0, stated_in.find_last_not_of(".!") + 1);
    const auto added_by = [&](const std::string& joined) {
      std::vector<HardPolicyRule> added = stated_rules(Message(joined), turn.request.turn_number);
      std::erase_if(added, [&stated](const HardPolicyRule& rule) {
        return std::ranges::find(stated, rule.rule_id, &HardPolicyRule::rule_id) != stated.end();
      });
      return added;
    };
    if (auto added = added_by(fmt::format("{} {}", statement, trim(going_on))); !added.empty()) return added;
    // "Eier übrigens auch nicht", "genauso wenig Laktose": the foods it names are enumerated behind the statement.
    const Texts named = food_groups_named_in(going_on);
    if (named.empty()) return {};
    return added_by(fmt::format("{} und {}", statement, join(named, " und ")));
  }
  return {};
}

/// "Ich habe eine Pollenallergie", "ich vertrage kein Penicillin": what is not eaten makes no rule for food, and the
/// user is told so.
std::optional<std::string> allergies_to_what_is_not_eaten(const Message& message) {
  if (message.text().size() > kLongestStatement) return std::nullopt;
  Texts named;
  for (const std::string& allergen : stated_allergens(message.text()))
    if (is_not_eaten(allergen)) named.push_back(as_noun(allergen));
  for (const std::string& substance : stated_intolerances(message.text()))
    if (is_not_eaten(substance) && std::ranges::find(named, as_noun(substance)) == named.end())
      named.push_back(as_noun(substance));
  if (named.empty()) return std::nullopt;
  return kTurnTexts.fill("rule.not_eaten", join(named, " und "));
}

/// "Nach Rotwein krieg ich Kopfweh", then "der Arzt meint, das sind die Sulfite": the rule that the reaction made in
/// the message before gives way to the one against the cause the doctor found.
void replace_rules_of_reactions_before(Turn& turn, const std::vector<HardPolicyRule>& added) {
  if (causes_found(turn.message.text()).empty() || !stated_reactions(turn.message.text()).empty()) return;
  const std::string previous = previous_message(turn);
  const auto policy = turn.areas.policy.lock();
  for (const FoodReaction& reaction : stated_reactions(previous)) {
    const std::string id = allergy_rule_id(reaction.food, allergy_holder_of(previous, reaction.food));
    const auto rule = policy->hard_rules.find(id);
    if (rule != policy->hard_rules.end() && std::ranges::find(added, id, &HardPolicyRule::rule_id) == added.end())
      rule->second.active = false;
  }
}

/// "Histaminintoleranz": a rule against a group that labels do not name says what it can cover.
std::optional<std::string> note_on_labels(const HardPolicyRule& rule) {
  constexpr std::size_t kExamples = 4;
  if (!rule.rule_id.starts_with("ALLERGY_")) return std::nullopt;
  const std::string allergen = allergen_of_rule(rule.rule_id);
  const FoodGroup* group = food_group_named_by(allergen);
  if (group == nullptr || !group->unlabelled) return std::nullopt;
  return kTurnTexts.fill("rule.unlabelled", allergen, join(usual_foods_of(*group, kExamples), ", "));
}

}  // namespace

void learn_hard_rules(Turn& turn) {
  if (turn.message.text().size() <= kLongestStatement && !stated_reactions(turn.message.text()).empty())
    take_back_opened_loop(turn);
  // "bin laktoseintolerant. schreib meiner Kollegin, dass …": the one an errand is for holds no rule of the message.
  const RequestsToAct& errands = turn.requests_to_act;
  const Message stated(errands.any() ? outside_actions(turn.message.text(), errands) : turn.message.text());
  std::vector<HardPolicyRule> rules = stated_rules(stated, turn.request.turn_number);
  if (rules.empty()) rules = rules_going_on(turn);
  replace_rules_of_reactions_before(turn, rules);
  for (const HardPolicyRule& rule : rules) {
    const bool added = add_hard_rule(*turn.areas.policy.lock(), rule);
    turn.remembers = turn.remembers || added;
    turn.acknowledgements.push_back(added ? kTurnTexts.fill("rule.noted", rule.constraint_text)
                                          : kTurnTexts.fill("rule.too_many", kMaxHardRules, rule.constraint_text));
    if (auto note = note_on_labels(rule); note && added) turn.acknowledgements.push_back(std::move(*note));
  }
  if (auto told = allergies_to_what_is_not_eaten(turn.message)) turn.acknowledgements.push_back(std::move(*told));
}

}  // namespace oxel::steps
