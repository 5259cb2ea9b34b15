#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "policy/allergens.h"
#include "reading/foods.h"
#include "support/assets.h"

namespace oxel::steps {
namespace {

/// A longer text is a document or a task, and a food in it is not the user's choice.
constexpr std::size_t kLongestRequest = 2000;
/// "Kartoffelsalat mit Essig und Öl" names a dish; a longer text that names a food is about something else.
constexpr std::size_t kWordsOfAShortMention = 8;

bool ends_clause(char32_t character) { return std::u32string_view(U",;:–(").contains(character); }

std::optional<std::string> warning_about(std::string_view text, const HardPolicyRule& rule) {
  const auto mention = allergen_asked_for(text, rule.rule_id);
  if (!mention) return std::nullopt;
  const std::string_view kind = rule.category == kIntoleranceCategory ? "intolerance" : "allergy";
  const std::string_view warning = mention->kinship == AllergenKinship::Itself ? "warning" : "kin_warning";
  // "Som Tam" names no fish; the fish sauce that it is usually made with is said beside the warning.
  const std::string usual =
      mention->ingredient ? " " + kTurnTexts.fill("allergy.usual_ingredient", *mention->ingredient) : "";
  if (const std::optional<std::string> holder = holder_in_rule_text(rule.constraint_text))
    return kTurnTexts.fill(fmt::format("{}.{}_of", kind, warning), mention->word, allergen_of_rule(rule.rule_id),
                           *holder) +
           usual;
  return kTurnTexts.fill(fmt::format("{}.{}", kind, warning), mention->word, allergen_of_rule(rule.rule_id)) + usual;
}

/// Whether `text` names a food as food: "Krebs" in "meine Mutter hat Krebs" and the "Alster" in Hamburg are none.
bool names_a_food_in(std::string_view text) {
  const std::vector<std::string_view> words = words_of(text);
  for (std::size_t at = 0; at < words.size(); ++at)
    if ((names_a_food(words[at]) || dish_named_at(std::span(words).subspan(at))) && !means_no_food_in(words[at], text))
      return true;
  return false;
}

/// A question about food in so many words, or a short message that names one: "Kartoffeln mit Quark?", "ein Apfel".
bool asks_about_food(const Message& message) {
  if (message.mentions("allergy.asks_about_food")) return true;
  const std::vector<std::string_view> words = words_of(message.text());
  return words.size() <= kWordsOfAShortMention && !message.mentions("allergy.no_food_question") &&
         names_a_food_in(message.text());
}

/// "kann ich Okra essen?", "darf er Injera probieren": what the question asks to eat, between its opening verb and
/// subject and the verb of eating at its end, without articles and fillers. Empty where it has no such form.
std::string_view what_is_asked_to_eat(std::string_view text) {
  const std::vector<std::string_view> words = words_of(text);
  if (words.size() < 4 || !Message(words[0]).mentions("allergy.dish_question_opening") ||
      !Message(words.back()).mentions("allergy.dish_question_closing"))
    return {};
  std::size_t first = 1;
  while (first + 1 < words.size() && Message(words[first]).mentions("allergy.dish_question_filler")) ++first;
  const std::size_t last = words.size() - 2;
  // "kann ich beim Italiener essen?", "kann ich auswärts essen?" ask where or how, not what.
  if (first > last ||
      std::any_of(words.begin() + static_cast<std::ptrdiff_t>(first), words.end() - 1,
                  [](std::string_view word) { return Message(word).mentions("allergy.dish_question_no_dish"); }))
    return {};
  return std::string_view(words[first].data(),
                          static_cast<std::size_t>(words[last].data() + words[last].size() - words[first].data()));
}

/// A food that the message asks to use in place of another, and the one it replaces where it names it.
struct Substitute {
  std::string_view food;
  std::optional<std::string_view> replaced;
};

bool names_a_dish_word(std::string_view word) { return names_a_food(word) && !names_a_meal(word); }

/// "kann ich Buchweizenmehl statt Weizenmehl nehmen?", "statt Weizenmehl lieber Reismehl?", "Hafermilch als Ersatz für
/// Milch?", "geht Weizenmehl durch Reismehl zu ersetzen?", "kann ich stattdessen Reismehl nehmen?": the food that takes
/// the other's place, by the word that says so.
std::optional<Substitute> substitute_in_sentence(const Message& message, std::string_view sentence) {
  const std::vector<std::string_view> words = words_of(sentence);
  const auto nearest_before = [&](std::size_t at) -> std::optional<std::string_view> {
    for (std::size_t before = at; before-- > 0;)
      if (names_a_dish_word(words[before])) return words[before];
    return std::nullopt;
  };
  const auto first_behind = [&](std::size_t at) -> std::optional<std::string_view> {
    for (std::size_t behind = at + 1; behind < words.size(); ++behind)
      if (names_a_dish_word(words[behind])) return words[behind];
    return std::nullopt;
  };
  for (std::size_t at = 0; at < words.size(); ++at) {
    const Message word(words[at]);
    const auto before = nearest_before(at);
    const auto behind = first_behind(at);
    if (word.mentions("allergy.instead_of_what_went_before")) {
      if (behind) return Substitute{*behind, std::nullopt};
    } else if (word.mentions("allergy.instead") || word.mentions("allergy.stand_in")) {
      if (before && behind) return Substitute{*before, *behind};
      // "statt Weizenmehl lieber Reismehl": the second food behind takes the place of the first.
      const auto found = behind ? std::ranges::find(words, *behind) : words.end();
      if (behind && word.mentions("allergy.instead"))
        if (const auto second = first_behind(static_cast<std::size_t>(found - words.begin())))
          return Substitute{*second, *behind};
    } else if (word.mentions("allergy.replaced_by") && message.mentions("allergy.replaces") && before && behind) {
      return Substitute{*behind, *before};
    }
  }
  return std::nullopt;
}

std::optional<Substitute> substitute_asked_about(const Message& message) {
  for (const std::string_view sentence : sentences_of(message.text()))
    if (auto substitute = substitute_in_sentence(message, sentence)) return substitute;
  return std::nullopt;
}

/// "Was koche ich heute?", "was darf ich zum Frühstück essen?" and "Gibt's beim Italiener was ohne Gluten?" name no
/// dish to check.
bool names_a_dish_to_check(std::string_view text) {
  const std::vector<std::string_view> words = words_of(text);
  bool names_a_dish = false;
  for (std::size_t at = 0; at < words.size() && !names_a_dish; ++at)
    names_a_dish =
        ((names_a_food(words[at]) && !names_a_meal(words[at])) || dish_named_at(std::span(words).subspan(at))) &&
        !means_no_food_in(words[at], text) &&
        !(at > 0 && (Message(words[at - 1]).mentions("allergy.made_without") ||
                     Message(words[at - 1]).mentions("allergy.intolerance_negation"))) &&
        // "ein Ersatz für Weizenmehl" asks for what may take its place.
        !(at > 1 && Message(words[at - 2]).mentions("allergy.stand_in"));
  return names_a_dish;
}

/// "Kann ich Reis essen?" after a rule is a question about the rule, also where nothing in it holds the allergen.
std::optional<std::string> answer_about_the_rules(const Turn& turn) {
  if (!asks_about_food(turn.message)) return std::nullopt;
  Texts allergens;
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules)
    if (rule.rule_id.starts_with("ALLERGY_")) allergens.push_back(allergen_of_rule(rule.rule_id));
  if (allergens.empty()) return std::nullopt;
  const std::string_view text = turn.message.text();
  const bool names_a_dish = names_a_dish_to_check(text);
  // "Buchweizenmehl statt Weizenmehl?" asks about the flour that takes the other's place, and holds none of them.
  if (const std::optional<Substitute> substitute = substitute_asked_about(turn.message))
    return substitute->replaced
               ? kTurnTexts.fill("allergy.substitute_free", join(allergens, ", "), substitute->food,
                                 *substitute->replaced)
               : kTurnTexts.fill("allergy.substitute_free_alone", join(allergens, ", "), substitute->food);
  // "kann ich Okra essen?" names a food that the lexicon does not know, and the answer says so.
  if (const std::string_view asked = what_is_asked_to_eat(text); !names_a_dish && !asked.empty())
    return kTurnTexts.fill("allergy.unknown_food", join(allergens, ", "), asked);
  return kTurnTexts.fill(names_a_dish ? "allergy.nothing_known" : "allergy.open_question", join(allergens, ", "));
}

/// The dishes of a kitchen to name for one rule.
constexpr std::size_t kDishesOfAKitchen = 4;

std::string listed_in_words(const Texts& items) {
  if (items.size() < 2) return join(items, "");
  return fmt::format("{} und {}", join(std::span(items).first(items.size() - 1), ", "), items.back());
}

std::string asked_part(std::string_view text);

/// "wir gehen thailändisch essen, worauf muss ich achten?": after a rule, a question about a kitchen that names no dish
/// is answered with the usual dishes there that typically hold the allergen.
std::optional<std::string> answer_about_a_kitchen(const Turn& turn) {
  const std::string_view text = turn.message.text();
  if (!text.contains('?') && !turn.message.mentions("allergy.asks_about_food")) return std::nullopt;
  const std::optional<NamedKitchen> kitchen = kitchen_named_in(text);
  // "Erdnussallergie. Wir gehen thailändisch essen …": the rule stated beside the question names no dish.
  if (!kitchen || names_a_dish_to_check(asked_part(text))) return std::nullopt;
  const std::string kitchen_of = to_lower(kitchen->name) + "en";
  Texts answers;
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules) {
    if (!rule.rule_id.starts_with("ALLERGY_")) continue;
    const std::string allergen = allergen_of_rule(rule.rule_id);
    const FoodGroup* group = food_group_named_by(allergen);
    if (group == nullptr || group->unlabelled) continue;
    Texts holding;
    // "Pho" and "Banh Xeo" hold fish by their fish sauce: the ingredient that brings it most often is named too.
    std::map<std::string, std::size_t> ingredients;
    for (const Dish* dish : kitchen->usual)
      if (holding.size() < kDishesOfAKitchen && dish_holds(*dish, *group)) {
        holding.push_back(dish->name);
        if (auto ingredient = ingredient_holding(*dish, *group)) ++ingredients[std::move(*ingredient)];
      }
    const auto most = std::ranges::max_element(ingredients, {}, &std::pair<const std::string, std::size_t>::second);
    const bool is_usual = most != ingredients.end() && most->second > 1;
    const std::string dishes =
        listed_in_words(holding) + (is_usual ? " " + kTurnTexts.fill("allergy.kitchen_ingredient", most->first) : "");
    const std::optional<std::string> holder = holder_in_rule_text(rule.constraint_text);
    if (holding.empty())
      answers.push_back(kTurnTexts.fill("allergy.kitchen_none", allergen, kitchen_of));
    else if (holder)
      answers.push_back(kTurnTexts.fill("allergy.kitchen_of", allergen, kitchen_of, dishes, *holder));
    else
      answers.push_back(kTurnTexts.fill("allergy.kitchen", allergen, kitchen_of, dishes));
  }
  if (answers.empty()) return std::nullopt;
  return join(answers, "\n\n");
}

/// "Eiallergie. Geht Reis?", "Zöliakie hier, was kann ich beim Italiener essen?": beside a rule that the message
/// states, a question of its own about food that holds none of the allergens is answered about the rules, not with
/// the rule's note alone.
std::optional<std::string> answer_beside_a_new_rule(const Turn& turn) {
  const std::string_view text = turn.message.text();
  if (!states_a_food_rule(text)) return std::nullopt;
  const auto asks_apart = [](std::string_view part) {
    const Message said(part);
    const bool asked = part.contains('?');
    const bool names_food = names_a_food_in(part);
    return (said.mentions("allergy.asks_about_food") ? asked || names_food : asked && names_food) &&
           !said.mentions("allergy.no_food_question") && !states_a_food_rule(part);
  };
  for (const std::string_view sentence : sentences_of(text))
    for (const std::string_view clause : split_words(sentence, ends_clause))
      if (asks_apart(clause)) return answer_about_the_rules(turn);
  // "Erdnussallergie. Wir gehen thailändisch essen, worauf muss ich achten?"
  return answer_about_a_kitchen(turn);
}

/// A question that goes on with the one before for another person is short: "und mein Mann?", "was ist mit Oma?".
constexpr std::size_t kWordsOfAQuestionForAnother = 6;

/// "kann meine Tochter Satay essen?", then "und mein Mann?": the question before, about the dish it named, for the
/// person of a rule whom the message names; nothing where the message asks no such thing.
std::optional<std::string> answer_for_another(const Turn& turn) {
  const Message& message = turn.message;
  if (words_of(message.text()).size() > kWordsOfAQuestionForAnother ||
      !(message.mentions("allergy.continuation") || message.mentions("allergy.goes_on_for_another")) ||
      names_a_food_in(message.text()))
    return std::nullopt;
  const std::vector<HardPolicyRule>& rules = turn.response.sliding_window.injected_hard_rules;
  std::optional<std::string> holder = allergy_holder(message.text());
  if (!holder) holder = holder_named_bare(message.text(), rules);
  if (!holder) return std::nullopt;
  const std::string previous = previous_message(turn);
  if (previous.empty() || !asks_about_food(Message(previous)) || states_a_food_rule(previous)) return std::nullopt;
  const std::string asked = asked_part(previous);
  Texts warnings;
  Texts allergens;
  for (const HardPolicyRule& rule : rules) {
    if (!rule.rule_id.starts_with("ALLERGY_") || holder_in_rule_text(rule.constraint_text) != holder) continue;
    allergens.push_back(allergen_of_rule(rule.rule_id));
    if (auto warning = warning_about(asked, rule)) warnings.push_back(std::move(*warning));
  }
  if (allergens.empty()) return std::nullopt;
  if (!warnings.empty()) return join(warnings, " ");
  return kTurnTexts.fill("allergy.nothing_known_of", join(allergens, ", "), *holder);
}

/// The forms of foods that are free of a group, by the start of the foods' words.
struct FreeForms {
  std::string group;
  Texts foods;
  Texts forms;
};
BOOST_DESCRIBE_STRUCT(FreeForms, (), (group, foods, forms))

struct FoodAlternatives {
  std::vector<FreeForms> alternatives;
};
BOOST_DESCRIBE_STRUCT(FoodAlternatives, (), (alternatives))

const std::vector<FreeForms>& food_alternatives() {
  static const FoodAlternatives read = read_asset<FoodAlternatives>("chat_turn/food_alternatives.json");
  return read.alternatives;
}

/// "welche Nudeln gehen stattdessen?", "was nehm ich statt Weizenmehl?": after a rule, a question for what may take
/// the place of a food that holds its allergen names the forms that are free of it, rather than warning of the food.
/// Nothing where the message asks no such thing or names no food that the alternatives know.
std::optional<std::string> answer_with_alternatives(const Turn& turn) {
  // "Buchweizenmehl statt Weizenmehl?" names its own stand-in, which is checked instead.
  if (!turn.message.mentions("allergy.asks_for_alternatives") || substitute_asked_about(turn.message))
    return std::nullopt;
  const std::string asked = asked_part(turn.message.text());
  Texts answers;
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules) {
    if (!rule.rule_id.starts_with("ALLERGY_")) continue;
    const std::string allergen = allergen_of_rule(rule.rule_id);
    const FoodGroup* group = food_group_named_by(allergen);
    if (group == nullptr) continue;
    for (const std::string_view word : words_of(asked)) {
      const std::string typed = to_lower(word);
      const auto known = std::ranges::find_if(food_alternatives(), [&](const FreeForms& free) {
        return free.group == group->name &&
               std::ranges::any_of(free.foods, [&](const std::string& food) { return typed.starts_with(food); });
      });
      if (known == food_alternatives().end()) continue;
      const std::string food(word);
      const std::string forms = listed_in_words(known->forms);
      const std::optional<std::string> holder = holder_in_rule_text(rule.constraint_text);
      answers.push_back(holder ? kTurnTexts.fill("allergy.alternatives_of", allergen, food, forms, *holder)
                               : kTurnTexts.fill("allergy.alternatives", allergen, food, forms));
      break;
    }
  }
  if (answers.empty()) return std::nullopt;
  return join(answers, "\n\n");
}

/// The card of a merchant that the turn will show where nothing else answers: "Bäckerei & Dinkelbrot-Bestand" offers
/// spelt bread.
std::optional<std::string> merchant_card_of(const Turn& turn) {
  if (!turn.topic || turn.answer_kind != AnswerKind::Placeholder || turn.topic->category != "MERCHANT_TRANSACTIONAL")
    return std::nullopt;
  return kTurnTexts.fill("routing.topic_fact", turn.topic->label_de, turn.topic->preview_fact);
}

/// "ich hab Zöliakie, also wirklich null Gluten", "ich vertrag keine Milch, Laktose halt": in a message that states a
/// rule, a clause that asks nothing and names no food but the groups that rules are about says what the rule is
/// against, and offers nothing to warn of.
bool is_part_of_the_statement(std::string_view clause) {
  const Message said(clause);
  if (clause.contains('?') || said.mentions("allergy.asks_about_food")) return false;
  if (states_a_food_rule(clause)) return true;
  const Texts groups = food_groups_named_in(clause);
  const std::vector<std::string_view> words = words_of(clause);
  return !groups.empty() && std::ranges::all_of(words, [&groups](std::string_view word) {
    return !names_a_food(word) || std::ranges::find(groups, word) != groups.end();
  });
}

/// "ist Buchweizen auch Weizen?", "is Dinkel ein Weizen?": the word at the end of a question whether a food is a kind
/// of another is what it is compared with, not a food to eat; the question is about the food it opens with.
std::optional<std::string_view> kind_compared_with(std::string_view clause) {
  if (!trim_end(clause).ends_with('?')) return std::nullopt;
  const std::vector<std::string_view> words = words_of(clause);
  for (std::size_t at = 0; at + 2 < words.size(); ++at) {
    if (!Message(words[at]).mentions("allergy.kind_question_verb") || !names_a_food(words[at + 1])) continue;
    std::size_t kind = at + 2;
    while (kind + 1 < words.size() && Message(words[kind]).mentions("allergy.kind_question_link")) ++kind;
    if (kind + 1 == words.size() && names_a_food(words[kind])) return words[kind];
  }
  return std::nullopt;
}

/// "meine Kleine hat ne Eiallergie und beim Kindergeburtstag gibts Waffeln": a clause that states a rule goes on behind
/// a connective, in parts that may each name a dish; "gegen Nüsse und Sellerie" and "keine Milch und keinen Käse" are
/// parts of the statement still.
bool goes_on_with_a_dish(std::string_view part) {
  const std::vector<std::string_view> words = words_of(part);
  return !words.empty() && !is_part_of_the_statement(part) &&
         !Message(words.front()).mentions("allergy.intolerance_negation");
}

std::vector<std::string_view> parts_of_a_clause(std::string_view clause) {
  std::vector<std::string_view> parts;
  const char* from = clause.data();
  for (const std::string_view word : words_of(clause))
    if (Message(word).mentions("allergy.connective") || Message(word).mentions("allergy.clause_joint")) {
      parts.emplace_back(from, static_cast<std::size_t>(word.data() - from));
      from = word.data() + word.size();
    }
  parts.emplace_back(from, static_cast<std::size_t>(clause.data() + clause.size() - from));
  return parts;
}

/// The message as far as it may ask for a food: what states a rule and what a food is only compared with are blanked.
std::string asked_part(std::string_view text) {
  std::string asked(text);
  const auto blank = [&](std::string_view part) {
    asked.replace(static_cast<std::size_t>(part.data() - text.data()), part.size(), part.size(), ' ');
  };
  const bool states = states_a_food_rule(text);
  for (const std::string_view sentence : sentences_of(text))
    for (const std::string_view clause : split_words(sentence, ends_clause)) {
      if (states && is_part_of_the_statement(clause)) {
        for (const std::string_view part : parts_of_a_clause(clause))
          if (!goes_on_with_a_dish(part)) blank(part);
      } else if (const auto kind = kind_compared_with(clause))
        blank(*kind);
    }
  return asked;
}

/// One warning a rule, about the message or else about the offer that the turn makes: the merchant's item, or the
/// card of the merchant.
Texts warnings_of(const Turn& turn, const std::optional<std::string>& card) {
  Texts warnings;
  const auto& poll = turn.response.merchant_poll;
  const std::string asked = asked_part(turn.message.text());
  for (const HardPolicyRule& rule : turn.response.sliding_window.injected_hard_rules) {
    auto warning = warning_about(asked, rule);
    if (!warning && poll && poll->recommended_offer) warning = warning_about(poll->recommended_offer->item_name, rule);
    if (!warning && card) warning = warning_about(turn.topic->label_de, rule);
    if (warning) warnings.push_back(std::move(*warning));
  }
  return warnings;
}

}  // namespace

void warn_of_allergens(Turn& turn) {
  if (turn.message.text().size() > kLongestRequest) return;
  if (turn.answer_kind == AnswerKind::Placeholder)
    if (auto answer = answer_for_another(turn)) {
      turn.answer = std::move(*answer);
      turn.answer_kind = AnswerKind::Personal;
      return;
    }
  if (auto alternatives = answer_with_alternatives(turn)) {
    // The rule that the message stated stays in view before them.
    const std::string before =
        turn.answer_kind == AnswerKind::Personal ? turn.answer : join(turn.acknowledgements, "\n\n");
    turn.answer = before.empty() ? *alternatives : before + "\n\n" + *alternatives;
    turn.answer_kind = AnswerKind::Personal;
    return;
  }
  const std::optional<std::string> card = merchant_card_of(turn);
  turn.warnings = warnings_of(turn, card);
  if (turn.warnings.empty()) {
    if (turn.answer_kind == AnswerKind::Personal)
      if (auto answer = answer_beside_a_new_rule(turn)) turn.answer += "\n\n" + *answer;
    if (turn.answer_kind != AnswerKind::Placeholder) return;
    if (auto answer = answer_about_a_kitchen(turn)) {
      turn.answer = std::move(*answer);
      turn.answer_kind = AnswerKind::Personal;
    } else if (auto answer = answer_about_the_rules(turn)) {
      turn.answer = std::move(*answer);
      turn.answer_kind = AnswerKind::Personal;
    }
    return;
  }
  turn.acknowledgements.insert(turn.acknowledgements.begin(), turn.warnings.begin(), turn.warnings.end());
  // "juhu, quattro formaggi im angebot": what holds the allergen is no news to cheer.
  for (const std::string_view cheer : {"feeling.joy", "feeling.relief"})
    turn.answer = trim(replace_all(turn.answer, kTurnTexts.text(cheer), ""));
  if (turn.answer_kind == AnswerKind::Placeholder) {
    // The offer stays in view behind its warning.
    turn.answer = card.value_or("");
    turn.answer_kind = AnswerKind::Personal;
  }
  if (auto& poll = turn.response.merchant_poll)
    poll->proactive_suggestion_text = join(turn.warnings, " ") + " " + poll->proactive_suggestion_text;
  // An order waits for the user's leave; the button that gives it says what the order holds.
  for (UiWidget& widget : turn.response.ui_envelope.widgets)
    if (widget.widget_type == WidgetType::ActionButtonOverlay)
      widget.title = kTurnTexts.fill("allergy.order_title", widget.title);
}

}  // namespace oxel::steps
