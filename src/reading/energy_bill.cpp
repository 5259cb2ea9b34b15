#include "reading/energy_bill.h"

#include <algorithm>
#include <regex>

#include <fmt/format.h>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/reading.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/unicode.h"

namespace oxel {
namespace {

struct EnergyBillWords {
  std::string comment;
  Texts fee_words;
  Texts years;
  Texts months;
  /// "spart 40 euro im jahr", "ersparnis 750 € jährlich": the amount saved per a period.
  Texts savings;
  /// "wann amortisiert", "hat sich bezahlt gemacht", "bis es sich rechnet": a payback time is asked.
  Texts payback_questions;
  /// "zählerstand alt 45.382, neu 48.917": stems of a meter's readings, and the words before the old and the new one.
  Texts meter_words;
  Texts older_reading;
  Texts newer_reading;
  /// "kwh 0,34", "strompreis 0,32": a price beside readings of the meter, with its sign or without.
  Texts price_words;
};
BOOST_DESCRIBE_STRUCT(EnergyBillWords, (),
                      (comment, fee_words, years, months, savings, payback_questions, meter_words, older_reading,
                       newer_reading, price_words))

const EnergyBillWords& energy_bill_words() {
  static const EnergyBillWords words = read_asset<EnergyBillWords>("reading/energy_bill_words.json");
  return words;
}

const TextCatalogue kEnergyBillTexts("reading/texts.txt");

enum class Period { None, Month, Year };

Period period_of(std::string_view word) {
  const EnergyBillWords& lexicon = energy_bill_words();
  const auto begins = [&](const Texts& stems) {
    return std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); });
  };
  return begins(lexicon.years) ? Period::Year : begins(lexicon.months) ? Period::Month : Period::None;
}

/// "zählerstand alt 45.382, neu 48.917": the energy used between two readings of the meter, which stand behind the
/// words of the old and the new one.
struct MeterReadings {
  Fraction older;
  Fraction newer;
  /// "alt 500, neu 400": a newer reading below the older, which no energy used can be.
  bool backwards = false;
};

std::optional<MeterReadings> meter_readings_in(AmountWords& words) {
  const EnergyBillWords& lexicon = energy_bill_words();
  const auto begins = [&](const std::string& word, const Texts& stems) {
    return std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); });
  };
  // "zählerstand", "stromzähler": a word of the meter, alone or at the end of a compound.
  const auto of_meter = [&](const std::string& word) {
    return begins(word, lexicon.meter_words) || std::ranges::any_of(lexicon.meter_words, [&](const std::string& stem) {
             return stem.size() > 5 && word.size() > stem.size() && word.ends_with(stem);
           });
  };
  const auto meter_word = std::ranges::find_if(words, of_meter);
  if (meter_word == words.end()) return std::nullopt;
  // The number behind a word of the old or the new reading, perhaps with a word of the meter between: "alt 45.382",
  // "neuer zählerstand 48.917".
  std::optional<std::size_t> older, newer;
  for (std::size_t at = 0; at + 1 < words.size(); ++at) {
    const std::size_t number = of_meter(words[at + 1]) ? at + 2 : at + 1;
    if (!number_at(words, number)) continue;
    if (is_one_of(words[at], lexicon.older_reading) && !older) older = number;
    if (is_one_of(words[at], lexicon.newer_reading) && !newer) newer = number;
  }
  // "zählerstand im januar 12.345 kwh, im juli 14.010 kwh": two readings in kWh behind the meter, the older first.
  if (!older && !newer) {
    std::vector<std::size_t> readings;
    for (std::size_t at = static_cast<std::size_t>(meter_word - words.begin()); at + 1 < words.size(); ++at)
      if (number_at(words, at) && words[at + 1] == "kwh") readings.push_back(at);
    if (readings.size() == 2) older = readings[0], newer = readings[1];
  }
  if (!older || !newer || *older > *newer) return std::nullopt;
  MeterReadings readings{*number_at(words, *older), *number_at(words, *newer)};
  if (readings.newer.to_double() <= readings.older.to_double()) {
    readings.backwards = true;
    return readings;
  }
  const auto used = readings.newer - readings.older;
  if (!used) return std::nullopt;
  // The readings give way to the energy between them, in kWh: "15.800 kwh" loses its unit, which the energy takes.
  std::size_t end = *newer + 1;
  if (end < words.size() && words[end] == "kwh") ++end;
  AmountWords rewritten(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(*older));
  rewritten.push_back(used->decimal_text().value_or(used->fraction_text()));
  rewritten.emplace_back("kwh");
  rewritten.insert(rewritten.end(), words.begin() + static_cast<std::ptrdiff_t>(end), words.end());
  words = std::move(rewritten);
  return readings;
}

}  // namespace

std::optional<PriceQuestion> energy_bill_in(std::string_view message) {
  const EnergyBillWords& lexicon = energy_bill_words();
  // "0,31 €/kwh", "2800 kwh/jahr": a rate written with a slash reads as one with "pro".
  static const std::regex kSlash(R"(\s*/\s*(?=[^\d\s]))");
  AmountWords words = amount_words_of(with_decimal_points(std::regex_replace(std::string(message), kSlash, " pro ")));
  const std::optional<MeterReadings> meter = meter_readings_in(words);
  if (meter && meter->backwards) {
    PriceQuestion found;
    found.missing = kEnergyBillTexts.fill("meter_backwards", german_amount(meter->newer), german_amount(meter->older));
    const std::vector<double> values{meter->older.to_double(), meter->newer.to_double()};
    use_numbers_of_value(found.reading, message, values);
    for (const NumberPart& number : numbers_in(message)) found.reading.use(number.span);
    return found;
  }
  // "grundgebühr 12,50 im monat", "kwh 0,34": a base fee and a price are money, with their sign or without.
  for (std::size_t at = 0; at + 1 < words.size(); ++at)
    if ((std::ranges::any_of(lexicon.fee_words, [&](const std::string& stem) { return words[at].starts_with(stem); }) ||
         (meter && is_one_of(words[at], lexicon.price_words))) &&
        number_at(words, at + 1) && !unit_at(words, at + 2).unit)
      words.insert(words.begin() + static_cast<std::ptrdiff_t>(at + 2), "€");
  const std::vector<Amount> amounts = amounts_in(words);
  const std::size_t numbers = numbers_in(message).size() - (meter ? 1 : 0);
  // "zählerstand alt 12.500, neu 15.800 kwh, 0,32 € pro kwh": without a base fee, the energy at its price.
  if (meter && amounts.size() == 2 && numbers == 2) {
    const Amount &energy = amounts[0], &price = amounts[1];
    const auto euros = price.in_si();
    if (energy.unit->symbol != "kWh" || price.unit->quantity != "Geldbetrag" || !euros ||
        std::ranges::any_of(words, [](const std::string& word) { return period_of(word) != Period::None; }))
      return std::nullopt;
    PriceQuestion found;
    found.sum = fmt::format("({} - {}) * {}", sum_text(meter->newer), sum_text(meter->older), sum_text(*euros));
    const std::vector<double> values{meter->older.to_double(), meter->newer.to_double(), price.value.to_double()};
    use_numbers_of_value(found.reading, message, values);
    return found;
  }
  if (amounts.size() != 3 || numbers != 3) return std::nullopt;
  const Amount *energy = nullptr, *fee = nullptr, *price = nullptr;
  for (const Amount& amount : amounts) {
    if (amount.unit->symbol == "kWh" && !energy) {
      energy = &amount;
    } else if (amount.unit->quantity == "Geldbetrag") {
      // "grundgebühr 12 €", "12 € grundgebühr".
      const auto is_fee_word = [&](const std::string& word) {
        return std::ranges::any_of(lexicon.fee_words, [&](const std::string& stem) { return word.starts_with(stem); });
      };
      // A fee word behind the amount names it only where no number follows the word: "12 € grundgebühr im monat",
      // not "32 ct, grundpreis 13,50 €".
      bool after_fee_word =
          std::ranges::any_of(words.begin() + static_cast<long>(amount.first >= 3 ? amount.first - 3 : 0),
                              words.begin() + static_cast<long>(amount.first), is_fee_word);
      for (std::size_t at = amount.end; at < amount.end + 2 && at < words.size(); ++at)
        after_fee_word |= is_fee_word(words[at]) && !number_at(words, at + 1);
      if (after_fee_word && !fee)
        fee = &amount;
      else if (!price)
        price = &amount;
      else
        return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!energy || !fee || !price) return std::nullopt;
  // The period among the three words behind an amount, up to the next number ("im monat", "grundgebühr pro jahr",
  // "monatlich"), else among those before it ("monatlicher grundpreis 8 €").
  std::vector<bool> attached(words.size(), false);
  const auto is_number = [&](std::size_t at) { return number_at(words, at).has_value(); };
  const auto period_behind = [&](const Amount& amount) {
    for (std::size_t at = amount.end; at < amount.end + 3 && at < words.size() && !is_number(at); ++at)
      if (const Period period = period_of(words[at]); period != Period::None) {
        attached[at] = true;
        return period;
      }
    return Period::None;
  };
  const auto period_before = [&](const Amount& amount, Period behind) {
    for (std::size_t back = 1; behind == Period::None && back <= 3 && back <= amount.first &&
                               !is_number(amount.first - back) && !attached[amount.first - back];
         ++back)
      if (const Period period = period_of(words[amount.first - back]); period != Period::None) {
        attached[amount.first - back] = true;
        return period;
      }
    return behind;
  };
  Period energy_period = period_behind(*energy), price_period = period_behind(*price), fee_period = period_behind(*fee);
  fee_period = period_before(*fee, fee_period);
  energy_period = period_before(*energy, energy_period);
  if (energy_period == Period::None) energy_period = price_period;
  if (fee_period == Period::None) {
    // "grundgebühr 12 €" alone: a fee of a month and one of a year give bills twelve fees apart.
    PriceQuestion found;
    found.missing = kEnergyBillTexts.fill("energy_fee_period", german_amount(fee->value) + " " + fee->unit->symbol);
    const std::vector<double> values{energy->value.to_double(), price->value.to_double(), fee->value.to_double()};
    use_numbers_of_value(found.reading, message, values);
    return found;
  }
  Period asked = Period::None;
  for (std::size_t at = 0; at < words.size(); ++at)
    if (const Period period = period_of(words[at]);
        period != Period::None && !attached[at] && (asked == Period::None || asked == period))
      asked = period;
    else if (period != Period::None && !attached[at])
      return std::nullopt;
  if (energy_period == Period::None) energy_period = asked == Period::None ? Period::Year : asked;
  if (asked == Period::None) asked = Period::Year;
  const auto euros = [](const Amount& amount) { return amount.in_si(); };
  const auto price_euros = euros(*price), fee_euros = euros(*fee);
  if (!price_euros || !fee_euros) return std::nullopt;
  // The bill of a year: the energy of a year at its price, and twelve base fees of a month.
  PriceQuestion found;
  const std::string energy_text =
      meter ? fmt::format("({} - {})", sum_text(meter->newer), sum_text(meter->older)) : sum_text(energy->value);
  found.sum = fmt::format("{}{} * {} + {}{}", energy_text, energy_period == Period::Month ? " * 12" : "",
                          sum_text(*price_euros), sum_text(*fee_euros), fee_period == Period::Month ? " * 12" : "");
  if (asked == Period::Month) found.sum = "(" + found.sum + ") / 12";
  std::vector<double> values{energy->value.to_double(), price->value.to_double(), fee->value.to_double()};
  if (meter) values.front() = meter->older.to_double(), values.push_back(meter->newer.to_double());
  use_numbers_of_value(found.reading, message, values);
  return found;
}

std::optional<PriceQuestion> payback_time_in(std::string_view message) {
  const EnergyBillWords& lexicon = energy_bill_words();
  static const std::regex kSlash(R"(\s*/\s*(?=[^\d\s]))");
  const AmountWords words =
      amount_words_of(with_decimal_points(std::regex_replace(std::string(message), kSlash, " pro ")));
  const auto begins = [&](std::string_view word, const Texts& stems) {
    return std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); });
  };
  if (std::ranges::none_of(words, [&](const std::string& word) { return begins(word, lexicon.payback_questions); }))
    return std::nullopt;
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() != 2 || numbers_in(message).size() != 2) return std::nullopt;
  const auto is_number = [&](std::size_t at) { return number_at(words, at).has_value(); };
  // The period and the word of saving beside an amount, up to the next number: "spart 40 euro im jahr",
  // "jährliche ersparnis 750 €".
  struct Beside {
    Period period = Period::None;
    bool saved = false;
  };
  const auto beside = [&](const Amount& amount) {
    Beside found;
    const std::size_t first = amount.first >= 3 ? amount.first - 3 : 0;
    for (std::size_t at = amount.first; at-- > first && !is_number(at);) {
      if (const Period period = period_of(words[at]); period != Period::None) found.period = period;
      found.saved |= begins(words[at], lexicon.savings);
    }
    for (std::size_t at = amount.end; at < amount.end + 3 && at < words.size() && !is_number(at); ++at) {
      if (const Period period = period_of(words[at]); period != Period::None && found.period == Period::None)
        found.period = period;
      found.saved |= begins(words[at], lexicon.savings);
    }
    return found;
  };
  const Beside first = beside(amounts[0]), second = beside(amounts[1]);
  const bool first_saves = first.period != Period::None && first.saved;
  const bool second_saves = second.period != Period::None && second.saved;
  if (first_saves == second_saves || amounts[0].unit->quantity != "Geldbetrag" ||
      amounts[1].unit->quantity != "Geldbetrag")
    return std::nullopt;
  const Amount& spent = first_saves ? amounts[1] : amounts[0];
  const Amount& saved = first_saves ? amounts[0] : amounts[1];
  const Period per = first_saves ? first.period : second.period;
  if ((first_saves ? second : first).period != Period::None) return std::nullopt;
  const auto spent_euros = spent.in_si(), saved_euros = saved.in_si();
  if (!spent_euros || !saved_euros || saved_euros->to_double() <= 0) return std::nullopt;
  PriceQuestion found;
  found.is_money = false;
  found.unit = kEnergyBillTexts.text("payback_years");
  found.sum = per == Period::Month ? fmt::format("{} / ({} * 12)", sum_text(*spent_euros), sum_text(*saved_euros))
                                   : fmt::format("{} / {}", sum_text(*spent_euros), sum_text(*saved_euros));
  const std::vector<double> values{spent.value.to_double(), saved.value.to_double()};
  use_numbers_of_value(found.reading, message, values);
  for (std::size_t at = 0; at < words.size(); ++at)
    if (begins(words[at], lexicon.payback_questions) || period_of(words[at]) != Period::None) {
      // The words that ask and the period saved per stand in the message as typed.
      const std::string_view typed = words[at];
      if (const std::size_t where = to_lower(message).find(typed); where != std::string::npos)
        found.reading.use({where, where + typed.size()});
    }
  return found;
}

}  // namespace oxel
