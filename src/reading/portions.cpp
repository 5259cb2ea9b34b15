/*
 * Divides one measured amount by another of its kind and rounds the quotient to whole portions.
 * Word lists gate the message first: a count question with a number right behind it, then words
 * for either full or needed portions, which later fix the rounding. After that the two numbers are
 * read with their units and scaled to a common base, and the larger becomes the whole. The result
 * carries a sum to compute, a text to show and the spans it has read.
 */
#include "reading/portions.h"

#include <cmath>

#include "reading/amounts.h"
#include "reading/units.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct PortionWords {
  std::string comment;
  Texts count_questions;
  Texts full_words;
  Texts needed_words;
  Texts quantities;
};
BOOST_DESCRIBE_STRUCT(PortionWords, (), (comment, count_questions, full_words, needed_words, quantities))

const PortionWords& portion_words() {
  static const PortionWords words = read_asset<PortionWords>("reading/portion_words.json");
  return words;
}

struct Portion {
  NumberPart number;
  UnitBehind unit;
  double si = 0;
};

}  // namespace

std::optional<PortionsAsked> portions_in(std::string_view message) {
  const PortionWords& lexicon = portion_words();
  const std::vector<Word> words = words_in(message);
  // A phrase matches one folded word or two neighbours joined by a space, so longer phrases in the
  // word list never match.
  const auto says = [&](const Texts& phrases) {
    for (std::size_t index = 0; index < words.size(); ++index)
      for (const std::string& phrase : phrases) {
        const bool two = phrase.contains(' ') && index + 1 < words.size();
        if (words[index].folded == phrase || (two && words[index].folded + " " + words[index + 1].folded == phrase))
          return true;
      }
    return false;
  };
  // "wie viele 0,2 l Gläser": the portion stands right behind the question; "wie viel Liter passen in 30 cm" is a
  // body's volume.
  const auto asks_portion = [&] {
    // The bound leaves room for a two-word question and its number; after a one-word question it
    // demands a word behind the number, where the unit stands.
    for (std::size_t index = 0; index + 2 < words.size(); ++index)
      for (const std::string& phrase : lexicon.count_questions) {
        const std::size_t size = phrase.contains(' ') ? 2 : 1;
        const bool asked =
            size == 1 ? words[index].folded == phrase : words[index].folded + " " + words[index + 1].folded == phrase;
        if (asked && parse_real(replace_all(words[index + size].folded, ",", "."))) return true;
      }
    return false;
  };
  if (!says(lexicon.count_questions) || !asks_portion()) return std::nullopt;
  const bool full = says(lexicon.full_words), needed = says(lexicon.needed_words);
  // Both kinds of word, or neither, leave the direction of rounding open.
  if (full == needed) return std::nullopt;
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (numbers.size() != 2) return std::nullopt;
  std::vector<Portion> amounts;
  for (const NumberPart& number : numbers) {
    const auto unit = unit_behind(message, number.span);
    const ChatUnit* known = unit ? chat_unit_for_symbol(unit->symbol) : nullptr;
    // Refusing zero and negative values here also keeps the division below valid.
    if (!known || !is_one_of(unit->quantity, lexicon.quantities) || number.value <= 0) return std::nullopt;
    amounts.push_back({number, *unit, number.value * unit_scale(*known).to_double()});
  }
  // Equal amounts cannot be told apart as whole and portion; past this point the count is above 1.
  if (amounts[0].unit.quantity != amounts[1].unit.quantity || amounts[0].si == amounts[1].si) return std::nullopt;
  const Portion& whole = amounts[0].si > amounts[1].si ? amounts[0] : amounts[1];
  const Portion& portion = amounts[0].si > amounts[1].si ? amounts[1] : amounts[0];
  const double count = whole.si / portion.si;
  // The cap keeps the rounded count within a 32-bit long.
  if (!std::isfinite(count) || count > 1e9) return std::nullopt;
  const auto typed = [&](const Portion& amount) {
    return fmt::format("{} {}", replace_all(plain_number(amount.number.value), ".", ","), amount.unit.symbol);
  };
  // "2 l / 250 ml" as "2000 / 250": the whole in the unit of the portion.
  const double whole_in_portions_unit = whole.si / portion.si * portion.number.value;
  // Both numbers stand in the portion's unit, so the sum needs none. The 1e-9 absorbs
  // floating-point error: a quotient a hair under 6 still gives 6 full portions, while 7.5 gives 7
  // full or 8 needed.
  PortionsAsked asked{.sum = plain_number(whole_in_portions_unit) + " / " + plain_number(portion.number.value),
                      .shown = typed(whole) + " / " + typed(portion),
                      .whole = std::lround(needed ? std::ceil(count - 1e-9) : std::floor(count + 1e-9)),
                      .rounded_up = needed};
  for (const Portion& amount : amounts) {
    asked.reading.use(amount.number.span);
    asked.reading.use(amount.unit.span);
  }
  return asked;
}

}  // namespace oxel
