/*
 * Works out how many things stand along a line by counting its gaps and correcting for the ends.
 * Phrases from the word list decide whether the question applies and which ending holds; the two
 * numbers are then sorted into spacing and length by the words before them. An even division
 * yields a sum with units, an uneven one a text saying what is missing. Either way the spans read
 * are recorded before the two outcomes part.
 */
#include "reading/posts_along.h"

#include "reading/amounts.h"
#include "reading/story_words.h"
#include "support/assets.h"

namespace oxel {
namespace {

const TextCatalogue kSpacingTexts("reading/texts.txt");

struct SpacingWords {
  /// "alle 2 m", "im abstand von 2 m": the word before the spacing.
  Texts spacing;
  Texts count_asked;
  // Adds one to the number of gaps.
  Texts both_ends;
  // Takes one from the number of gaps.
  Texts no_ends;
  // Leaves the number of gaps as it is.
  Texts all_round;
};
BOOST_DESCRIBE_STRUCT(SpacingWords, (), (spacing, count_asked, both_ends, no_ends, all_round))

const SpacingWords& spacing_words() {
  static const SpacingWords words = read_asset<SpacingWords>("reading/spacing_words.json");
  return words;
}

/// Where one of `phrases` stands, as the span of its words.
std::vector<TextSpan> phrases_in(const StoryText& text, const Texts& phrases) {
  // Spans come grouped by phrase, not in the order of the text, and overlapping phrases each add
  // their own.
  std::vector<TextSpan> found;
  for (const std::string& phrase : phrases) {
    Texts parts;
    for (const std::string_view part : split_words(phrase)) parts.emplace_back(part);
    // Adding on the left avoids an unsigned underflow when the phrase is longer than the message.
    for (std::size_t index = 0; index + parts.size() <= text.words.size(); ++index)
      if (text.phrase_at(index, parts))
        found.push_back({text.words[index].span.begin, text.words[index + parts.size() - 1].span.end});
  }
  return found;
}

}  // namespace

std::optional<PriceQuestion> posts_along_in(std::string_view message) {
  const SpacingWords& lexicon = spacing_words();
  const StoryText text = story_text_of(message);
  const std::vector<TextSpan> asked = phrases_in(text, lexicon.count_asked);
  if (asked.empty()) return std::nullopt;
  const std::vector<TextSpan> both = phrases_in(text, lexicon.both_ends);
  const std::vector<TextSpan> none = phrases_in(text, lexicon.no_ends);
  const std::vector<TextSpan> round = phrases_in(text, lexicon.all_round);
  // Exactly one way of ending the line, or the count cannot be told.
  if (int{!both.empty()} + int{!none.empty()} + int{!round.empty()} != 1) return std::nullopt;
  const std::vector<std::size_t> numbers = text.numbers();
  if (numbers.size() != 2) return std::nullopt;
  std::optional<std::size_t> spacing, length;
  for (const std::size_t index : numbers) {
    const ChatUnit* unit = text.unit_behind(index);
    // Positive lengths alone pass, so the spacing can safely divide.
    if (!unit || unit->quantity != "Länge" || text.words[index].number->value <= 0) return std::nullopt;
    // "alle 2 m", "im abstand von 2 m", "jeden halben meter".
    const bool spaced = (index > 0 && text.is(index - 1, lexicon.spacing)) ||
                        (index > 1 && text.is(index - 1, {"von"}) && text.is(index - 2, lexicon.spacing));
    (spaced ? spacing : length) = index;
  }
  // Two spacings or two plain lengths overwrite one slot and leave the other empty, which ends
  // here.
  if (!spacing || !length) return std::nullopt;
  const auto amount = [&](std::size_t index) {
    return fmt::format("{} {}", plain_number(text.words[index].number->value), text.unit_behind(index)->symbol);
  };
  // Scaling both to one base lets units differ: 20 m at 50 cm is 20 / 0.5 = 40 gaps.
  const double gaps = text.words[*length].number->value * unit_scale(*text.unit_behind(*length)).to_double() /
                      (text.words[*spacing].number->value * unit_scale(*text.unit_behind(*spacing)).to_double());
  // A spacing longer than the line leaves no full gap to count.
  if (gaps < 1) return std::nullopt;
  PriceQuestion found{.is_money = false};
  for (const std::size_t index : numbers) {
    found.reading.use(text.words[index].span);
    if (index + 1 < text.words.size()) found.reading.use(text.words[index + 1].span);
  }
  for (const auto* spans : {&asked, &both, &none, &round})
    for (const TextSpan& span : *spans) found.reading.use(span);
  // The index is at least 1, since a number counts as spacing through the word before it. In "im
  // abstand von 2 m" this marks "von".
  found.reading.use(text.words[*spacing - 1].span);
  // A spacing that does not divide the line leaves a gap of another width, and where it falls is not told.
  if (std::abs(gaps - std::round(gaps)) > 1e-9) {
    // The sum stays empty here, and the amounts get a decimal comma for the reader.
    found.missing = kSpacingTexts.fill("spacing_uneven", replace_all(amount(*length), ".", ","),
                                       replace_all(amount(*spacing), ".", ","));
    return found;
  }
  // The parentheses keep the spacing and its unit together as divisor: "20 m / (2 m) + 1" gives
  // 11, with " - 1" it gives 9.
  std::string sum = fmt::format("{} / ({})", amount(*length), amount(*spacing));
  if (!both.empty()) sum += " + 1";
  if (!none.empty()) sum += " - 1";
  found.sum = sum;
  return found;
}

}  // namespace oxel
