/*
 * Reads how many decimal places a message wants a number rounded to, and which words say so. It
 * walks over neighbouring word pairs and takes the first match among a named place, a whole number
 * and a count of places. Words for rounding and fillers are gathered afterwards, so they ask for
 * nothing by themselves. The word lists come from an asset that is loaded once.
 */
#include "reading/rounding.h"

#include <algorithm>
#include <span>

#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct RoundingWords {
  std::string comment;
  Texts to;
  Texts with;
  Texts place_words;
  Texts decimal_place_words;
  std::vector<Texts> after_point;
  Texts whole_words;
  Texts number_words;
  Texts verbs;
  Texts fillers;
  /// "auf Zehntel" is one place, "auf Cent" two, "auf Tausender" minus three.
  std::vector<std::pair<std::string, int>> place_names;
  Texts before_place_names;
  Texts money_words;
};
BOOST_DESCRIBE_STRUCT(RoundingWords, (),
                      (comment, to, with, place_words, decimal_place_words, after_point, whole_words, number_words,
                       verbs, fillers, place_names, before_place_names, money_words))

const RoundingWords& rounding_words() {
  static const RoundingWords words = read_asset<RoundingWords>("reading/rounding_words.json");
  return words;
}

/// The end of "nach dem komma" where it stands at `at`; nothing where it does not.
std::optional<std::size_t> end_of_after_point(const std::vector<Word>& words, std::size_t at) {
  for (const Texts& phrase : rounding_words().after_point) {
    // Without this test the span below would reach past the last word.
    if (at + phrase.size() > words.size()) continue;
    if (std::ranges::equal(phrase, std::span(words).subspan(at, phrase.size()),
                           [](const std::string& text, const Word& word) { return text == word.folded; }))
      return words[at + phrase.size() - 1].span.end;
  }
  return std::nullopt;
}

/// The places that `amount` names: "2", "zwei", "einer".
std::optional<int> places_named(std::string_view amount) {
  if (const auto digits = parse_integer<int>(amount)) return digits;
  const auto spelled = spelled_number(amount);
  // A spelled fraction is no count of places.
  if (spelled && spelled->denominator == 1) return static_cast<int>(spelled->numerator);
  if (is_one_of(amount, {"eine", "einer", "ein"})) return 1;
  return std::nullopt;
}

/// "auf zehntel", "auf den nächsten tausender": the places named behind the "auf" at `to`.
std::optional<RoundingAsked> place_named(const std::vector<Word>& words, std::size_t to) {
  const RoundingWords& lexicon = rounding_words();
  // Leaves room for two words in between: in "auf den nächsten tausender" the name is the third
  // word behind "auf".
  for (std::size_t at = to + 1; at < words.size() && at <= to + 3; ++at) {
    for (const auto& [name, places] : lexicon.place_names)
      if (words[at].folded == name) return RoundingAsked{places, {{words[to].span.begin, words[at].span.end}}};
    // Any other word ends the search, so a place name later in the sentence is not tied to this
    // "auf".
    if (!is_one_of(words[at].folded, lexicon.before_place_names)) break;
  }
  return std::nullopt;
}

}  // namespace

bool is_money_word(std::string_view folded) { return is_one_of(folded, rounding_words().money_words); }

std::optional<RoundingAsked> rounding_asked(std::string_view message) {
  const RoundingWords& lexicon = rounding_words();
  const std::vector<Word> words = words_in(message);
  std::optional<RoundingAsked> found;
  // In "auf 3 stellen" nothing matches while `index` is at "auf"; at the next step the pair is "3"
  // and "stellen", and `after_to` puts "auf" into the span.
  for (std::size_t index = 0; index + 1 < words.size() && !found; ++index) {
    const bool after_to = index > 0 && is_one_of(words[index - 1].folded, lexicon.to);
    const std::size_t begin = after_to ? words[index - 1].span.begin : words[index].span.begin;
    const Word &amount = words[index], &kind = words[index + 1];
    if (is_one_of(amount.folded, lexicon.to)) {
      found = place_named(words, index);
      if (found) continue;
    }
    // "auf" is required here, since "ganze zahl" by itself does not ask for rounding.
    if (after_to && is_one_of(amount.folded, lexicon.whole_words) && is_one_of(kind.folded, lexicon.number_words)) {
      found = RoundingAsked{0, {{begin, kind.span.end}}};
      continue;
    }
    if (!is_one_of(kind.folded, lexicon.place_words)) continue;
    // "mit zwei stellen nach dem komma", "drei nachkommastellen bitte": places asked without "auf".
    const std::optional<std::size_t> after_point = end_of_after_point(words, index + 2);
    // A count such as "3 stellen" needs a sign that decimals are meant: "auf" before it, "nach dem
    // komma" behind it, or a word that itself means decimal places.
    if (!after_to && !after_point && !is_one_of(kind.folded, lexicon.decimal_place_words)) continue;
    const std::optional<int> places = places_named(amount.folded);
    const bool after_with = index > 0 && is_one_of(words[index - 1].folded, lexicon.with);
    // A count outside 0 to 12 is passed over and the search goes on. Negative places can come just
    // from the place names above.
    if (places && *places >= 0 && *places <= 12)
      found = RoundingAsked{*places,
                            {{after_with ? words[index - 1].span.begin : begin, after_point.value_or(kind.span.end)}}};
  }
  if (!found) return std::nullopt;
  // These are taken from the whole message and appended, so the first entry stays the phrase that
  // names the places and the list need not follow the order of the text.
  for (const Word& word : words)
    if (is_one_of(word.folded, lexicon.verbs) || is_one_of(word.folded, lexicon.fillers))
      found->words.push_back(word.span);
  return found;
}

}  // namespace oxel
