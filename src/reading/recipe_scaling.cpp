/*
 * Turns a typed message into recipe amounts, values that stay unscaled, and an exact fraction to
 * multiply the amounts by. A pass over the numbers sorts them by their neighbouring words into
 * shares, counts, amounts and kept values. A second stage then derives the factor from the counts,
 * the factor words and a share. The amounts are returned as typed, with the factor beside them.
 * The word lists come from a JSON asset held for the life of the process, and a message that fits
 * no single pattern gives nothing.
 */
#include "reading/recipe_scaling.h"

#include <algorithm>
#include <tuple>

#include "reading/amounts.h"
#include "reading/group_size.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct RecipeLexicon {
  std::string comment;
  Texts servings;
  // Pairs of the folded word as looked up in the message and the unit as a reply shows it; `kept`
  // has the same layout.
  std::vector<std::pair<std::string, std::string>> amounts;
  std::vector<std::pair<std::string, std::string>> kept;
  // The beginning of a factor word, then numerator and denominator. It is matched as a prefix, so
  // inflected forms count too.
  std::vector<std::tuple<std::string, int, int>> factors;
  Texts recipe;
  Texts per;
  Texts fillers;
  Texts instead;
  Texts count_before;
  // Keyed by the shown unit, the second half of an `amounts` pair, and not by the word typed.
  std::vector<std::pair<std::string, std::string>> one;
};
BOOST_DESCRIBE_STRUCT(RecipeLexicon, (),
                      (comment, servings, amounts, kept, factors, recipe, per, fillers, instead, count_before, one))

const RecipeLexicon& recipe_lexicon() {
  static const RecipeLexicon lexicon = read_asset<RecipeLexicon>("reading/recipe_words.json");
  return lexicon;
}

// The pointer leads into `table` itself, so it holds as long as the table does; the lexicon's
// tables are static. Null means that the word is not listed.
const std::string* shown_of(std::string_view word, const std::vector<std::pair<std::string, std::string>>& table) {
  const auto found = std::ranges::find_if(table, [&](const auto& entry) { return entry.first == word; });
  return found == table.end() ? nullptr : &found->second;
}

/// The first token behind `span`, or the end.
std::size_t token_after(const std::vector<Word>& tokens, const TextSpan& span) {
  std::size_t index = 0;
  while (index < tokens.size() && tokens[index].span.begin < span.end) ++index;
  return index;
}

/// The last token before `span`, or the end.
std::size_t token_before(const std::vector<Word>& tokens, const TextSpan& span) {
  // The size of `tokens` stands for "none", so callers must compare before they index.
  std::size_t found = tokens.size();
  for (std::size_t index = 0; index < tokens.size() && tokens[index].span.end <= span.begin; ++index) found = index;
  return found;
}

// A number of people, portions or pieces. `word` is the noun as typed and is empty for a bare
// number or a group; `span` takes in the noun where there is one.
struct Count {
  TextSpan span;
  Fraction value;
  std::string word;
  /// "rezept für 4", "das rezept ist für 2 portionen": the count the recipe is written for.
  bool is_recipe_count = false;
};

// Looks back over at most four tokens, starting at `before`. A word with the stem "rezept" counts
// in all four, an `instead` word only in the nearest two. In "das rezept ist für 4" the walk
// passes "für" and "ist" and stops at "rezept".
bool names_recipe_before(const std::vector<Word>& tokens, std::size_t before) {
  const RecipeLexicon& lexicon = recipe_lexicon();
  for (std::size_t back = 0; back < 4 && before < tokens.size(); ++back, --before) {
    if (begins_with_stem(tokens[before].folded, "rezept")) return true;
    if (back < 2 && is_one_of(tokens[before].folded, lexicon.instead)) return true;
    if (before == 0) break;
  }
  return false;
}

/// "ich brauch das doppelte: 200 g butter, 150 g zucker" scales a recipe; "ein drittel von 7,5 kg" takes a share of
/// one amount.
bool scales_all(const std::vector<Word>& tokens, std::size_t amounts) {
  const RecipeLexicon& lexicon = recipe_lexicon();
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
    if (is_one_of(tokens[index + 1].folded, {"von", "vom", "davon"})) {
      const std::string_view word = tokens[index].folded;
      if (std::ranges::any_of(lexicon.factors, [&](const auto& entry) { return word.starts_with(std::get<0>(entry)); }))
        return false;
    }
  return amounts >= 2 || std::ranges::any_of(tokens, [&](const Word& token) {
           return std::ranges::any_of(lexicon.recipe,
                                      [&](const std::string& stem) { return token.folded.starts_with(stem); });
         });
}

}  // namespace

std::optional<RecipeQuestion> recipe_question_in(std::string_view message) {
  const RecipeLexicon& lexicon = recipe_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  // One price word anywhere turns the whole message down.
  for (const Word& token : tokens)
    if (token.folded == "€" || is_one_of(token.folded, {"euro", "eur", "cent", "kostet", "kosten", "preis"}))
      return std::nullopt;
  RecipeQuestion question;
  std::vector<Count> counts;
  std::optional<Fraction> shared_factor;
  const std::vector<GroupWord> groups = group_words_in(message);
  for (const NumberPart& number : numbers_in(message)) {
    // "zu fünft" is read as a group below.
    if (std::ranges::any_of(groups, [&](const GroupWord& group) { return group.span.overlaps(number.span); })) continue;
    const auto value = amount_of(number);
    if (!value) return std::nullopt;
    const std::size_t next = token_after(tokens, number.span);
    const std::size_t before = token_before(tokens, number.span);
    const std::string_view word = next < tokens.size() ? std::string_view(tokens[next].folded) : "";
    const std::string_view previous = before < tokens.size() ? std::string_view(tokens[before].folded) : "";
    const TextSpan with_word = next < tokens.size() ? TextSpan{number.span.begin, tokens[next].span.end} : number.span;
    const bool after_for = is_one_of(previous, lexicon.count_before);
    // "500 g für 2,49": a count of people or pieces is whole, so a broken number after "für" is a price.
    if (after_for && !value->is_whole() && !(number.spelled && number.spelled->is_share)) return std::nullopt;
    // "die hälfte", "ein drittel": a share in words scales the recipe.
    if (number.spelled && number.spelled->is_share) {
      // Tested ahead of the units, so a share in words becomes the factor even where a unit
      // follows it. With several shares the last one holds.
      shared_factor = *value;
      question.reading.use(number.span);
    } else if (is_one_of(word, lexicon.servings) && (after_for || !shown_of(word, lexicon.amounts))) {
      // A word listed both as a serving and as an amount gets here only behind a `count_before`
      // word; otherwise it is read as an amount.
      counts.push_back(
          {with_word, *value, std::string(tokens[next].span.in(message)), names_recipe_before(tokens, before)});
    } else if (const std::string* unit = shown_of(word, lexicon.amounts)) {
      const std::string* one = shown_of(*unit, lexicon.one);
      RecipeAmount amount{*value, *unit, one ? *one : *unit, {}};
      TextSpan used = with_word;
      if (next + 1 < tokens.size()) {
        const Word& name = tokens[next + 1];
        // A digit in front means the next number, and a single byte is a sign such as a comma;
        // neither can name an ingredient.
        const bool is_word = !name.folded.empty() && !is_ascii_digit(static_cast<unsigned char>(name.folded.front())) &&
                             name.folded.size() > 1;
        if (is_word && !is_one_of(name.folded, lexicon.fillers) && !is_one_of(name.folded, lexicon.servings) &&
            !is_one_of(name.folded, lexicon.recipe) && !shown_of(name.folded, lexicon.kept) && name.folded != "fuer") {
          amount.name = std::string(name.span.in(message));
          used.end = name.span.end;
        }
      }
      question.amounts.push_back(std::move(amount));
      question.reading.use(used);
    } else if (word == "°" || shown_of(word, lexicon.kept)) {
      const std::string unit = word == "°" ? "°C" : *shown_of(word, lexicon.kept);
      std::size_t end = next;
      // "°" and "c" can be two tokens; both go into the span, so that "180 °C" is marked as a
      // whole.
      if (word == "°" && end + 1 < tokens.size() && tokens[end + 1].folded == "c") ++end;
      question.kept.push_back(german_amount(*value) + " " + unit);
      question.reading.use({number.span.begin, tokens[end].span.end});
    } else if (after_for) {
      // A bare number counts only behind such a word. A number that fits no branch is left
      // unmarked, so `unread_parts` can still report it.
      counts.push_back({number.span, *value, "", names_recipe_before(tokens, before)});
    }
  }
  for (const GroupWord& group : groups) counts.push_back({group.span, *Fraction::of(group.people, 1), "", false});
  // Groups were appended behind the numbers. The choice of `from` and `to` below relies on message
  // order.
  std::ranges::sort(counts, [](const Count& a, const Count& b) { return a.span.begin < b.span.begin; });
  if (question.amounts.empty()) return std::nullopt;

  std::optional<std::tuple<std::string, int, int>> factor;
  for (const Word& token : tokens)
    for (const auto& entry : lexicon.factors)
      if (token.folded.starts_with(std::get<0>(entry))) factor = entry;
  // A share in words replaces a factor word found above, where the last match in the message
  // holds.
  if (shared_factor)
    factor = {"", static_cast<int>(shared_factor->numerator()), static_cast<int>(shared_factor->denominator())};
  bool per_one = false;
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
    if (is_one_of(tokens[index].folded, lexicon.per) && is_one_of(tokens[index + 1].folded, lexicon.servings))
      per_one = true;

  const auto count_text = [](const Count& count) {
    return count.word.empty() ? german_amount(count.value) : german_amount(count.value) + " " + count.word;
  };
  if (counts.size() == 2) {
    // The first count is the recipe's unless only the second is marked so. "für 6 personen, das
    // rezept ist für 4" gives from 4, to 6 and the factor 3/2, which makes 300 g of 200 g.
    const bool second_is_recipe = counts[1].is_recipe_count && !counts[0].is_recipe_count;
    const Count& from = second_is_recipe ? counts[1] : counts[0];
    const Count& to = second_is_recipe ? counts[0] : counts[1];
    const auto ratio = to.value / from.value;
    if (!ratio) return std::nullopt;
    question.factor = *ratio;
    // A bare target borrows the recipe's noun: "für 4 personen" and "für 6" read "für 4 personen →
    // für 6 personen".
    question.scaling =
        "für " + count_text(from) + " → für " +
        (to.word.empty() && !from.word.empty() ? german_amount(to.value) + " " + from.word : count_text(to));
  } else if (counts.size() == 1 && (factor || per_one)) {
    // A factor goes before "pro portion", and the count then only appears in the text. Without
    // one, 4 portions give 1/4, so 800 g become 200 g each.
    const auto ratio =
        factor ? Fraction::of(std::get<1>(*factor), std::get<2>(*factor)) : *Fraction::of(1, 1) / counts.front().value;
    if (!ratio) return std::nullopt;
    question.factor = *ratio;
    question.scaling = factor ? "für " + count_text(counts.front()) + " → " + german_amount(*ratio) + "-fach"
                              : "für " + count_text(counts.front()) + " → für 1";
  } else if (counts.empty() && factor && scales_all(tokens, question.amounts.size())) {
    question.factor = *Fraction::of(std::get<1>(*factor), std::get<2>(*factor));
    question.scaling = german_amount(question.factor) + "-fach";
  } else {
    // Reached with three or more counts, with one count but neither factor nor "per", or with no
    // count where no factor applies to the whole recipe.
    return std::nullopt;
  }
  // "250 ml sahne für 4 personen, wie viel für 10" is a rule of three, which shows its sum.
  if (question.amounts.size() == 1 && question.kept.empty() && counts.size() == 2 && groups.empty())
    return std::nullopt;
  for (const Count& count : counts) question.reading.use(count.span);
  return question;
}

}  // namespace oxel
