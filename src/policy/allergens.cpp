#include "policy/allergens.h"

#include <span>

#include "policy/message.h"
#include "reading/foods.h"

namespace oxel {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view kRulePrefix = "ALLERGY_";
/// Stands between the allergen of a rule and whose it is.
constexpr char kHolderMark = '/';

/// The allergen's part of a rule's id, in lower case: "ei" of "ALLERGY_EI/DEIN_SOHN".
std::string stem_of_rule(std::string_view rule_id) {
  const std::string_view rest = rule_id.substr(std::min(rule_id.size(), kRulePrefix.size()));
  return to_lower(rest.substr(0, rest.find(kHolderMark)));
}
/// Shorter stems occur by chance inside other words.
constexpr std::size_t kShortestCompoundPart = 4;

bool is(std::string_view word, std::string_view cue) { return Message(word).mentions(cue); }

bool ends_clause(char32_t character) { return std::u32string_view(U",;:–(").contains(character); }

/// The clauses of a sentence that states rules: between its commas, and before an "und" or "aber" that opens what is
/// said of another person ("meine Oma verträgt keine Laktose und mein Sohn hat eine Nussallergie"), so that the denial
/// of one clause does not hide the allergy of the next.
std::vector<std::string_view> clauses_of_statement(std::string_view sentence) {
  std::vector<std::string_view> clauses;
  for (const std::string_view clause : split_words(sentence, ends_clause)) {
    const std::vector<std::string_view> words = words_of(clause);
    std::size_t from = 0;
    for (std::size_t at = 1; at + 1 < words.size(); ++at)
      if (is(words[at], "allergy.joins_another_person") && is(words[at + 1], "allergy.of_another_person")) {
        const std::size_t end = words[at].data() - clause.data();
        clauses.push_back(clause.substr(from, end - from));
        from = words[at + 1].data() - clause.data();
      }
    clauses.push_back(clause.substr(from));
  }
  return clauses;
}

/// "Hab ich vielleicht Zöliakie?", "ist meine Tochter gegen Eier allergisch", "vielleicht bin ich gegen Nüsse
/// allergisch?": a clause that opens with its verb and then its subject, or with a doubt before them, asks. One that
/// denies ("vertrag ich nicht") states, unless its sentence asks with a question mark.
bool asks_verb_first(std::string_view clause, std::string_view rest) {
  std::vector<std::string_view> words = words_of(clause);
  const auto doubts = std::ranges::find_if_not(words, [](std::string_view word) { return is(word, "allergy.doubt"); });
  words.erase(words.begin(), doubts);
  if (words.size() < 2 || !is(words[0], "allergy.finite_verb") || !is(words[1], "allergy.subject")) return false;
  return rest.contains('?') ||
         std::ranges::none_of(words, [](std::string_view word) { return is(word, "allergy.negation"); });
}

/// The words for an allergy and for the person who has one, also typed with one "l": "Nussallergie",
/// "Erdnussallergiker", "Selleriealergie".
constexpr std::array kAllergyEndings{"allergikerinnen", "allergikerin", "allergikern", "allergiker", "allergien",
                                     "allergie",        "alergikerin",  "alergiker",   "alergie"};

/// The size of the allergy word at the end of `word`, 0 when it ends with none.
std::size_t allergy_ending_size(std::string_view word) {
  const std::string lower = to_lower(word);
  for (const std::string_view ending : kAllergyEndings)
    if (lower.ends_with(ending)) return ending.size();
  return 0;
}

bool ends_with_allergy(std::string_view word) { return allergy_ending_size(word) > 0; }

/// One stem for all the ways a food is typed: "Erdnüsse", "erdnuesse" and "Erdnuss" have "erdnuss".
std::string allergen_stem(std::string_view word) {
  const std::string plain = food_key(word);
  // "mit Eiern" is the dative of "Eier".
  if (plain == "eier" || plain == "eiern") return "ei";
  if (plain.ends_with("ie")) return plain;
  for (const std::string_view ending : {"en", "e", "n"})
    if (plain.ends_with(ending) && plain.size() >= kShortestCompoundPart + ending.size())
      return plain.substr(0, plain.size() - ending.size());
  // "Cashews" and "Shrimps" are plurals of "Cashew" and "Shrimp"; "Nuss" is none.
  if (plain.ends_with('s') && !plain.ends_with("ss") && plain.size() > kShortestCompoundPart)
    return plain.substr(0, plain.size() - 1);
  return plain;
}

/// The nouns of "rohe Äpfel, Sellerie und Soja", up to where the enumeration ends: at a word that is no noun, or at
/// a piece behind a comma or dash that asks about a dish ("gegen Krebstiere – sind Gambas okay?").
Texts enumerated_nouns(std::string_view text) {
  Texts nouns;
  for (const std::string_view item : split_words(text, ends_clause)) {
    if (!nouns.empty() && Message(item).mentions("allergy.asks_about_food")) return nouns;
    // "gegen Haselnüsse, Erdnüsse gehen aber": an item with a verb of its own says something else of its nouns.
    const std::size_t before_item = nouns.size();
    const auto ends_in_a_clause = [&](std::string_view word) {
      if (before_item > 0 && nouns.size() > before_item &&
          (is(word, "allergy.intolerance_verb") || is(word, "allergy.finite_verb")))
        nouns.resize(before_item);
      return nouns;
    };
    const std::vector<std::string_view> words = words_of(item);
    bool expects_noun = true;
    for (std::size_t at = 0; at < words.size(); ++at) {
      const auto is_capitalised = [&](std::size_t index) { return is_uppercase(to_chars(words[index]).front()); };
      // "auf Nüsse und meine Frau auf Fisch": a person begins what is said of them.
      if (is(words[at], "allergy.relative")) return nouns;
      if (is(words[at], "allergy.connective")) {
        expects_noun = true;
      } else if (is(words[at], "allergy.article") || is(words[at], "allergy.intolerance_negation")) {
        // "keine Milch und kein Gluten": each noun may bring its own negation.
        continue;
      } else if (expects_noun && at + 1 < words.size() && !names_a_food(words[at]) && names_a_food(words[at + 1])) {
        // "statt normaler Mayo", "keine frische Milch": a word before a food is what it is like.
        continue;
      } else if (!expects_noun || is(words[at], "allergy.no_noun")) {
        return ends_in_a_clause(words[at]);
      } else if (is_capitalised(at) || at + 1 == words.size() || !is_capitalised(at + 1)) {
        nouns.emplace_back(words[at]);
        expects_noun = false;
      }
    }
  }
  return nouns;
}

/// "Erdnussallergie", "Erdnuss-Allergie" and "Erdnuss Allergie" all name the "Erdnuss".
std::optional<std::string> allergen_of_compound(Words words, std::size_t at) {
  const std::size_t ending = allergy_ending_size(words[at]);
  if (ending == 0) return std::nullopt;
  if (words[at].size() > ending) {
    // "Selleriallergie" and "Erdnusallergie" are of "Sellerie" and "Erdnuss", typed with a slip; "Garnelenallergie"
    // stays of "Garnelen".
    const std::string food(words[at].substr(0, words[at].size() - ending));
    if (is_not_eaten(food)) return food;
    const std::optional<std::string> member = food_member_nearly_named_by(food);
    return member && !food_key(food).starts_with(food_key(*member)) ? *member : food;
  }
  if (at == 0 || is(words[at - 1], "allergy.article") || is(words[at - 1], "allergy.no_noun")) return std::nullopt;
  return std::string(words[at - 1]);
}

/// "Erdnussallergie" or "laktoseintolerant" names its allergen in the word itself and rules out nothing behind it.
bool names_its_allergen(std::string_view word) {
  const std::size_t ending = allergy_ending_size(word);
  return (ending > 0 && word.size() > ending) || substance_of_condition(word).has_value();
}

/// Whether the word before the condition at `at` (or before its food, in "meiner Laktose-Allergie") makes it the
/// speaker's own: "mit meiner", "trotz", "bei meiner".
bool is_owned(Words words, std::size_t at) {
  const std::size_t food_words = words[at].size() == allergy_ending_size(words[at]) ? 1 : 0;
  return at > food_words && is(words[at - 1 - food_words], "allergy.possessive_condition");
}

/// The allergies that a question names as the speaker's own: "kann ich mit meiner Nussallergie Pesto essen?".
Texts own_allergies(Words words) {
  Texts allergens;
  for (std::size_t at = 0; at < words.size(); ++at)
    if (const auto allergen = allergen_of_compound(words, at); allergen && is_owned(words, at))
      allergens.push_back(*allergen);
  return allergens;
}

bool names_a_food_group(std::string_view word);

/// `rest` runs from the start of `clause` to the end of its sentence, since an enumeration goes on behind commas and
/// colons.
Texts allergens_of_clause(std::string_view clause, std::string_view rest, std::string_view lead) {
  const std::vector<std::string_view> words = words_of(clause);
  // "Ich habe eine Nussallergie und frage mich, ob …": a question behind the allergy asks nothing about it.
  const auto allergy_word =
      std::ranges::find_if(words, [](std::string_view word) { return is(word, "allergy.named_allergy"); });
  const std::string_view said = allergy_word == words.end()
                                    ? clause
                                    : clause.substr(0, allergy_word->data() + allergy_word->size() - clause.data());
  const Message statement(fmt::format("{} {}", lead, said));
  // "Fischallergie" or "Laktose-Allergie" alone, as people answer a form; "mit meiner Nussallergie" in a question.
  // "Sojaallergie und will Teriyaki machen", "Nussallergie hier": the allergy opens what is said of it.
  // "Sellerie Allergie hier" is typed in two words.
  const std::size_t allergy_at =
      words.size() >= 3 && allergy_ending_size(words[1]) == words[1].size() && names_a_food_group(words[0]) ? 1 : 0;
  const bool opens_with_the_allergy =
      words.size() >= allergy_at + 2 && (allergy_at == 1 || names_its_allergen(words[0])) &&
      ends_with_allergy(words[allergy_at]) && is(words[allergy_at + 1], "allergy.after_own_condition");
  const bool names_only_the_allergy = lead.empty() && !words.empty() &&
                                      ((words.size() <= 2 && ends_with_allergy(words.back()) &&
                                        (words.size() == 1 || !is(words[0], "allergy.article"))) ||
                                       opens_with_the_allergy) &&
                                      !Message(said).mentions("allergy.denial_or_question");
  if (Texts own = own_allergies(words); !own.empty()) return own;
  if (asks_verb_first(clause, rest) || Message(clause).mentions("allergy.found_not")) return {};
  if (!names_only_the_allergy &&
      (!Message(fmt::format("{} {}", lead, clause)).mentions("allergy.statement") ||
       statement.mentions("allergy.denial_or_question") || Message(said).mentions("allergy.denial_or_question")))
    return {};
  Texts allergens;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (const auto allergen = allergen_of_compound(words, at)) {
      allergens.push_back(*allergen);
      // "eine Senfallergie und Sellerie": the foods named behind it share the allergy.
      if (at + 1 < words.size() && is(words[at + 1], "allergy.connective") && names_its_allergen(words[at]))
        for (std::string& noun : enumerated_nouns(rest.substr(words[at].data() + words[at].size() - rest.data())))
          if (names_a_food_group(noun) && !ends_with_allergy(noun)) allergens.push_back(std::move(noun));
    }
    if (allergens.empty() && is(words[at], "allergy.preposition"))
      return enumerated_nouns(rest.substr(words[at].data() + words[at].size() - rest.data()));
  }
  // "Meine Allergien: Soja und Sellerie" lists them behind the colon.
  if (const std::string_view behind = rest.substr(clause.size()); allergens.empty() && behind.starts_with(':'))
    return enumerated_nouns(behind.substr(1));
  return allergens;
}

bool names_itself(std::string_view plain, std::string_view stem) {
  if (stem.size() >= kShortestCompoundPart) return holds_as_food(plain, stem);
  return plain == stem || plain.starts_with(std::string(stem) + "er");
}

/// A rule against one allergen holds for its whole food group: after "Garnelen" also "Scampi" and "Paella", after
/// "Zöliakie" also "Dinkelbrot". "Hafermilch" holds "milch" but no milk.
std::optional<AllergenKinship> kinship(std::string_view word, std::string_view stem) {
  const std::string plain = food_key(word);
  const FoodGroup* group = food_group_named_by(stem);
  if (group != nullptr && food_is_excepted(*group, word)) return std::nullopt;
  if (names_itself(plain, stem)) return AllergenKinship::Itself;
  if (group != nullptr && food_holds(*group, word)) return AllergenKinship::Kin;
  return std::nullopt;
}

/// "glutenfreies" and "glutenfrei" are free of gluten, "milchfreie" of milk sugar as well.
bool is_free_of(std::string_view word, std::string_view stem) {
  const std::string key = food_key(word);
  if (key.starts_with("vegan"))
    if (const FoodGroup* group = food_group_named_by(stem)) return group->animal;
  const std::size_t free = key.find("frei");
  if (free == std::string::npos || free == 0) return false;
  const std::string_view substance = std::string_view(key).substr(0, free);
  return names_itself(substance, stem) || kinship(substance, stem).has_value();
}

/// The word of `clause` that names the allergen, other than to leave it out; the allergen itself before a food that
/// may hold it ("Sushi mit Sojasauce" names soy in "Sojasauce").
bool names_a_food_group(std::string_view word);

/// The food that a reaction is told of: a member of a food group ("bei Garnelen krieg ich Ausschlag"), or a food that
/// the lexicon knows, as the cause of it ("von Rotwein kriege ich Migräne", "bei Paella …").
bool is_reacted_to(Words words, std::size_t at) {
  if (names_a_food_group(words[at])) return true;
  // "nach dem Kaffee renn ich aufs Klo": an article may stand between the cause and its food.
  const bool after_cause =
      at > 0 && (is(words[at - 1], "allergy.cause") ||
                 (at > 1 && is(words[at - 1], "allergy.cause_article") && is(words[at - 2], "allergy.cause")));
  return after_cause && char_count(words[at]) >= kShortestCompoundPart && !is(words[at], "allergy.harmless_compound") &&
         is_known_food(words[at]);
}

/// "Spricht was gegen Pizza?" asks about the pizza; "allergisch gegen Soja" rules soy out.
bool rules_out_behind(Words words, std::size_t at) {
  if (!is(words[at], "allergy.warning_ahead") || names_its_allergen(words[at])) return false;
  if (to_lower(words[at]).starts_with("allergi") && allergen_of_compound(words, at)) return false;
  return !(at > 0 && to_lower(words[at]) == "gegen" && is(words[at - 1], "allergy.objection"));
}

/// Whether `word` is made in place of a food of `group`: "Hafermilch" and "Sojamilch" for milk, which hold its word
/// but not its substance.
bool stands_in_for(const FoodGroup& group, std::string_view word) {
  if (!food_is_excepted(group, word)) return false;
  const std::string key = food_key(word);
  return std::ranges::any_of(group.members, [&key](const std::string& member) {
    const std::string member_key = food_key(std::string_view(member).substr(member.find_first_not_of("=!^~")));
    return member_key.size() >= kShortestCompoundPart && key.size() > member_key.size() && key.contains(member_key);
  });
}

/// Whether `word` is made in place of the allergen's food, or of a food of a group that its group covers: "Hafermilch"
/// stands in for milk, and so for milk sugar.
bool is_substitute(std::string_view word, std::string_view stem) {
  const FoodGroup* group = food_group_named_by(stem);
  if (group == nullptr) return false;
  if (stands_in_for(*group, word)) return true;
  return std::ranges::any_of(group->includes, [word](const std::string& name) {
    const FoodGroup* included = food_group_named_by(name);
    return included != nullptr && stands_in_for(*included, word);
  });
}

/// "gluten freie Brötchen": the two words before `at` say that it holds none.
bool is_free_in_two_words(Words words, std::size_t at, std::string_view stem) {
  if (at < 2 || !food_key(words[at - 1]).starts_with("frei")) return false;
  return names_itself(food_key(words[at - 2]), stem) || kinship(words[at - 2], stem).has_value();
}

/// Whether the dish that ends at `last` (and begins at `first`) is said to be made without the allergen: "Mayo ohne
/// Ei", "Burger ohne Sesam", "Pizza mit glutenfreiem Teig", "Latte mit Hafermilch", "Hafermilch Latte".
bool is_made_without(Words words, std::size_t first, std::size_t last, std::string_view stem) {
  if (first > 0 && is_substitute(words[first - 1], stem)) return true;
  if (last + 2 >= words.size()) return false;
  if (is(words[last + 1], "allergy.made_without")) {
    const char* start = words[last + 2].data();
    const std::string_view behind(start, static_cast<std::size_t>(words.back().data() + words.back().size() - start));
    return std::ranges::any_of(enumerated_nouns(behind), [stem](const std::string& noun) {
      return names_itself(food_key(noun), stem) || kinship(noun, stem).has_value();
    });
  }
  if (is(words[last + 1], "allergy.made_with"))
    return is_free_of(words[last + 2], stem) || is_substitute(words[last + 2], stem);
  return false;
}

/// A dish named at `at`, with what its name takes of the words, and whether it holds the allergen in the way it is
/// asked for: not where the words before or behind it leave the allergen out ("glutenfreie Pizza Margherita").
struct DishMention {
  std::string_view name;
  std::size_t size = 0;
  bool holds = false;
  std::optional<std::string> ingredient;
};

std::optional<DishMention> dish_asked_for(Words words, std::size_t at, std::string_view stem) {
  // Histamine and fruit sugar, which labels do not name, are known by the foods that hold them, not by dish.
  const FoodGroup* group = food_group_named_by(stem);
  const std::optional<NamedDish> dish = group && !group->unlabelled ? dish_named_at(words.subspan(at)) : std::nullopt;
  // "Käsekuchen" after a rule against cheese names the allergen itself.
  if (!dish || (dish->size == 1 && kinship(words[at], stem) == AllergenKinship::Itself)) return std::nullopt;
  const std::size_t last = at + dish->size - 1;
  const char* end = words[last].data() + words[last].size();
  return DishMention{std::string_view(words[at].data(), static_cast<std::size_t>(end - words[at].data())), dish->size,
                     dish_holds(*dish->dish, *group) && !(at > 0 && is_free_of(words[at - 1], stem)) &&
                         !is_made_without(words, at, last, stem),
                     ingredient_holding(*dish->dish, *group)};
}

Texts cause_named_in(std::string_view clause);

/// Within what tells of a reaction (`in_reaction`), the food that it reacts to is asked for by nobody.
std::optional<AllergenMention> asked_for(std::string_view clause, std::string_view stem, bool in_reaction = false) {
  const std::vector<std::string_view> words = words_of(clause);
  std::optional<AllergenMention> kin;
  // The words up to here are what a warning ahead rules out: "ohne Nüsse", "allergisch gegen Soja und Sesam".
  const char* ruled_out_until = clause.data();
  // "der Arzt meint, das sind die Sulfite" names the cause of a rule, which nobody asks to eat.
  const Texts causes = cause_named_in(clause);
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (std::ranges::find(causes, words[at]) != causes.end()) continue;
    // "Weizenmehl durch Reismehl ersetzen" asks to leave the flour before "durch" out.
    if (at + 1 < words.size() && is(words[at + 1], "allergy.replaced_by") &&
        Message(clause).mentions("allergy.replaces"))
      continue;
    // "Laktose-Allergie" names its allergen in the word before.
    if (rules_out_behind(words, at)) {
      std::size_t next = at + 1;
      while (next < words.size() && is(words[next], "allergy.intolerance_filler")) ++next;
      const std::string_view behind = clause.substr(words[next - 1].data() + words[next - 1].size() - clause.data());
      const Texts ruled_out = enumerated_nouns(behind);
      if (const std::size_t last = ruled_out.empty() ? std::string_view::npos : behind.find(ruled_out.back());
          last != std::string_view::npos)
        ruled_out_until = std::max(ruled_out_until, behind.data() + last + ruled_out.back().size());
      continue;
    }
    if (words[at].data() < ruled_out_until || (in_reaction && is_reacted_to(words, at))) continue;
    if (means_no_food_in(words[at], clause)) continue;
    // A dish known by its name decides for its words: "Donauwelle" holds eggs, "Pizza Marinara" no milk.
    if (const auto dish = dish_asked_for(words, at, stem)) {
      if (dish->holds && !kin) kin = AllergenMention{std::string(dish->name), AllergenKinship::Kin, dish->ingredient};
      at += dish->size - 1;
      continue;
    }
    // "Bayerische Creme" holds eggs, though neither word does alone.
    if (const FoodGroup* group = food_group_named_by(stem);
        group && !kin && (at == 0 || !is_free_of(words[at - 1], stem)))
      if (const std::size_t size = food_phrase_size(*group, std::span(words).subspan(at)); size > 0) {
        const char* end = words[at + size - 1].data() + words[at + size - 1].size();
        if (!is_made_without(words, at, at + size - 1, stem))
          kin = AllergenMention{std::string(words[at].data(), end), AllergenKinship::Kin};
        at += size - 1;
        continue;
      }
    const auto found = kinship(words[at], stem);
    if (!found || is(words[at], "allergy.harmless_compound")) continue;
    if (at + 1 < words.size() && is(words[at + 1], "allergy.harmless_compound")) continue;
    // "glutenfreies Brot", "laktosefreie Milch": the word before says that it holds none.
    if ((at > 0 && is_free_of(words[at - 1], stem)) || is_free_in_two_words(words, at, stem)) continue;
    // A dish may hold the allergen, unless it is said to be made without: "Mayo ohne Ei".
    if (*found == AllergenKinship::Kin && is_made_without(words, at, at, stem)) continue;
    // "Sesam vertrage ich nicht" rules it out behind it; "muss ich auf Pasta verzichten" asks about it.
    if (!Message(clause).mentions("allergy.asks_to_avoid") &&
        std::ranges::any_of(words.begin() + static_cast<std::ptrdiff_t>(at) + 1, words.end(),
                            [](std::string_view word) { return is(word, "allergy.warning_behind"); }))
      continue;
    if (*found == AllergenKinship::Itself) return AllergenMention{std::string(words[at]), *found};
    if (!kin) kin = AllergenMention{std::string(words[at]), *found};
  }
  return kin;
}

bool recommends(std::string_view clause, std::string_view stem) { return asked_for(clause, stem).has_value(); }

/// A wish that stands for all that follows, in a few words and without a verb: "ohne Gluten bitte", "keine Nüsse für
/// mich". Only what a food group is named after counts: "ohne Zwiebeln bitte" and "keine Sahne bitte" are wishes for
/// one dish.
constexpr std::size_t kWordsOfAShortRefusal = 5;
/// Behind a frame that says whom it is for ("bei mir gilt: keine Milch und auch kein Ei"), the refusal may be longer.
constexpr std::size_t kWordsOfAFramedRefusal = 8;
/// "also bei mir kein Gluten": at most so many words of a frame stand before the refusal.
constexpr std::size_t kWordsOfALeadingFrame = 3;

/// `framed`: the words before a colon of the sentence said whom the refusal is for ("also bei mir: kein Gluten").
Texts refused_in_few_words(std::string_view clause, Words words, bool framed) {
  const Message said(clause);
  std::size_t refusal = 0;
  while (refusal < words.size() && refusal < kWordsOfALeadingFrame && is(words[refusal], "allergy.frame_word"))
    ++refusal;
  // A frame with nothing behind it ("also bei mir") refuses nothing.
  if (refusal == words.size() || !is(words[refusal], "allergy.short_refusal")) refusal = 0;
  if (refusal > 0)
    framed =
        framed ||
        Message(clause.substr(0, words[refusal].data() - clause.data())).mentions("allergy.short_refusal_courtesy");
  words = words.subspan(refusal);
  if (words.size() < 2 || words.size() > (framed ? kWordsOfAFramedRefusal : kWordsOfAShortRefusal) ||
      !is(words[0], "allergy.short_refusal") || (!framed && !said.mentions("allergy.short_refusal_courtesy")) ||
      clause.contains('?'))
    return {};
  std::size_t first = 1;
  if (first < words.size() && is(words[first], "allergy.short_refusal_filler")) ++first;
  if (first == words.size()) return {};
  const std::string_view behind = clause.substr(words[first].data() - clause.data());
  Texts refused;
  for (std::string& noun : enumerated_nouns(behind))
    if (food_member_named_by(allergen_stem(noun)) || substance_of_condition(noun)) refused.push_back(std::move(noun));
  return refused;
}

/// Words between a negation and the verb at the end of its clause: "keine Nüsse essen darf".
constexpr std::size_t kWordsBeforeAFinalVerb = 5;

Texts refused_before_the_verb(std::string_view clause, Words words, std::size_t verb) {
  // "…, dass ich auf Nickel und Sellerie reagiere": a reaction names what it is to after its preposition.
  const bool reacts = is(words[verb], "allergy.reaction_verb");
  for (std::size_t at = verb; at-- > 0 && verb - at <= kWordsBeforeAFinalVerb;) {
    if (!is(words[at], "allergy.intolerance_negation") && !(reacts && is(words[at], "allergy.preposition"))) continue;
    // "ich glaube nicht, dass er keine Milch verträgt", "ob ich keine Nüsse vertrage" state nothing.
    if (at + 1 == verb ||
        Message(clause.substr(0, words[at].data() - clause.data())).mentions("allergy.denial_or_question"))
      return {};
    const char* start = words[at + 1].data();
    return enumerated_nouns(clause.substr(start - clause.data(), words[verb].data() - start));
  }
  return {};
}

/// Words of a reason between a verb and its negation: "wegen meiner starken Allergie".
constexpr std::size_t kWordsOfAReason = 4;

/// Whether the word at `at` says what somebody cannot take: "vertrage", "darf", or "kann" where eating follows ("ich
/// kann keine Nüsse essen", not "ich kann keine Pizza mehr sehen").
bool is_intolerance_verb(Words words, std::size_t at) {
  if (is(words[at], "allergy.intolerance_verb")) return true;
  if (!is(words[at], "allergy.modal_verb")) return false;
  const auto after = words.subspan(at + 1);
  if (std::ranges::any_of(after, [](std::string_view word) { return is(word, "allergy.eating_verb"); })) return true;
  // "kann keine Laktose", "kann kein Gluten": what cannot be taken is named bare, by its food group.
  const auto negation =
      std::ranges::find_if(after, [](std::string_view word) { return !is(word, "allergy.intolerance_filler"); });
  return negation != after.end() && is(*negation, "allergy.intolerance_negation") && negation + 1 != after.end() &&
         std::all_of(negation + 1, after.end(), [](std::string_view word) {
           return names_a_food_group(word) || is(word, "allergy.connective") || is(word, "allergy.intolerance_filler");
         });
}

/// The foods that a clause of the kind "vertrage keine Nüsse", "Sulfite vertrag ich nicht", "ich darf kein Gluten",
/// "ich kann keine Eier essen" or "ich reagiere auf Sellerie" rules out; `rest` as for `allergens_of_clause`.
Texts ruled_out_foods(std::string_view clause, std::string_view rest, bool framed) {
  const std::vector<std::string_view> words = words_of(clause);
  if (const Texts refused = refused_in_few_words(clause, words, framed); !refused.empty()) return refused;
  // "bei mir gehen keine Garnelen und mein Mann verträgt keinen Sellerie": each verb rules out its own foods.
  Texts ruled_out;
  const auto add = [&ruled_out](Texts foods) { std::ranges::move(foods, std::back_inserter(ruled_out)); };
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (!is_intolerance_verb(words, at)) continue;
    std::size_t next = at + 1;
    while (next < words.size() && is(words[next], "allergy.intolerance_filler")) ++next;
    // "darf wegen meiner Allergie keine Nüsse essen": the reason stands between the verb and what it rules out.
    if (next < words.size() && is(words[next], "allergy.intolerance_reason"))
      for (std::size_t ahead = next + 1; ahead < words.size() && ahead <= next + kWordsOfAReason; ++ahead)
        if (is(words[ahead], "allergy.intolerance_negation")) {
          next = ahead;
          break;
        }
    // "…, dass ich keine Laktose vertrag": the verb ends the clause, and the negation stands before what it rules out;
    // so it does in the perfect, whatever time is told behind it: "hab keine Milch mehr vertragen seit der Geburt".
    if (next == words.size()) {
      add(refused_before_the_verb(clause, words, at));
      continue;
    }
    if (is(words[at], "allergy.participle_of_tolerating") && !is(words[next], "allergy.intolerance_negation") &&
        !is(words[next], "allergy.intolerance_negation_behind"))
      if (Texts before = refused_before_the_verb(clause, words, at); !before.empty()) {
        add(std::move(before));
        continue;
      }
    const std::string_view behind_verb = rest.substr(words[next].data() + words[next].size() - rest.data());
    if (is(words[next], "allergy.intolerance_negation") || is(words[next], "allergy.preposition")) {
      add(enumerated_nouns(behind_verb));
      continue;
    }
    // "Sulfite vertrag ich nicht" names them before the verb, "das vertrag ich nicht: Sellerie, Senf" behind a colon.
    // "Milch darf nicht fehlen" asks for it.
    if (is(words[next], "allergy.intolerance_negation_behind") && at > 0 &&
        !Message(clause).mentions("allergy.refusing_unless")) {
      const std::string_view behind = trim_start(rest.substr(clause.size()));
      if (at == 1 && is(words[0], "allergy.cause_pronoun") && behind.starts_with(':'))
        add(enumerated_nouns(behind.substr(1)));
      else
        add(enumerated_nouns(clause.substr(0, words[at].data() - clause.data())));
    }
  }
  return ruled_out;
}

/// What a clause of advice says to keep away from: "ich soll auf Nüsse aufpassen", "laut meinem Arzt soll ich Gluten
/// meiden", "der Kleine muss auf Sellerie verzichten". Only the members of a food group count: "ich soll auf meine
/// Figur achten" rules out nothing, and a question or a denial ("soll ich auf Gluten verzichten?", "muss nicht mehr
/// auf Milch achten") states nothing. `before` is what its sentence says before it: "meine Ärztin hat mir geraten, auf
/// Milchprodukte zu verzichten" gives the advice there.
Texts avoided_on_advice(std::string_view clause, std::string_view rest, std::string_view before) {
  const std::vector<std::string_view> words = words_of(clause);
  const std::vector<std::string_view> words_before = words_of(before);
  const auto has = [](const std::vector<std::string_view>& in, std::string_view cue) {
    return std::ranges::any_of(in, [cue](std::string_view word) { return is(word, cue); });
  };
  const bool advised = has(words, "allergy.advice_modal") ||
                       (has(words, "allergy.infinitive_mark") && has(words_before, "allergy.advice_modal") &&
                        !has(words_before, "allergy.negation"));
  if (rest.contains('?') || !advised || !has(words, "allergy.avoid_verb") || has(words, "allergy.negation")) return {};
  Texts avoided;
  for (const std::string_view word : words)
    if (!is(word, "allergy.avoid_verb") && names_a_food_group(word)) avoided.emplace_back(word);
  return avoided;
}

/// What a diet leaves out: "ich esse glutenfrei", "wir leben laktosefrei", "muss nussfrei kochen".
Texts kept_free_of(std::string_view clause) {
  constexpr std::string_view kFree = "frei";
  if (!Message(clause).mentions("allergy.diet")) return {};
  Texts substances;
  for (const std::string_view word : words_of(clause)) {
    const std::string key = food_key(word);
    if (!key.ends_with(kFree)) continue;
    if (auto member = food_member_named_by(std::string_view(key).substr(0, key.size() - kFree.size())))
      substances.push_back(std::move(*member));
  }
  return substances;
}

/// The substance of the condition named at `at`, also where it is typed in two words: "laktose intolerant",
/// "Soja-Unverträglichkeit".
std::optional<std::string> condition_at(Words words, std::size_t at) {
  if (auto substance = substance_of_condition(words[at])) return substance;
  if (at == 0 || !is(words[at], "allergy.condition_word") || substance_of_condition(words[at - 1])) return std::nullopt;
  return substance_of_condition(fmt::format("{}{}", words[at - 1], words[at]));
}

std::optional<std::pair<std::string, std::size_t>> person_at(Words words, std::size_t at);

/// "ich vertrage keine Nüsse, mein Sohn keine Milch", "mein Sohn verträgt keine Milch, ich kein Gluten": behind a
/// clause that rules foods out, a person or the speaker with a negation and foods says the same of them without the
/// verb.
Texts ruled_out_without_the_verb(std::string_view clause, std::string_view before) {
  const std::vector<std::string_view> words = words_of(clause);
  if (words.size() < 3 || ruled_out_foods(before, before, false).empty()) return {};
  std::size_t negation = 0;
  if (const auto person = person_at(words, 0))
    negation = person->second;
  else if (is(words[0], "allergy.speaker"))
    negation = 1;
  if (negation == 0 || negation + 1 >= words.size() || !is(words[negation], "allergy.intolerance_negation")) return {};
  return enumerated_nouns(clause.substr(words[negation + 1].data() - clause.data()));
}

/// What a clause says somebody does not tolerate: a condition ("Zöliakie" is gluten) or a food ruled out.
Texts intolerances_of_clause(std::string_view clause, std::string_view rest, bool framed, std::string_view before) {
  const Message said(clause);
  const std::vector<std::string_view> words = words_of(clause);
  Texts substances;
  // "Kann ich mit meiner Zöliakie Bier trinken?" asks, and still tells of the condition.
  for (std::size_t at = 0; at < words.size(); ++at)
    if (auto substance = condition_at(words, at); substance && is_owned(words, at))
      substances.push_back(std::move(*substance));
  // "Test auf Zöliakie war negativ", "Zöliakie wurde ausgeschlossen"; "ich glaube nicht, dass ich Zöliakie habe".
  if (!substances.empty() || asks_verb_first(clause, rest) || said.mentions("allergy.found_not") ||
      (!words.empty() && is(words[0], "allergy.doubted_clause") && Message(before).mentions("allergy.doubted_before")))
    return substances;
  // A question or denial before the condition is about it; one behind it ("… und frage mich, ob Joghurt geht") is not.
  // "wir essen kein Gluten, weil meine Tochter Zöliakie hat": a joint between them starts what is said of it.
  std::size_t said_from = 0;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (is(words[at], "allergy.clause_joint")) said_from = at + 1;
    const char* start = words[std::min(said_from, at)].data();
    const Message before(
        std::string_view(start, static_cast<std::size_t>(words[at].data() + words[at].size() - start)));
    if (auto substance = condition_at(words, at);
        substance && !before.mentions("allergy.intolerance_question") && !before.mentions("allergy.denial_or_question"))
      substances.push_back(std::move(*substance));
  }
  if (said.mentions("allergy.intolerance_question")) return substances;
  Texts ruled_out = ruled_out_foods(clause, rest, framed);
  if (ruled_out.empty()) ruled_out = avoided_on_advice(clause, rest, before);
  if (ruled_out.empty()) ruled_out = ruled_out_without_the_verb(clause, before);
  for (std::string& food : ruled_out)
    if (is_known_food(food) || food_group_named_by(allergen_stem(food)) || is_not_eaten(food))
      substances.push_back(std::move(food));
  std::ranges::move(kept_free_of(clause), std::back_inserter(substances));
  return substances;
}

/// Short words name a group only as its member itself ("Ei"), never by their ending ("bei").
constexpr std::size_t kShortestFoodByEnding = 5;

bool names_a_food_group(std::string_view word) {
  if (is(word, "allergy.harmless_compound")) return false;
  if (char_count(word) >= kShortestFoodByEnding) return food_group_named_by(allergen_stem(word)) != nullptr;
  // "Eier" names "Ei", but "mal" is no "Malz" and "ein" no "Ei".
  const std::optional<std::string> member = food_member_named_by(word);
  if (!member) return false;
  const std::string key = food_key(word);
  const std::string member_key = food_key(*member);
  return key == member_key || key == member_key + "er";
}

/// "mir bekommt Soja nich", "Weizen geht bei meinem Mann nicht", "dass mir Milch nicht gut tut", "Senf verträgt mein
/// Mann nicht mehr": a verb of not tolerating with its negation, in whatever order and with whatever stands between.
bool refuses_by_its_verb(std::string_view clause) {
  const std::vector<std::string_view> words = words_of(clause);
  const auto has = [&words](std::string_view cue) {
    return std::ranges::any_of(words, [cue](std::string_view word) { return is(word, cue); });
  };
  const auto verb =
      std::ranges::find_if(words, [](std::string_view word) { return is(word, "allergy.refusing_verb"); });
  if (verb == words.end() || !has("allergy.intolerance_negation_behind") ||
      Message(clause).mentions("allergy.refusing_unless"))
    return false;
  return !is(*verb, "allergy.refusing_needs_good") || has("allergy.refusing_good");
}

/// The part of a sentence that tells of a reaction: "Wenn ich Garnelen esse, kriege ich Ausschlag" up to the clause
/// that names it, so that "…, ist Paella okay?" behind it is a question of its own. Empty where a question asks about
/// a reaction and where there is none.
std::string_view reaction_part(std::string_view sentence) {
  const std::vector<std::string_view> clauses = split_words(sentence, ends_clause);
  for (std::size_t at = 0; at < clauses.size(); ++at) {
    const Message said(clauses[at]);
    if (!(said.mentions("allergy.reaction") || refuses_by_its_verb(clauses[at])) ||
        said.mentions("allergy.reaction_question"))
      continue;
    if (at + 1 == clauses.size() && trim_end(sentence).ends_with('?')) return {};
    return sentence.substr(0, clauses[at].data() + clauses[at].size() - sentence.data());
  }
  return {};
}

}  // namespace

namespace {

/// "dein Sohn" for "mein Sohn" at `at`; nothing where the words there name no relative of the speaker.
std::optional<std::string> holder_at(Words words, std::size_t at) {
  static constexpr std::pair<std::string_view, std::string_view> kPossessives[] = {
      {"mein", "dein"},  {"meine", "deine"}, {"meinem", "dein"},  {"meiner", "deine"}, {"meinen", "dein"},
      {"unser", "euer"}, {"unsere", "eure"}, {"unserem", "euer"}, {"unserer", "eure"}, {"unseren", "euer"}};
  if (at + 1 >= words.size() || !is(words[at + 1], "allergy.relative")) return std::nullopt;
  std::string possessive = to_lower(words[at]);
  // "mei Bua", "mei Madl": the possessive of dialect has no ending, and the relative says which it stands for.
  if (possessive == "mei") possessive = is(words[at + 1], "allergy.female_relative") ? "meine" : "mein";
  for (const auto& [said, told] : kPossessives)
    if (possessive == said) {
      const std::string_view noun = words[at + 1];
      const std::string_view first = first_chars(noun, 1);
      return fmt::format("{} {}{}", told, to_upper(first), noun.substr(first.size()));
    }
  return std::nullopt;
}

/// Whether `word` names the food or condition `food`: "Eiallergie" names "Ei", "Zöliakie" names "Gluten".
bool names_stated_food(std::string_view word, std::string_view food) {
  // "eine" in "und meine Tochter eine Eiallergie" is no egg.
  if (is(word, "allergy.article") || is(word, "allergy.indefinite_article")) return false;
  if (const auto substance = substance_of_condition(word); substance && food_key(*substance) == food_key(food))
    return true;
  return food_key(word).starts_with(food_key(food));
}

/// "Erdnuss- und Sesamallergie" as "Erdnussallergie und Sesamallergie", and so for intolerances.
std::string with_truncations_completed(std::string_view message) {
  static constexpr std::array kHeads{"allergien",         "allergie",           "allergiker",
                                     "unverträglichkeit", "unvertraeglichkeit", "intoleranz",
                                     "intolerant",        "sensitivität",       "empfindlichkeit"};
  const std::vector<std::string_view> words = words_of(message);
  std::string completed;
  std::size_t copied = 0;
  for (std::size_t at = 0; at < words.size(); ++at) {
    const std::size_t end = words[at].data() + words[at].size() - message.data();
    if (end + 1 >= message.size() || message[end] != '-') continue;
    if (std::size_t behind = end + 1; is_alphanumeric(next_char(message, behind))) continue;
    for (std::size_t next = at + 1; next < words.size() && next <= at + 6; ++next) {
      const std::string lower = to_lower(words[next]);
      const auto head = std::ranges::find_if(kHeads, [&lower](std::string_view ending) {
        return lower.size() > ending.size() && lower.ends_with(ending);
      });
      if (head == kHeads.end()) continue;
      completed.append(message.substr(copied, end - copied)).append(*head);
      copied = end + 1;
      break;
    }
  }
  return completed.append(message.substr(copied));
}

}  // namespace

namespace {

std::string capitalised(std::string_view word) {
  const std::string_view first = first_chars(word, 1);
  return to_upper(first) + std::string(word.substr(first.size()));
}

/// Whether `word` can be somebody's first name: "Lena", "Quendo"; no pronoun, relative, food, condition or filler.
bool may_be_a_name(std::string_view word) {
  static constexpr std::array kOtherWords{"allergy.subject",    "allergy.speaker", "allergy.relative",
                                          "allergy.article",    "allergy.no_noun", "allergy.finite_verb",
                                          "allergy.connective", "allergy.doubt",   "allergy.not_a_name"};
  return char_count(word) >= 2 && std::ranges::all_of(to_chars(word), is_alphabetic) &&
         std::ranges::none_of(kOtherWords, [word](std::string_view cue) { return is(word, cue); }) &&
         !names_a_food(word) && !ends_with_allergy(word) && !substance_of_condition(word);
}

/// Who the message tells of at `at`, and in how many words: "dein Sohn" for "mein Sohn"; at its start, where a verb of
/// the third person follows, "Lena" for "lena hat …", "Oma Gerda" for "Oma Gerda ist …", "die Nachbarin" for "die
/// Nachbarin hat …".
/// Whether the word at `at` opens the message or a clause of it: "der Kinderarzt meint, der Kleine soll …".
bool opens_a_clause(Words words, std::size_t at) {
  if (at == 0) return true;
  const char* end = words[at - 1].data() + words[at - 1].size();
  return std::string_view(end, static_cast<std::size_t>(words[at].data() - end)).find_first_of(",;:") !=
         std::string_view::npos;
}

std::optional<std::pair<std::string, std::size_t>> person_at(Words words, std::size_t at) {
  if (auto holder = holder_at(words, at)) return std::pair(std::move(*holder), 2);
  if (!opens_a_clause(words, at)) return std::nullopt;
  words = words.subspan(at);
  // "der Große (5) hat …": the age behind the person stands between them and their verb.
  const auto is_age = [](std::string_view word) { return std::ranges::all_of(word, is_ascii_digit); };
  const auto verb_at = [&](std::size_t index) {
    if (index < words.size() && is_age(words[index])) ++index;
    return index < words.size() && is(words[index], "allergy.third_person_verb");
  };
  if (verb_at(1) && may_be_a_name(words[0])) return std::pair(capitalised(words[0]), 1);
  if (verb_at(2) && is(words[0], "allergy.relative") && may_be_a_name(words[1]))
    return std::pair(fmt::format("{} {}", capitalised(words[0]), capitalised(words[1])), 2);
  if (verb_at(2) && is(words[0], "allergy.article") && is(words[1], "allergy.relative"))
    return std::pair(fmt::format("{} {}", to_lower(words[0]), capitalised(words[1])), 2);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> allergy_holder(std::string_view message) {
  const std::vector<std::string_view> words = words_of(message);
  for (std::size_t at = 0; at + 1 < words.size(); ++at)
    if (auto person = person_at(words, at)) return std::move(person->first);
  return std::nullopt;
}

std::optional<std::string> allergy_holder_of(std::string_view message, std::string_view food) {
  const std::vector<std::string_view> words = words_of(message);
  std::optional<std::string> holder;
  bool speaker_said_own = false;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (names_stated_food(words[at], food)) return holder || speaker_said_own ? holder : allergy_holder(message);
    if (auto person = person_at(words, at)) {
      holder = std::move(person->first);
      at += person->second - 1;
    } else if (is(words[at], "allergy.speaker")) {
      holder.reset();
      speaker_said_own = true;
    }
  }
  return holder ? holder : allergy_holder(message);
}

std::vector<std::optional<std::string>> allergy_holders_of(std::string_view message, std::string_view food) {
  const std::vector<std::string_view> words = words_of(message);
  const auto is_and = [](std::string_view word) { return to_lower(word) == "und"; };
  std::optional<std::string> joined;
  for (std::size_t at = 0; at < words.size() && !names_stated_food(words[at], food); ++at) {
    const auto person = person_at(words, at);
    if (!person) continue;
    const std::size_t behind = at + person->second;
    const bool speaker_behind =
        behind + 1 < words.size() && is_and(words[behind]) && is(words[behind + 1], "allergy.speaker");
    const bool speaker_before = at >= 2 && is_and(words[at - 1]) && is(words[at - 2], "allergy.speaker");
    joined = speaker_behind || speaker_before ? std::optional(person->first) : std::nullopt;
    at = behind + (speaker_behind ? 1 : 0) - 1;
  }
  if (joined) return {std::nullopt, joined};
  return {allergy_holder_of(message, food)};
}

namespace {

/// A lead of this many words at most says whom what follows its colon is for: "kurz zu mir:", "für meine Tochter:".
constexpr std::size_t kWordsOfAFramingLead = 5;

/// The size of the words before the colon of "also bei mir: kein Gluten, keine Nüsse" or "für meine Tochter: keine
/// Erdnüsse", which say that the refusals behind it are somebody's rules; 0 where the sentence has no such lead.
std::size_t framing_lead_size(std::string_view sentence) {
  const std::size_t colon = sentence.find(':');
  if (colon == std::string_view::npos) return 0;
  const std::string_view lead = sentence.substr(0, colon);
  const std::vector<std::string_view> words = words_of(lead);
  if (words.empty() || words.size() > kWordsOfAFramingLead) return 0;
  return Message(lead).mentions("allergy.rule_frame") || allergy_holder(lead) ? colon : 0;
}

/// "Meinst du, mein Sohn hat eine Eiallergie?": a sentence that asks for an opinion states nothing in any clause.
bool asks_for_an_opinion(std::string_view sentence) { return Message(sentence).mentions("allergy.opinion_question"); }

}  // namespace

std::vector<FoodReaction> stated_reactions(std::string_view message) {
  std::vector<FoodReaction> reactions;
  for (const std::string_view sentence : sentences_of(message) | std::views::filter(std::not_fn(asks_for_an_opinion))) {
    const std::string_view told = reaction_part(sentence);
    if (told.empty()) continue;
    const bool is_severe = Message(told).mentions("allergy.severe_reaction");
    const std::vector<std::string_view> words = words_of(told);
    for (std::size_t at = 0; at < words.size(); ++at)
      if (is_reacted_to(words, at) && !means_no_food_in(words[at], told))
        reactions.push_back({std::string(words[at]), is_severe});
  }
  return reactions;
}

Texts stated_intolerances(std::string_view typed) {
  const std::string message = with_truncations_completed(typed);
  Texts substances;
  for (const std::string_view sentence : sentences_of(message) | std::views::filter(std::not_fn(asks_for_an_opinion))) {
    const std::size_t frame_end = framing_lead_size(sentence);
    // "keinen Fisch wegen Allergie bitte merken", "keine Nüsse, bitte merken": what the user asks to be remembered is
    // their rule.
    const bool to_remember = Message(sentence).mentions("allergy.remember_command");
    for (const std::string_view clause : clauses_of_statement(sentence)) {
      const std::size_t start = clause.data() - sentence.data();
      std::ranges::move(
          intolerances_of_clause(clause, sentence.substr(start), to_remember || (frame_end > 0 && start > frame_end),
                                 sentence.substr(0, start)),
          std::back_inserter(substances));
    }
  }
  return substances;
}

namespace {

/// The cause that a clause names as "das sind die Sulfite" or "liegt es am Histamin": what follows the pronoun and
/// its verb, in either order.
Texts cause_named_in(std::string_view clause) {
  const std::vector<std::string_view> words = words_of(clause);
  if (std::ranges::any_of(words, [](std::string_view word) { return is(word, "allergy.negation"); })) return {};
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    const bool pronoun_first = is(words[at], "allergy.cause_pronoun") && is(words[at + 1], "allergy.cause_verb");
    const bool verb_first = is(words[at], "allergy.cause_verb") && is(words[at + 1], "allergy.cause_pronoun");
    if (!pronoun_first && !verb_first) continue;
    std::size_t next = at + 2;
    while (next < words.size() && is(words[next], "allergy.cause_link")) ++next;
    if (next == words.size()) return {};
    Texts causes;
    for (std::string& noun : enumerated_nouns(clause.substr(words[next].data() - clause.data())))
      if (food_member_named_by(allergen_stem(noun)) || substance_of_condition(noun)) causes.push_back(std::move(noun));
    return causes;
  }
  return {};
}

}  // namespace

Texts causes_found(std::string_view message) {
  Texts causes;
  for (const std::string_view sentence : sentences_of(message)) {
    if (sentence.contains('?') || !Message(sentence).mentions("allergy.medical_source")) continue;
    for (const std::string_view clause : split_words(sentence, ends_clause))
      std::ranges::move(cause_named_in(clause), std::back_inserter(causes));
  }
  return causes;
}

bool states_a_food_rule(std::string_view message) {
  return !stated_allergens(message).empty() || !stated_intolerances(message).empty() ||
         !stated_reactions(message).empty() || !causes_found(message).empty();
}

std::string without_food_rules(std::string_view message) {
  std::string kept(message);
  for (const std::string_view sentence : sentences_of(message))
    for (const std::string_view clause : split_words(sentence, ends_clause))
      if (states_a_food_rule(clause))
        kept.replace(static_cast<std::size_t>(clause.data() - message.data()), clause.size(), clause.size(), ' ');
  return kept;
}

Texts food_groups_named_in(std::string_view text) {
  Texts named;
  for (const std::string_view word : words_of(text))
    if (names_a_food_group(word) || substance_of_condition(word)) named.emplace_back(word);
  return named;
}

std::optional<AllergenMention> allergen_asked_for(std::string_view text, std::string_view rule_id) {
  if (!rule_id.starts_with(kRulePrefix)) return std::nullopt;
  const std::string stem = stem_of_rule(rule_id);
  for (std::string_view sentence : sentences_of(text)) {
    // The words that tell of a reaction to a food ask for nothing; a question behind them does.
    if (const std::string_view told = reaction_part(sentence); !told.empty()) {
      for (const std::string_view clause : split_words(told, ends_clause))
        if (auto mention = asked_for(clause, stem, true)) return mention;
      sentence.remove_prefix(told.size());
    }
    std::string_view previous;
    for (const std::string_view clause : split_words(sentence, ends_clause)) {
      // "das vertrag ich nicht: Sellerie", "meine Allergien: Soja": what stands behind the colon is ruled out, unless
      // the words before it named the allergen themselves and a question follows ("Soja-Allergie: was ist mit Miso?").
      const bool listed_as_ruled_out = !previous.empty() && Message(previous).mentions("allergy.warning_ahead") &&
                                       trim_end(sentence.substr(0, clause.data() - sentence.data())).ends_with(':') &&
                                       !clause.contains('?') &&
                                       std::ranges::none_of(words_of(previous), [](std::string_view word) {
                                         return names_its_allergen(word) || names_a_food_group(word);
                                       });
      previous = clause;
      if (listed_as_ruled_out) continue;
      if (auto mention = asked_for(clause, stem)) return mention;
    }
  }
  return std::nullopt;
}

std::string allergen_of_rule(std::string_view rule_id) {
  if (rule_id.starts_with(kRulePrefix))
    if (auto food = food_named_by(stem_of_rule(rule_id))) return std::move(*food);
  std::string name = stem_of_rule(rule_id);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

Texts stated_allergens(std::string_view typed) {
  const std::string message = with_truncations_completed(typed);
  Texts allergens;
  for (const std::string_view sentence : sentences_of(message) | std::views::filter(std::not_fn(asks_for_an_opinion))) {
    std::string_view previous;
    for (const std::string_view clause : clauses_of_statement(sentence)) {
      const std::size_t start = clause.data() - sentence.data();
      // "Merk dir: Allergie gegen Soja" states it in the words before the colon.
      const bool after_colon = trim_end(sentence.substr(0, start)).ends_with(':');
      std::ranges::move(allergens_of_clause(clause, sentence.substr(start), after_colon ? previous : ""),
                        std::back_inserter(allergens));
      previous = clause;
    }
  }
  return allergens;
}

std::optional<std::string> holder_in_rule_text(std::string_view constraint_text) {
  const std::size_t end = constraint_text.find("):");
  if (end == std::string_view::npos) return std::nullopt;
  const std::size_t start = constraint_text.rfind(" (", end);
  if (start == std::string_view::npos) return std::nullopt;
  return std::string(constraint_text.substr(start + 2, end - start - 2));
}

std::string_view rule_in_short(std::string_view constraint_text) {
  return constraint_text.substr(0, constraint_text.find(": "));
}

std::string allergy_rule_id(std::string_view allergen, const std::optional<std::string>& holder) {
  std::string id = std::string(kRulePrefix) + to_upper(allergen_stem(allergen));
  if (holder) id += kHolderMark + replace_all(to_upper(*holder), " ", "_");
  return id;
}

std::optional<std::string> without_allergen(std::string_view draft, std::string_view rule_id) {
  if (!rule_id.starts_with(kRulePrefix)) return std::nullopt;
  const std::string stem = stem_of_rule(rule_id);
  std::string kept;
  bool removed = false;
  for (const std::string_view sentence : sentences_of(draft)) {
    const auto offends = [&stem](std::string_view clause) { return recommends(clause, stem); };
    if (std::ranges::none_of(split_words(sentence, ends_clause), offends)) {
      kept += sentence;
      continue;
    }
    removed = true;
    if (sentence.ends_with('\n') && !kept.empty() && !kept.ends_with('\n')) kept += '\n';
  }
  return removed ? std::optional<std::string>(trim(kept)) : std::nullopt;
}

}  // namespace oxel
