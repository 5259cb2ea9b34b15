/*
 * Finds the one price per area in a message and hands on the clauses beside it as a question for
 * the area. A price is a positive number in digits, optionally a currency, a word for "per" and a
 * unit of area, in that order. A second such price or a lack of clauses with sizes yields nothing.
 */
#include "reading/area_price.h"

#include "reading/amounts.h"
#include "reading/clauses.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct AreaPriceWords {
  std::string comment;
  Texts currencies;
  Texts per_words;
};
BOOST_DESCRIBE_STRUCT(AreaPriceWords, (), (comment, currencies, per_words))

const AreaPriceWords& area_price_words() {
  static const AreaPriceWords words = read_asset<AreaPriceWords>("reading/area_price_words.json");
  return words;
}

}  // namespace

std::optional<AreaPrice> area_price_in(std::string_view message) {
  const AreaPriceWords& lexicon = area_price_words();
  std::optional<AreaPrice> found;
  for (const NumberPart& number : numbers_in(message)) {
    if (number.spelled || number.value <= 0) continue;
    std::size_t at = past_blanks(message, number.span.end);
    if (const auto currency = phrase_at(message, at, lexicon.currencies)) at = past_blanks(message, *currency);
    const auto per = phrase_at(message, at, lexicon.per_words);
    if (!per) continue;
    // The empty span at the end of the "per" phrase makes the search for a unit start right there.
    const auto unit = unit_behind(message, {*per, *per});
    if (!unit || unit->quantity != "Fläche") continue;
    // Two prices of an area are more than this reader knows.
    if (found) return std::nullopt;
    found = AreaPrice{.price = number.value,
                      .unit = chat_unit_for_symbol(unit->symbol),
                      .words = {{number.span.begin, unit->span.end}}};
  }
  if (!found) return std::nullopt;
  // For a price per m² the question added is "wie viel m²", so the area comes out in the unit the
  // price is for.
  const auto sizes = other_clauses_asking(message, found->words, "wie viel " + found->unit->symbol);
  if (!sizes) return std::nullopt;
  found->sizes = *sizes;
  return found;
}

}  // namespace oxel
