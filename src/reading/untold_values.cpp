/*
 * Finds stories that cannot be summed because a value is left out, and turns them into a question
 * for it. The message is read once into words, numbers and the unit behind each number, and both
 * checks work on that shared record. A running time without power is tried first, a price without
 * its number second, and the phrase found is quoted in the sentence.
 */
#include "reading/untold_values.h"

#include <algorithm>

#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct UntoldValueWords {
  std::string comment;
  Texts money_asked;
  Texts energy_prices;
  Texts consumption_words;
  Texts cost_verbs;
  Texts per;
};
BOOST_DESCRIBE_STRUCT(UntoldValueWords, (), (comment, money_asked, energy_prices, consumption_words, cost_verbs, per))

const UntoldValueWords& untold_value_words() {
  static const UntoldValueWords words = read_asset<UntoldValueWords>("reading/untold_value_words.json");
  return words;
}

const TextCatalogue kUntoldValueTexts("reading/texts.txt");

// units[at] belongs to numbers[at] and is empty where no unit was found. `untold_value_in` must
// fill it before a check runs, because `time_without_power` indexes both lists together.
struct Told {
  std::vector<Word> words;
  std::vector<NumberPart> numbers;
  std::vector<std::optional<UnitBehind>> units;

  bool number_in(TextSpan span) const {
    return std::ranges::any_of(numbers, [&](const NumberPart& number) { return number.span.overlaps(span); });
  }
  bool tells(std::string_view quantity) const {
    return std::ranges::any_of(units, [&](const auto& unit) { return unit && unit->quantity == quantity; });
  }
};

/// "waschmaschine läuft 2 stunden, strom 0,32 pro kwh, was kostet das": the running time that the power is missing
/// for.
std::optional<TextSpan> time_without_power(const Told& told) {
  const UntoldValueWords& lexicon = untold_value_words();
  const auto says = [&](const Texts& stems) {
    return std::ranges::any_of(told.words, [&](const Word& word) { return begins_with_any(word.folded, stems); });
  };
  if (!says(lexicon.money_asked) || !says(lexicon.energy_prices) || says(lexicon.consumption_words) ||
      told.tells("Leistung") || told.tells("Energie"))
    return std::nullopt;
  std::optional<TextSpan> time;
  bool priced = false;
  // Every number must be either the one running time or a price. In "läuft 2 stunden, strom 0,32
  // pro kwh" the 2 becomes the time and 0,32, bare or in money, the price. A second time or any
  // other unit ends the search, as the question quotes a single span.
  for (std::size_t at = 0; at < told.numbers.size(); ++at) {
    const auto& unit = told.units[at];
    if (unit && unit->quantity == "Zeit" && (unit->symbol == "h" || unit->symbol == "min")) {
      if (time) return std::nullopt;
      time = TextSpan{told.numbers[at].span.begin, unit->span.end};
    } else if (!unit || unit->quantity == "Geldbetrag") {
      priced = true;
    } else {
      return std::nullopt;
    }
  }
  if (!time || !priced) return std::nullopt;
  return time;
}

/// "das hotel kostet pro nacht": what the price is per, where it is told without its number.
std::optional<TextSpan> price_without_number(const Told& told) {
  const UntoldValueWords& lexicon = untold_value_words();
  if (told.tells("Geldbetrag")) return std::nullopt;
  for (std::size_t at = 0; at + 2 < told.words.size(); ++at) {
    if (!is_one_of(told.words[at].folded, lexicon.cost_verbs) || !is_one_of(told.words[at + 1].folded, lexicon.per))
      continue;
    const TextSpan per{told.words[at + 1].span.begin, told.words[at + 2].span.end};
    // In "kostet pro nacht 80" the number stands right behind the thing, so nothing is missing
    // there and the search goes on.
    const bool numbered = told.number_in(told.words[at + 2].span) ||
                          (at + 3 < told.words.size() && told.number_in(told.words[at + 3].span));
    if (!numbered) return per;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PriceQuestion> untold_value_in(std::string_view message) {
  Told told{.words = words_in(message), .numbers = numbers_in(message)};
  for (const NumberPart& number : told.numbers) told.units.push_back(unit_behind(message, number.span));
  PriceQuestion question;
  if (const auto time = time_without_power(told))
    question.missing = kUntoldValueTexts.fill("power_missing", quoted_parts(message, {*time}));
  else if (const auto per = price_without_number(told))
    question.missing = kUntoldValueTexts.fill("price_per_missing", quoted_parts(message, {*per}));
  else
    return std::nullopt;
  // The values of all numbers are handed over, not just the one quoted, so the 0,32 goes along
  // with the 2.
  std::vector<double> values;
  for (const NumberPart& number : told.numbers) values.push_back(number.value);
  use_numbers_of_value(question.reading, message, values);
  return question;
}

}  // namespace oxel
