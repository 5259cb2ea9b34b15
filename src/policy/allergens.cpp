#include "policy/allergens.h"

#include <span>

#include "policy/message.h"
#include "reading/foods.h"

namespace oxel {
namespace {

using Words = std::span<const std::string_view>;

constexpr std::string_view kRulePrefix = "ALLERGY_";
/// Shorter stems occur by chance inside other words.
constexpr std::size_t kShortestCompoundPart = 4;

bool is(std::string_view word, std::string_view cue) { return Message(word).mentions(cue); }

bool ends_clause(char32_t character) { return std::u32string_view(U",;:–(").contains(character); }

std::string without_umlauts(std::string_view word) {
  std::string plain = to_lower(word);
  for (const auto& [umlaut, letters] : {std::pair("ä", "a"), {"ö", "o"}, {"ü", "u"}, {"ß", "ss"}})
    plain = replace_all(plain, umlaut, letters);
  return plain;
}

std::string allergen_stem(std::string_view word) {
  const std::string plain = without_umlauts(word);
  if (plain == "eier") return "ei";
  if (plain.ends_with("ie")) return plain;
  for (const std::string_view ending : {"en", "e", "n"})
    if (plain.ends_with(ending) && plain.size() >= kShortestCompoundPart + ending.size())
      return plain.substr(0, plain.size() - ending.size());
  return plain;
}

/// The nouns of "rohe Äpfel, Sellerie und Soja", up to where the enumeration ends.
Texts enumerated_nouns(std::string_view text) {
  Texts nouns;
  for (const std::string_view item : split_words(text, ends_clause)) {
    const std::vector<std::string_view> words = words_of(item);
    bool expects_noun = true;
    for (std::size_t at = 0; at < words.size(); ++at) {
      const auto is_capitalised = [&](std::size_t index) { return is_uppercase(to_chars(words[index]).front()); };
      if (is(words[at], "allergy.connective")) {
        expects_noun = true;
      } else if (is(words[at], "allergy.article")) {
        continue;
      } else if (!expects_noun || is(words[at], "allergy.no_noun")) {
        return nouns;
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
  constexpr std::string_view kEnding = "allergie";
  if (!to_lower(words[at]).ends_with(kEnding)) return std::nullopt;
  if (words[at].size() > kEnding.size()) return std::string(words[at].substr(0, words[at].size() - kEnding.size()));
  if (at == 0 || is(words[at - 1], "allergy.article") || is(words[at - 1], "allergy.no_noun")) return std::nullopt;
  return std::string(words[at - 1]);
}

/// `rest` runs from the start of `clause` to the end of its sentence, since an enumeration goes on behind commas and
/// colons.
Texts allergens_of_clause(std::string_view clause, std::string_view rest, std::string_view lead) {
  const Message statement(fmt::format("{} {}", lead, clause));
  const std::vector<std::string_view> words = words_of(clause);
  // "Fischallergie" alone, as people answer a form.
  const bool names_only_the_allergy = words.size() == 1 && to_lower(words[0]).ends_with("allergie") && lead.empty();
  if (!names_only_the_allergy &&
      (!statement.mentions("allergy.statement") || statement.mentions("allergy.denial_or_question") ||
       Message(clause).mentions("allergy.denial_or_question")))
    return {};
  Texts allergens;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (const auto allergen = allergen_of_compound(words, at)) allergens.push_back(*allergen);
    if (allergens.empty() && is(words[at], "allergy.preposition"))
      return enumerated_nouns(rest.substr(words[at].data() + words[at].size() - rest.data()));
  }
  // "Meine Allergien: Soja und Sellerie" lists them behind the colon.
  if (const std::string_view behind = rest.substr(clause.size()); allergens.empty() && behind.starts_with(':'))
    return enumerated_nouns(behind.substr(1));
  return allergens;
}

bool names_itself(std::string_view plain, std::string_view stem) {
  if (stem.size() >= kShortestCompoundPart) return plain.contains(stem);
  return plain == stem || plain.starts_with(std::string(stem) + "er");
}

/// A rule against one allergen holds for its whole food group: after "Garnelen" also "Scampi" and "Paella", after
/// "Zöliakie" also "Dinkelbrot". "Hafermilch" holds "milch" but no milk.
std::optional<AllergenKinship> kinship(std::string_view word, std::string_view stem) {
  const std::string plain = food_key(word);
  const FoodGroup* group = food_group_named_by(stem);
  if (group != nullptr && contains_any(plain, group->except)) return std::nullopt;
  if (names_itself(plain, stem)) return AllergenKinship::Itself;
  if (group != nullptr && food_holds(*group, word)) return AllergenKinship::Kin;
  return std::nullopt;
}

/// The word of `clause` that names the allergen, other than to leave it out; the allergen itself before a food that
/// may hold it ("Sushi mit Sojasauce" names soy in "Sojasauce").
std::optional<AllergenMention> asked_for(std::string_view clause, std::string_view stem) {
  const std::vector<std::string_view> words = words_of(clause);
  std::optional<AllergenMention> kin;
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (is(words[at], "allergy.warning_ahead")) break;
    const auto found = kinship(words[at], stem);
    if (!found || is(words[at], "allergy.harmless_compound")) continue;
    if (at + 1 < words.size() && is(words[at + 1], "allergy.harmless_compound")) continue;
    if (is(clause, "allergy.warning_behind")) return std::nullopt;
    if (*found == AllergenKinship::Itself) return AllergenMention{std::string(words[at]), *found};
    if (!kin) kin = AllergenMention{std::string(words[at]), *found};
  }
  return kin;
}

bool recommends(std::string_view clause, std::string_view stem) { return asked_for(clause, stem).has_value(); }

/// The foods that a clause of the kind "vertrage keine Nüsse", "Sulfite vertrag ich nicht", "ich darf kein Gluten" or
/// "ich reagiere auf Sellerie" rules out; `rest` as for `allergens_of_clause`.
Texts ruled_out_foods(std::string_view clause, std::string_view rest) {
  const std::vector<std::string_view> words = words_of(clause);
  for (std::size_t at = 0; at < words.size(); ++at) {
    if (!is(words[at], "allergy.intolerance_verb")) continue;
    std::size_t next = at + 1;
    while (next < words.size() && is(words[next], "allergy.intolerance_filler")) ++next;
    if (next == words.size()) return {};
    const std::string_view behind_verb = rest.substr(words[next].data() + words[next].size() - rest.data());
    if (is(words[next], "allergy.intolerance_negation") || is(words[next], "allergy.preposition"))
      return enumerated_nouns(behind_verb);
    // "Sulfite vertrag ich nicht" names them before the verb.
    if (is(words[next], "allergy.intolerance_negation_behind") && at > 0)
      return enumerated_nouns(clause.substr(0, words[at].data() - clause.data()));
    return {};
  }
  return {};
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

/// What a clause says somebody does not tolerate: a condition ("Zöliakie" is gluten) or a food ruled out.
Texts intolerances_of_clause(std::string_view clause, std::string_view rest) {
  const Message said(clause);
  if (said.mentions("allergy.intolerance_question")) return {};
  Texts substances;
  for (const std::string_view word : words_of(clause))
    if (auto substance = substance_of_condition(word); substance && !said.mentions("allergy.denial_or_question"))
      substances.push_back(std::move(*substance));
  for (std::string& food : ruled_out_foods(clause, rest))
    if (is_known_food(food) || food_group_named_by(allergen_stem(food))) substances.push_back(std::move(food));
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

/// "Wenn ich Garnelen esse, kriege ich Ausschlag" tells of a reaction; a question about one tells of none.
bool tells_of_a_reaction(std::string_view sentence) {
  const Message said(sentence);
  return said.mentions("allergy.reaction") && !said.mentions("allergy.reaction_question") &&
         !trim_end(sentence).ends_with('?');
}

}  // namespace

std::optional<std::string> allergy_holder(std::string_view message) {
  static constexpr std::pair<std::string_view, std::string_view> kPossessives[] = {
      {"mein", "dein"},  {"meine", "deine"}, {"meinem", "dein"},  {"meiner", "deine"}, {"meinen", "dein"},
      {"unser", "euer"}, {"unsere", "eure"}, {"unserem", "euer"}, {"unserer", "eure"}, {"unseren", "euer"}};
  const std::vector<std::string_view> words = words_of(message);
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    if (!is(words[at + 1], "allergy.relative")) continue;
    const std::string possessive = to_lower(words[at]);
    for (const auto& [said, told] : kPossessives)
      if (possessive == said) {
        const std::string_view noun = words[at + 1];
        const std::string_view first = first_chars(noun, 1);
        return fmt::format("{} {}{}", told, to_upper(first), noun.substr(first.size()));
      }
  }
  return std::nullopt;
}

std::vector<FoodReaction> stated_reactions(std::string_view message) {
  std::vector<FoodReaction> reactions;
  for (const std::string_view sentence : sentences_of(message)) {
    if (!tells_of_a_reaction(sentence)) continue;
    const bool is_severe = Message(sentence).mentions("allergy.severe_reaction");
    for (const std::string_view word : words_of(sentence))
      if (names_a_food_group(word)) reactions.push_back({std::string(word), is_severe});
  }
  return reactions;
}

Texts stated_intolerances(std::string_view message) {
  Texts substances;
  for (const std::string_view sentence : sentences_of(message))
    for (const std::string_view clause : split_words(sentence, ends_clause))
      std::ranges::move(intolerances_of_clause(clause, sentence.substr(clause.data() - sentence.data())),
                        std::back_inserter(substances));
  return substances;
}

std::optional<AllergenMention> allergen_asked_for(std::string_view text, std::string_view rule_id) {
  if (!rule_id.starts_with(kRulePrefix)) return std::nullopt;
  const std::string stem = to_lower(rule_id.substr(kRulePrefix.size()));
  for (const std::string_view sentence : sentences_of(text)) {
    // The sentence that tells of a reaction to a food asks for nothing.
    if (tells_of_a_reaction(sentence) && std::ranges::any_of(words_of(sentence), names_a_food_group)) continue;
    for (const std::string_view clause : split_words(sentence, ends_clause))
      if (auto mention = asked_for(clause, stem)) return mention;
  }
  return std::nullopt;
}

std::string allergen_of_rule(std::string_view rule_id) {
  if (rule_id.starts_with(kRulePrefix))
    if (auto member = food_member_named_by(rule_id.substr(kRulePrefix.size()))) return std::move(*member);
  std::string name = to_lower(rule_id.substr(std::min(rule_id.size(), kRulePrefix.size())));
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

Texts stated_allergens(std::string_view message) {
  Texts allergens;
  for (const std::string_view sentence : sentences_of(message)) {
    std::string_view previous;
    for (const std::string_view clause : split_words(sentence, ends_clause)) {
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

std::string allergy_rule_id(std::string_view allergen) {
  return std::string(kRulePrefix) + to_upper(allergen_stem(allergen));
}

std::optional<std::string> without_allergen(std::string_view draft, std::string_view rule_id) {
  if (!rule_id.starts_with(kRulePrefix)) return std::nullopt;
  const std::string stem = to_lower(rule_id.substr(kRulePrefix.size()));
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
