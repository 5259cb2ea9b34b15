#include "reading/equal_pieces.h"

#include <algorithm>
#include <cmath>

#include "reading/amounts.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/text.h"

namespace oxel {
namespace {

struct EqualPieceWords {
  std::string comment;
  std::vector<Texts> each;
  Texts times, other_measures, volume_in_litres, area_stems, volume_stems;
};
BOOST_DESCRIBE_STRUCT(EqualPieceWords, (),
                      (comment, each, times, other_measures, volume_in_litres, area_stems, volume_stems))

const EqualPieceWords& equal_piece_words() {
  static const EqualPieceWords words = read_asset<EqualPieceWords>("reading/equal_piece_words.json");
  return words;
}

/// A side of the one thing: its value and the unit of length it was typed in, or takes from the side after it.
struct Side {
  TextSpan span;
  Fraction value;
  const ChatUnit* unit = nullptr;
};

/// The length in which the sides are multiplied, for a result in `asked`: cm for cm², dm for litres.
const ChatUnit* length_of(const ChatUnit& asked) {
  const int power = asked.quantity == "Fläche" ? 2 : 3;
  const std::string_view mark = power == 2 ? "²" : "³";
  if (asked.symbol.ends_with(mark))
    return chat_unit_for_symbol(asked.symbol.substr(0, asked.symbol.size() - mark.size()));
  return asked.symbol == "l" ? chat_unit_for_symbol("dm") : asked.symbol == "ml" ? chat_unit_for_symbol("cm") : nullptr;
}

/// Whether the words from `from` to `to` hold a phrase of `each`.
bool says_each(const std::vector<Word>& words, std::size_t from, std::size_t to) {
  for (const Texts& phrase : equal_piece_words().each)
    for (std::size_t at = from; at + phrase.size() <= to; ++at)
      if (std::ranges::equal(phrase, std::span(words).subspan(at, phrase.size()), {}, {}, &Word::folded)) return true;
  return false;
}

std::size_t first_word_from(const std::vector<Word>& words, std::size_t offset) {
  return static_cast<std::size_t>(
      std::ranges::find_if(words, [&](const Word& word) { return word.span.begin >= offset; }) - words.begin());
}

}  // namespace

/// "20x20 cm" with its sign apart from its numbers, in a text of the same length: "20*20 cm".
std::string with_signs_of_times(std::string_view message) {
  std::string text(message);
  for (std::size_t at = 1; at + 1 < text.size(); ++at)
    if ((text[at] == 'x' || text[at] == 'X') && is_ascii_digit(text[at - 1]) && is_ascii_digit(text[at + 1]))
      text[at] = '*';
  return text;
}

std::optional<EqualPieces> equal_pieces_in(std::string_view typed) {
  const EqualPieceWords& lexicon = equal_piece_words();
  const std::string spaced = with_signs_of_times(typed);
  const std::string_view message = spaced;
  const std::vector<Word> words = tokens_in(message);
  if (std::ranges::any_of(words, [&](const Word& word) { return is_one_of(word.folded, lexicon.other_measures); }))
    return std::nullopt;
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (numbers.size() < 3 || numbers.size() > 4) return std::nullopt;
  // "3 fenster": a whole count with a thing behind it, not a unit.
  const NumberPart& count = numbers.front();
  // A count of pieces is small and whole; a number too large for one is none ("99999999999999999999 * x").
  constexpr double kMostPieces = 1e6;
  if (count.value < 2 || count.value > kMostPieces || count.value != std::floor(count.value) ||
      unit_behind(message, count.span))
    return std::nullopt;
  const std::size_t after_count = first_word_from(words, count.span.end);
  if (after_count >= words.size() || !std::ranges::any_of(words[after_count].folded, is_ascii_alpha))
    return std::nullopt;
  if (!says_each(words, after_count, first_word_from(words, numbers[1].span.begin))) return std::nullopt;
  EqualPieces found;
  std::vector<Side> sides;
  for (std::size_t index = 1; index < numbers.size(); ++index) {
    const NumberPart& number = numbers[index];
    const auto value = amount_of(number);
    if (!value || value->to_double() <= 0) return std::nullopt;
    Side side{.span = number.span, .value = *value};
    if (const auto unit = unit_behind(message, number.span)) {
      side.unit = chat_unit_for_symbol(unit->symbol);
      if (!side.unit || side.unit->quantity != "Länge") return std::nullopt;
      found.reading.use(unit->span);
    } else {
      // "1,2 x 1,5 m": a side without its unit is joined to the next by a sign of times.
      const std::size_t behind = first_word_from(words, number.span.end);
      if (index + 1 == numbers.size() || behind >= words.size() || !is_one_of(words[behind].folded, lexicon.times))
        return std::nullopt;
    }
    found.reading.use(number.span);
    sides.push_back(side);
  }
  for (std::size_t index = sides.size(); index-- > 0;)
    if (!sides[index].unit) sides[index].unit = sides[index + 1].unit;
  const bool is_area = sides.size() == 2;
  // "3 zimmer je 4 x 5 m, 2,5 m hoch, wandfläche": three sides whose area is asked are no volume, nor two a volume.
  const auto names_stem = [&](const Texts& stems) {
    return std::ranges::any_of(words, [&](const Word& word) {
      return std::ranges::any_of(stems, [&](const std::string& stem) { return word.folded.contains(stem); });
    });
  };
  if (names_stem(is_area ? lexicon.volume_stems : lexicon.area_stems)) return std::nullopt;
  const ChatUnit* asked = unit_asked_in(message, is_area ? "Fläche" : "Volumen");
  // "wie viel m leiste": a unit of another kind asks for something else.
  for (const char* other : {"Länge", "Masse", "Volumen", "Fläche"})
    if (other != std::string_view(is_area ? "Fläche" : "Volumen") && unit_asked_in(message, other)) return std::nullopt;
  const bool in_litres = !is_area && !asked && std::ranges::any_of(words, [&](const Word& word) {
    return is_one_of(word.folded, lexicon.volume_in_litres);
  });
  if (in_litres) asked = chat_unit_for_symbol("l");
  // The sides in the unit of the result, else in the largest unit they were typed in.
  const ChatUnit* length = asked ? length_of(*asked) : nullptr;
  if (!length)
    length = std::ranges::max(sides, {}, [](const Side& side) { return unit_scale(*side.unit).to_double(); }).unit;
  Texts factors{std::to_string(static_cast<long>(count.value))};
  for (const Side& side : sides) {
    const auto in_si = side.value * unit_scale(*side.unit);
    const auto in_length = in_si ? *in_si / unit_scale(*length) : std::nullopt;
    const auto digits = in_length ? in_length->decimal_text() : std::nullopt;
    if (!digits) return std::nullopt;
    factors.push_back(*digits);
  }
  found.sum = join(factors, " * ");
  const std::string power = is_area ? "²" : "³";
  found.unit = length->symbol + power;
  if (asked && !length_of(*asked)) {
    // "in hektar": the product in the square of the length, turned into the unit asked.
    const ChatUnit* product = chat_unit_for_symbol(found.unit);
    const auto scale = product ? unit_scale(*product) / unit_scale(*asked) : std::nullopt;
    const auto digits = scale ? scale->decimal_text() : std::nullopt;
    if (!digits) return std::nullopt;
    found.sum = fmt::format("{} * {}", found.sum, *digits);
  }
  if (asked) found.unit = asked->symbol;
  found.reading.use(count.span);
  use_role_words_within(found.reading, message, {count.span.end, numbers.back().span.end});
  return found;
}

}  // namespace oxel
