#include "reading/consumption.h"

#include <algorithm>
#include <array>
#include <regex>
#include <span>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct ConsumptionWords {
  std::string comment;
  Texts per;
  Texts per_hundred_only;
  Texts hundred;
  std::vector<std::pair<std::string, std::string>> periods;
  Texts period_adverbs;
  Texts period_compounds;
  Texts round_trip;
  Texts trip_days;
  Texts one_way;
  Texts commute;
  Texts all_day;
  std::vector<std::pair<std::string, std::string>> priced_per;
  Texts whole_price_before;
  Texts peak_power;
  Texts older;
  Texts newer;
  Texts savings;
  Texts equal;
  Texts money_asked;
  /// "spritkosten", "stromrechnung": a compound whose last part asks for money.
  Texts money_endings;
  /// "volle tage", "ganze wochen": a time asked in whole periods, rounded down.
  Texts whole_asked;
  /// "miete 89 für den tag": a fee and the words that say it is paid once.
  Texts fees;
  Texts paid_once;
  Texts distance_asked;
  Texts time_asked;
  Texts volume_asked;
  /// "verbrauch 7,2 l": words beside a volume or an energy without a rate that make it the use of a car per 100 km.
  Texts use_per_hundred;
  Texts articles;
  Texts counted;
  Texts each;
  Texts question_words;
};
BOOST_DESCRIBE_STRUCT(ConsumptionWords, (),
                      (comment, per, per_hundred_only, hundred, periods, period_adverbs, period_compounds, round_trip,
                       trip_days, one_way, commute, all_day, priced_per, whole_price_before, peak_power, older, newer,
                       savings, equal, money_asked, money_endings, whole_asked, fees, paid_once, distance_asked,
                       time_asked, volume_asked, use_per_hundred, articles, counted, each, question_words))

const ConsumptionWords& consumption_words() {
  static const ConsumptionWords words = read_asset<ConsumptionWords>("reading/consumption_words.json");
  return words;
}

/// Exponents of length, mass, time, money and the peak power of solar panels.
using Dimension = std::array<int, 5>;
constexpr Dimension kMoney{0, 0, 0, 1, 0}, kTime{0, 0, 1, 0, 0}, kPeakPower{0, 0, 0, 0, 1};

std::optional<Dimension> dimension_of(std::string_view quantity) {
  static const std::pair<std::string_view, Dimension> kDimensions[] = {
      {"Länge", {1, 0, 0, 0, 0}},    {"Fläche", {2, 0, 0, 0, 0}},    {"Volumen", {3, 0, 0, 0, 0}},
      {"Masse", {0, 1, 0, 0, 0}},    {"Zeit", {0, 0, 1, 0, 0}},      {"Geschwindigkeit", {1, 0, -1, 0, 0}},
      {"Energie", {2, 1, -2, 0, 0}}, {"Leistung", {2, 1, -3, 0, 0}}, {"Geldbetrag", {0, 0, 0, 1, 0}}};
  for (const auto& [name, dimension] : kDimensions)
    if (name == quantity) return dimension;
  return std::nullopt;
}

Dimension plus(Dimension a, const Dimension& b, int times = 1) {
  for (std::size_t at = 0; at < a.size(); ++at) a[at] += times * b[at];
  return a;
}

/// A unit of time that a rate may be counted per, with its length in seconds: "am tag", "die woche", "monatlich".
struct Period {
  std::string name;
  Fraction seconds;
};

const ChatUnit* unit_of_symbol(std::string_view symbol) {
  for (const ChatUnit& unit : chat_unit_table().units)
    if (unit.symbol == symbol) return &unit;
  return nullptr;
}

std::optional<Period> period_named(std::string_view word) {
  for (const auto& [spelling, symbol] : consumption_words().periods) {
    if (spelling != word) continue;
    if (symbol == "month") {
      const ChatUnit* year = unit_of_symbol("Jahre (365 Tage)");
      const auto month = year ? unit_scale(*year) / *Fraction::of(12, 1) : std::nullopt;
      if (month) return Period{"Monat", *month};
      return std::nullopt;
    }
    if (const ChatUnit* unit = unit_of_symbol(symbol)) {
      const std::string name = symbol == "d" ? "Tag" : symbol == "Wochen" ? "Woche" : symbol == "h" ? "Stunde" : "Jahr";
      return Period{name, unit_scale(*unit)};
    }
  }
  return std::nullopt;
}

/// One value that the result is made of: an amount, a rate, a count or a trip there and back.
struct Factor {
  Fraction si;
  Dimension dimension{};
  /// The typed numbers it multiplies by and divides by: 6.5 over 100 for "6,5 l auf 100 km".
  std::vector<Fraction> over;
  std::vector<Fraction> under;
  /// Counts and trips multiply; an amount or a rate may also divide ("50 liter tank" by "6 l/100 km").
  bool may_divide = true;
  bool is_rate = false;
  /// Marked as the old or the new one of two things compared.
  int compared = 0;
  /// "4 leute": a count of things or people named by a noun alone.
  bool is_bare_count = false;
  /// A trip there and back doubles, with no number of the message.
  bool is_typed = true;
  /// The numbers of the message it took: 1 and 15 of "1 stunde 15 minuten".
  std::vector<double> numbers;
  /// "strom 0,30 €": a price named by what it buys is per its usual unit, where nothing else fits.
  std::optional<std::pair<Fraction, Dimension>> implied;
  /// Before any rate: "300 kwh" of "300 kwh im jahr".
  Fraction base_si;
  Dimension base{};
  /// "der kleine 150 g": told for another one by an article and an adjective, with the verb left out.
  bool for_another = false;
};

/// What the message asks for: a quantity per some units or periods.
struct Asked {
  const ChatUnit* unit = nullptr;
  std::optional<Dimension> dimension;
  Fraction per_si = *Fraction::of(1, 1);
  Dimension per{};
  std::vector<std::string> per_names;
  /// The numbers of the question itself: the 100 of "wie viel auf 100 km".
  std::vector<double> typed;
};

struct Text {
  AmountWords words;
  std::vector<Amount> amounts;
  std::vector<bool> taken;

  bool has(std::size_t at, const Texts& spellings) const {
    return at < words.size() && is_one_of(words[at], spellings);
  }
  bool begins(std::size_t at, const Texts& stems) const {
    return at < words.size() &&
           std::ranges::any_of(stems, [&](const std::string& stem) { return begins_with_stem(words[at], stem); });
  }
  /// The words of a phrase of the list that begins at `at`, or 0.
  std::size_t phrase_at(std::size_t at, const Texts& phrases) const {
    for (const std::string& phrase : phrases) {
      const auto parts = split_words(phrase);
      if (at + parts.size() > words.size()) continue;
      bool all = true;
      for (std::size_t part = 0; part < parts.size() && all; ++part) all = words[at + part] == parts[part];
      if (all) return parts.size();
    }
    return 0;
  }
  const Amount* amount_from(std::size_t at) const {
    for (const Amount& amount : amounts)
      if (amount.first == at) return &amount;
    return nullptr;
  }
  bool is_number(std::size_t at) const { return at < words.size() && number_at(words, at).has_value(); }
  void take(std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to && at < taken.size(); ++at) taken[at] = true;
  }
};

/// Where a comma ends what a value is per: no rate reads past it.
constexpr std::string_view kClauseBreak = "~~";

/// "6,8 l/100km", "1,79 €/l", "9 l/min": a rate written with a slash reads as one with "pro".
AmountWords words_for_rates(std::string_view message) {
  static const std::regex kPerHundred(R"(\s*/\s*100\s*km\b)", std::regex::icase);
  static const std::regex kPerUnit(R"((€|euro|eur|ct|cent)\s*/\s*)", std::regex::icase);
  static const std::regex kOpening(R"(\()");
  // "strom 0,30, im jahr": a period after a comma is asked, not the rate of the value before the comma.
  static const std::regex kPeriodAsked(R"(,\s*(?=(im|pro|je|am|aufs|fuers|fürs|die|den)\s+(tag|woche|monat|jahr)\b))",
                                       std::regex::icase);
  // "ein jahr (365 tage)": what stands in brackets behind a value says it again.
  const std::string text = std::regex_replace(
      std::regex_replace(std::regex_replace(std::regex_replace(std::string(message), kPeriodAsked,
                                                               " " + std::string(kClauseBreak) + " "),
                                            kPerHundred, " pro 100 km"),
                         kPerUnit, "$1 pro "),
      kOpening, " = ");
  AmountWords words;
  for (std::string& word : amount_words_of(with_decimal_points(text))) {
    const auto parts = split_once(word, "/");
    if (parts && !unit_spelled(word) && !parts->first.empty() && !parts->second.empty() &&
        !is_ascii_digit(static_cast<char32_t>(parts->first.back())) &&
        (unit_spelled(parts->second) || is_one_of(parts->second, consumption_words().peak_power))) {
      words.emplace_back(parts->first);
      words.emplace_back("pro");
      words.emplace_back(parts->second);
    } else {
      words.push_back(std::move(word));
    }
  }
  return words;
}

std::size_t read_one_rate(Text& text, std::size_t at, Factor& factor, const Amount* amount);

/// What follows a value to make it a rate: "pro 100 km", "am tag", "die woche", "täglich", "pro ladung", also
/// several ("950 kwh pro kwp im jahr"). Returns the words it takes, and divides the factor.
std::size_t read_rate_behind(Text& text, std::size_t at, Factor& factor, const Amount* amount) {
  const ConsumptionWords& lexicon = consumption_words();
  std::size_t taken = 0;
  bool priced_per_unit = false, per_period = false;
  while (true) {
    // "0,30 € pro kwh, pro woche": a price per unit of what is used holds for every period, so a period behind it
    // asks for the cost per that period.
    const std::size_t next = at + taken;
    const bool period_next =
        text.has(next, lexicon.period_adverbs) ||
        (text.has(next, lexicon.per) && next + 1 < text.words.size() && period_named(text.words[next + 1]));
    // "2 stunden am tag, im jahr": a rate per one period is not per another as well; the second asks per it.
    if ((priced_per_unit || per_period) && period_next) break;
    const std::size_t rate = read_one_rate(text, next, factor, amount);
    if (rate == 0) break;
    per_period |= period_next;
    if (const UnitAt unit = text.has(next, lexicon.per) ? unit_at(text.words, next + 1) : UnitAt{};
        amount && amount->unit->quantity == "Geldbetrag" && unit.unit &&
        (unit.unit->quantity == "Energie" || unit.unit->quantity == "Volumen" || unit.unit->quantity == "Masse"))
      priced_per_unit = true;
    taken += rate;
  }
  return taken;
}

std::size_t read_one_rate(Text& text, std::size_t at, Factor& factor, const Amount* amount) {
  const ConsumptionWords& lexicon = consumption_words();
  if (at >= text.words.size()) return 0;
  // "2000 w, jeden tag 3 stunden": a power is a rate already, and the period is of the time behind it.
  const bool per_period = text.has(at, lexicon.period_adverbs) ||
                          (text.has(at, lexicon.per) && at + 1 < text.words.size() && period_named(text.words[at + 1]));
  if (per_period && amount && amount->unit->quantity == "Leistung") return 0;
  if (text.has(at, lexicon.period_adverbs))
    if (const auto period = period_named(text.words[at])) {
      factor.si = (factor.si / period->seconds).value_or(factor.si);
      factor.dimension = plus(factor.dimension, kTime, -1);
      factor.is_rate = true;
      return 1;
    }
  if (!text.has(at, lexicon.per)) return 0;
  const std::size_t next = at + 1;
  if (text.has(next, lexicon.hundred)) {
    const UnitAt unit = unit_at(text.words, next + 1);
    const ChatUnit* per = unit.unit;
    std::size_t length = 2 + unit.length;
    // "6,5 liter auf hundert": a car's use is per 100 km.
    if (!per && amount && (amount->unit->quantity == "Volumen" || amount->unit->quantity == "Energie")) {
      per = unit_of_symbol("km");
      length = 2;
    }
    const auto dimension = per ? dimension_of(per->quantity) : std::nullopt;
    if (!dimension) return 0;
    const auto by = *Fraction::of(100, 1) * unit_scale(*per);
    if (!by) return 0;
    factor.si = (factor.si / *by).value_or(factor.si);
    factor.dimension = plus(factor.dimension, *dimension, -1);
    factor.under.push_back(*Fraction::of(100, 1));
    factor.is_rate = true;
    return length;
  }
  if (text.has(at, lexicon.per_hundred_only)) return 0;
  if (const auto period = period_named(next < text.words.size() ? text.words[next] : "")) {
    factor.si = (factor.si / period->seconds).value_or(factor.si);
    factor.dimension = plus(factor.dimension, kTime, -1);
    factor.is_rate = true;
    return 2;
  }
  if (text.is_number(next)) return 0;
  if (text.has(next, lexicon.peak_power)) {
    factor.dimension = plus(factor.dimension, kPeakPower, -1);
    factor.is_rate = true;
    return 2;
  }
  if (const UnitAt unit = unit_at(text.words, next); unit.unit) {
    const auto dimension = dimension_of(unit.unit->quantity);
    if (!dimension) return 0;
    factor.si = (factor.si / unit_scale(*unit.unit)).value_or(factor.si);
    factor.dimension = plus(factor.dimension, *dimension, -1);
    factor.is_rate = true;
    return 1 + unit.length;
  }
  // "2 stunden pro ladung": per one of a thing that is counted elsewhere.
  if (next < text.words.size() && is_one_of(text.words[at], {"pro", "je", "per"})) return 2;
  return 0;
}

std::vector<Fraction> typed_numbers(const Text& text, std::size_t from, std::size_t to) {
  std::vector<Fraction> numbers;
  for (std::size_t at = from; at < to; ++at)
    if (const auto number = number_at(text.words, at)) numbers.push_back(*number);
  return numbers;
}

int compared_mark(const Text& text, std::size_t at) {
  const ConsumptionWords& lexicon = consumption_words();
  for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
    if (text.is_number(at - back)) break;
    if (text.has(at - back, lexicon.older)) return 1;
    if (text.has(at - back, lexicon.newer)) return 2;
  }
  return 0;
}

/// "alter kühlschrank 120 kwh im jahr, der neue nur 85": a number of the new one (or the old) told without a unit is
/// in the unit of the other one.
void with_unit_of_the_other_compared(Text& text) {
  for (std::size_t at = 0; at < text.words.size(); ++at) {
    const int mark = compared_mark(text, at);
    if (mark == 0 || !text.is_number(at) || text.amount_from(at) || text.has(at + 1, consumption_words().counted))
      continue;
    const auto other = std::ranges::find_if(text.amounts, [&](const Amount& amount) {
      const int other_mark = compared_mark(text, amount.first);
      return other_mark != 0 && other_mark != mark && amount.unit->quantity != "Geldbetrag";
    });
    if (other == text.amounts.end()) continue;
    text.words.insert(text.words.begin() + static_cast<std::ptrdiff_t>(at + 1),
                      text.words.begin() + static_cast<std::ptrdiff_t>(other->first + 1),
                      text.words.begin() + static_cast<std::ptrdiff_t>(other->end));
    text.amounts = amounts_in(text.words);
    text.taken.assign(text.words.size(), false);
  }
}

/// The factor of the amount at the front of the words, with the rate behind it; nothing where it cannot be read.
std::optional<Factor> amount_factor(Text& text, const Amount& amount) {
  const ConsumptionWords& lexicon = consumption_words();
  const auto dimension = dimension_of(amount.unit->quantity);
  const auto si = amount.in_si();
  if (!dimension || !si) return std::nullopt;
  Factor factor{.si = *si,
                .dimension = *dimension,
                .is_rate = amount.unit->quantity == "Leistung",
                .compared = compared_mark(text, amount.first),
                .base_si = *si,
                .base = *dimension};
  // "1 m³ sind 10 kwh": a rate of exchange, which turns one into the other either way.
  if (text.has(amount.end, lexicon.equal))
    if (const Amount* other = text.amount_from(amount.end + 1)) {
      const auto other_dimension = dimension_of(other->unit->quantity);
      const auto other_si = other->in_si();
      const auto rate = other_si ? *other_si / *si : std::nullopt;
      if (!other_dimension || !rate) return std::nullopt;
      if (*other_dimension == *dimension) {
        // The same value in another unit: the one that says it more exactly counts.
        text.take(amount.first, amount.end + 1);
        std::optional<Factor> restated = amount_factor(text, *other);
        if (restated)
          for (const Fraction& number : typed_numbers(text, amount.first, amount.end))
            restated->numbers.push_back(number.to_double());
        return restated;
      }
      text.take(amount.first, other->end);
      return Factor{.si = *rate,
                    .dimension = plus(*other_dimension, *dimension, -1),
                    .over = typed_numbers(text, other->first, other->end),
                    .under = typed_numbers(text, amount.first, amount.end),
                    .is_rate = true};
    }
  factor.over = {amount.value};
  std::size_t end = amount.end;
  std::size_t rate = read_rate_behind(text, end, factor, &amount);
  // "20 minuten gießen jeden tag": one word may stand between a value and its period.
  if (rate == 0 && end + 1 < text.words.size() && !text.is_number(end) && !unit_at(text.words, end).unit &&
      text.words[end] != kClauseBreak && !text.begins(end, lexicon.money_asked) && text.has(end + 1, lexicon.per) &&
      period_named(end + 2 < text.words.size() ? text.words[end + 2] : "")) {
    ++end;
    rate = read_rate_behind(text, end, factor, &amount);
  }
  // "verbrauch 7,2 l", "7,2 l verbrauch": what a car uses is per 100 km; in "tank 45 liter, verbrauch 5 l/100 km"
  // the word is of the value behind it.
  if (rate == 0 && (amount.unit->quantity == "Volumen" || amount.unit->quantity == "Energie")) {
    const bool named_use = (amount.first > 0 && text.has(amount.first - 1, lexicon.use_per_hundred)) ||
                           (text.has(end, lexicon.use_per_hundred) && !text.is_number(end + 1));
    if (named_use &&
        std::ranges::any_of(text.amounts, [](const Amount& other) { return other.unit->quantity == "Länge"; })) {
      const auto by = *Fraction::of(100, 1) * unit_scale(*unit_of_symbol("km"));
      if (!by) return std::nullopt;
      factor.si = (factor.si / *by).value_or(factor.si);
      factor.dimension = plus(factor.dimension, *dimension_of("Länge"), -1);
      factor.under.push_back(*Fraction::of(100, 1));
      factor.is_rate = true;
    }
  }
  const auto implied_per = [&](const ChatUnit* per) {
    if (const auto si = per && !factor.implied ? factor.si / unit_scale(*per) : std::nullopt)
      factor.implied = std::pair{*si, plus(factor.dimension, *dimension_of(per->quantity), -1)};
  };
  if (rate == 0 && amount.unit->quantity == "Geldbetrag") {
    for (std::size_t back = 1; back <= 2 && back <= amount.first; ++back)
      for (const auto& [word, symbol] : lexicon.priced_per)
        if (text.words[amount.first - back] == word) implied_per(unit_of_symbol(symbol));
    // "2 kW, 5 minuten, was kostet das bei 32 ct": beside a power or an energy, a price is per kilowatt hour.
    if (std::ranges::any_of(text.amounts, [](const Amount& other) {
          return other.unit->quantity == "Leistung" || other.unit->quantity == "Energie";
        }))
      implied_per(unit_of_symbol("kWh"));
  }
  // "8 h am tag" counts as a share of the day: multiplied, never divided by.
  if (factor.dimension == Dimension{}) factor.may_divide = false;
  text.take(amount.first, end + rate);
  for (const Fraction& number : typed_numbers(text, amount.first, end + rate))
    factor.numbers.push_back(number.to_double());
  return factor;
}

/// "5 mal", "3 ladungen", "4 personen": a count, perhaps per a period; "liter 1,65", "der liter 1,80", "liter kostet
/// 1,79": a price per the unit in front of it.
std::optional<Factor> number_factor(Text& text, std::size_t at, bool money_asked) {
  const ConsumptionWords& lexicon = consumption_words();
  const Fraction value = *number_at(text.words, at);
  for (std::size_t back = 1; back <= 3 && back <= at; ++back) {
    const std::size_t word = at - back;
    const UnitAt unit = unit_at(text.words, word);
    const bool priced_between = word + unit.length + 1 == at && text.begins(at - 1, lexicon.money_asked);
    if (!unit.unit || text.taken[word] || (word + unit.length != at && !priced_between) || !money_asked) continue;
    const auto dimension = dimension_of(unit.unit->quantity);
    const auto si = dimension ? value / unit_scale(*unit.unit) : std::nullopt;
    if (!si || unit.unit->quantity == "Geldbetrag") return std::nullopt;
    text.take(word > 0 && text.has(word - 1, lexicon.articles) ? word - 1 : word, at + 1);
    return Factor{.si = *si, .dimension = plus(kMoney, *dimension, -1), .over = {value}, .is_rate = true};
  }
  // "literpreis 1,70", "strom 0,30": a price named by what it buys, per its usual unit. "20 l benzin für 35,80" is
  // what the amount costs.
  const bool whole_price = at > 0 && text.has(at - 1, lexicon.whole_price_before);
  for (std::size_t back = 1; money_asked && !whole_price && back <= 2 && back <= at; ++back)
    for (const auto& [word, symbol] : lexicon.priced_per)
      if (text.words[at - back] == word && !text.is_number(at + 1) && !text.has(at + 1, lexicon.per))
        if (const ChatUnit* per = unit_of_symbol(symbol))
          if (const auto si = value / unit_scale(*per)) {
            text.take(at, at + 1);
            return Factor{.si = *si,
                          .dimension = plus(kMoney, *dimension_of(per->quantity), -1),
                          .over = {value},
                          .is_rate = true,
                          .base_si = value,
                          .base = kMoney};
          }
  const std::size_t next = at + 1;
  // "8 kwp": the peak power of solar panels.
  if (text.has(next, lexicon.peak_power)) {
    Factor factor{.si = value, .dimension = kPeakPower, .over = {value}, .base_si = value, .base = kPeakPower};
    const std::size_t rate = read_rate_behind(text, next + 1, factor, nullptr);
    text.take(at, next + 1 + rate);
    return factor;
  }
  // "benzin 1,89 pro liter": a price without its sign.
  if (money_asked && text.has(next, lexicon.per)) {
    Factor factor{.si = value, .dimension = kMoney, .over = {value}, .base_si = value, .base = kMoney};
    if (const std::size_t rate = read_rate_behind(text, next, factor, nullptr); rate > 0 && factor.is_rate) {
      text.take(at, next + rate);
      return factor;
    }
  }
  if (next >= text.words.size() || text.is_number(next) || unit_at(text.words, next).unit) return std::nullopt;
  const std::string& word = text.words[next];
  // "einen monat lang", "3 monate": months, which have no unit of their own, as twelfths of a year.
  // "ein monat (30 tage)": the days behind it say how long the month is, and the month counts once.
  const std::size_t behind = text.has(next + 1, lexicon.equal) ? next + 2 : next + 1;
  const Amount* restated = text.amount_from(behind);
  if (const auto period = period_named(word);
      period && period->name == "Monat" && !(restated && restated->unit->quantity == "Zeit")) {
    const auto si = value * period->seconds;
    if (!si) return std::nullopt;
    text.take(at, next + 1);
    return Factor{.si = *si, .dimension = kTime, .over = {value}, .base_si = *si, .base = kTime};
  }
  const bool is_noun = std::ranges::all_of(word, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; }) &&
                       word.size() >= 3 && !text.has(next, lexicon.per) && !text.has(next, lexicon.equal) &&
                       !text.begins(next, lexicon.money_asked);
  if (!text.has(next, lexicon.counted) && !is_noun) return std::nullopt;
  Factor factor{.si = value, .over = {value}, .may_divide = false, .base_si = value};
  const std::size_t rate = read_rate_behind(text, next + 1, factor, nullptr);
  factor.is_bare_count = rate == 0 && !text.has(next, lexicon.counted) && value != *Fraction::of(1, 1);
  text.take(at, next + 1 + rate);
  return factor;
}

/// Reads every value of the message into factors, and what is asked from the words left over.
struct Problem {
  std::vector<Factor> factors;
  Asked asked;
  /// The periods the rates of the message are counted per, which a result may also be given per.
  std::vector<Period> periods;
  /// "miete 89 für den tag": money paid once beside what is used, added to its cost.
  std::vector<Fraction> fees;
};

/// "2 hunde, der große frisst 400 g am tag, der kleine 150 g": a weight or a volume told for another one right behind
/// a rate of its kind, with nothing of its own that it is per, is what that one eats or drinks, per the same; the
/// shares add up, and the count of those who take them only tells how many there are.
void add_rates_of_each(Problem& problem) {
  std::vector<Factor>& factors = problem.factors;
  std::size_t added = 0;
  for (std::size_t at = 1; at < factors.size();) {
    Factor& rate = factors[at - 1];
    const Factor& share = factors[at];
    const bool alike = rate.is_rate && !share.is_rate && share.is_typed && share.for_another && rate.compared == 0 &&
                       share.compared == 0 && share.base == rate.base &&
                       (share.base == *dimension_of("Masse") || share.base == *dimension_of("Volumen")) &&
                       share.under.empty() && rate.base_si != Fraction();
    const auto scale = alike ? rate.si / rate.base_si : std::nullopt;
    const auto part = scale ? share.base_si * *scale : std::nullopt;
    const auto si = part ? rate.si + *part : std::nullopt;
    if (!si) {
      ++at;
      continue;
    }
    rate.si = *si;
    rate.over = {(rate.over.front() + share.over.front()).value_or(rate.over.front())};
    rate.base_si = (rate.base_si + share.base_si).value_or(rate.base_si);
    std::ranges::copy(share.numbers, std::back_inserter(rate.numbers));
    factors.erase(factors.begin() + static_cast<std::ptrdiff_t>(at));
    added += added == 0 ? 2 : 1;
  }
  if (added == 0) return;
  // The count of them, where it is as many as the shares, is no factor of its own.
  const auto count = std::ranges::find_if(factors, [&](const Factor& factor) {
    return factor.is_bare_count && factor.si == *Fraction::of(static_cast<long long>(added), 1);
  });
  if (count == factors.end()) return;
  if (count->numbers.empty())
    std::ranges::transform(count->over, std::back_inserter(count->numbers), &Fraction::to_double);
  count->si = *Fraction::of(1, 1);
  count->over.clear();
  count->is_bare_count = false;
}

void ask_per(Asked& asked, const Fraction& seconds_or_scale, const Dimension& dimension, std::string name) {
  asked.per_si = (asked.per_si * seconds_or_scale).value_or(asked.per_si);
  asked.per = plus(asked.per, dimension);
  asked.per_names.push_back(std::move(name));
}

std::optional<Problem> problem_of(std::string_view message) {
  const ConsumptionWords& lexicon = consumption_words();
  if (message.contains('%') || message.contains('=')) return std::nullopt;
  Text text{.words = words_for_rates(message)};
  // "23 km zur arbeit und wieder zurück, 5 tage die woche": the days of a way to work are how often it is driven.
  const bool is_trip =
      std::ranges::any_of(text.words,
                          [&](const std::string& word) {
                            return std::ranges::any_of(
                                lexicon.commute, [&](const std::string& stem) { return begins_with_stem(word, stem); });
                          }) ||
      std::ranges::any_of(lexicon.round_trip,
                          [&](const std::string& phrase) { return folded_for_units(message).contains(phrase); });
  for (std::size_t at = 1; is_trip && at + 2 < text.words.size(); ++at) {
    const bool per_period = is_one_of(text.words[at + 1], lexicon.per) &&
                            (period_named(text.words[at + 2]) ||
                             (at + 3 < text.words.size() && is_one_of(text.words[at + 2], lexicon.per) &&
                              period_named(text.words[at + 3])));
    // "5 tage, wie weit in der woche": days counted alone are as many trips too.
    const bool alone = !is_one_of(text.words[at + 1], lexicon.per) && !unit_at(text.words, at + 1).unit;
    if (is_one_of(text.words[at], lexicon.trip_days) && number_at(text.words, at - 1) && (per_period || alone))
      text.words[at] = "mal";
  }
  text.amounts = amounts_in(text.words);
  text.taken.assign(text.words.size(), false);
  with_unit_of_the_other_compared(text);
  // "monatskosten", "jahresersparnis": what is asked behind the period it is asked per.
  const auto begins_as = [&](std::string_view word, const Texts& stems) {
    for (const std::string& compound : lexicon.period_compounds)
      if (word.starts_with(compound) && word.size() > compound.size() + 3) word.remove_prefix(compound.size());
    return std::ranges::any_of(stems, [&](const std::string& stem) { return begins_with_stem(word, stem); });
  };
  // "wasserkocher 2200 watt, 10 minuten am tag, 30 tage, 40 ct die kwh": a price told where nothing is asked asks
  // what it all costs.
  const bool asks_nothing = !message.contains('?') && std::ranges::none_of(text.words, [&](const std::string& word) {
    return is_one_of(word, lexicon.question_words);
  });
  bool names_money = false;
  for (std::size_t at = 0; at < text.words.size() && !names_money; ++at)
    if (const UnitAt unit = unit_at(text.words, at); unit.unit) names_money = unit.unit->quantity == "Geldbetrag";
  // "strom 0,30": a price named by what it buys tells of money too.
  for (std::size_t at = 0; at + 1 < text.words.size() && !names_money; ++at)
    names_money = std::ranges::any_of(lexicon.priced_per, [&](const auto& priced) {
      return text.words[at] == priced.first && number_at(text.words, at + 1).has_value();
    });
  // "strom 0,36 je kwh, was pro woche": what a price makes per a period.
  bool asks_per_period = false;
  for (std::size_t at = 0; at + 1 < text.words.size(); ++at)
    asks_per_period |=
        text.words[at] == "was" &&
        (period_named(text.words[at + 1]) ||
         (text.has(at + 1, lexicon.per) && at + 2 < text.words.size() && period_named(text.words[at + 2])));
  const auto ends_in_money = [&](const std::string& word) {
    return std::ranges::any_of(lexicon.money_endings, [&](const std::string& end) {
      return word.size() > end.size() + 2 && word.ends_with(end);
    });
  };
  const bool money_asked = std::ranges::any_of(text.words,
                                               [&](const std::string& word) {
                                                 return begins_as(word, lexicon.money_asked) || ends_in_money(word);
                                               }) ||
                           ((asks_nothing || asks_per_period) && names_money);
  const bool commutes = std::ranges::any_of(text.words, [&](const std::string& word) {
    return std::ranges::any_of(lexicon.commute, [&](const std::string& stem) { return begins_with_stem(word, stem); });
  });
  bool goes_back = false, one_way = false;
  Problem problem;
  for (std::size_t at = 0; at < text.words.size(); ++at) {
    if (text.taken[at]) continue;
    if (const std::size_t trip = text.phrase_at(at, lexicon.round_trip)) {
      // "hin und zurück 120 km" names the whole way; "80 km hin und zurück", "23 km einfach, hin und zurück" are
      // driven twice.
      const auto is_way = [&](const Amount* amount) { return amount && amount->unit->quantity == "Länge"; };
      // "hin und zurück sind es 2 mal 150 km": the way behind a verb, or so many times a way, is the whole way too.
      bool names_whole_way = false;
      for (std::size_t next = at + trip; next < at + trip + 3 && next < text.words.size() && !names_whole_way; ++next) {
        names_whole_way =
            is_way(text.amount_from(next)) ||
            (text.is_number(next) && text.has(next + 1, lexicon.counted) && is_way(text.amount_from(next + 2)));
        if (!text.has(next, lexicon.equal) && !text.has(next, {"es"})) break;
      }
      goes_back |= !names_whole_way;
      text.take(at, at + trip);
      continue;
    }
    if (const std::size_t words = text.phrase_at(at, lexicon.one_way)) {
      one_way = true;
      text.take(at, at + words);
      continue;
    }
    if (const std::size_t words = text.phrase_at(at, lexicon.all_day)) {
      text.take(at, at + words);
      continue;
    }
    // "wie hoch ist der verbrauch auf 100 km": a rate asked for.
    if (text.has(at, lexicon.per) && text.has(at + 1, lexicon.hundred))
      if (const UnitAt unit = unit_at(text.words, at + 2); unit.unit && dimension_of(unit.unit->quantity)) {
        const auto scale = *Fraction::of(100, 1) * unit_scale(*unit.unit);
        if (!scale) return std::nullopt;
        ask_per(problem.asked, *scale, *dimension_of(unit.unit->quantity), "100 " + unit.unit->symbol);
        problem.asked.typed.push_back(100);
        text.take(at, at + 2 + unit.length);
        continue;
      }
    // "jeden tag 14 km", "täglich 6 km": a period told before the amount it is the rate of.
    if (const std::size_t period_words = text.has(at, lexicon.period_adverbs)                                   ? 1
                                         : text.has(at, lexicon.per) && !text.has(at, lexicon.per_hundred_only) ? 2
                                                                                                                : 0;
        period_words > 0 && at + period_words - 1 < text.words.size() && !text.taken[at + period_words - 1])
      if (const auto period = period_named(text.words[at + period_words - 1]))
        if (const Amount* amount = text.amount_from(at + period_words);
            amount && amount->unit->quantity != "Geldbetrag") {
          auto factor = amount_factor(text, *amount);
          if (!factor || factor->is_rate) return std::nullopt;
          factor->si = (factor->si / period->seconds).value_or(factor->si);
          factor->dimension = plus(factor->dimension, kTime, -1);
          factor->is_rate = true;
          // "jeden tag 3 stunden" is a share of the day, as "3 stunden am tag" is.
          if (factor->dimension == Dimension{}) factor->may_divide = false;
          text.take(at, at + period_words);
          problem.factors.push_back(*factor);
          continue;
        }
    // "miete 89 für den tag": a fee paid once, which the cost of what is used does not multiply. Paid per a period
    // ("miete 30 € pro tag"), it is left to other readers.
    if (text.is_number(at) && at > 0 && text.begins(at - 1, lexicon.fees)) {
      std::size_t end = at + 1;
      if (const UnitAt unit = unit_at(text.words, end); unit.unit) {
        if (unit.unit->quantity != "Geldbetrag") return std::nullopt;
        end += unit.length;
      }
      if (const std::size_t once = text.phrase_at(end, lexicon.paid_once))
        end += once;
      else if (text.has(end, lexicon.per) || text.has(end, lexicon.period_adverbs))
        return std::nullopt;
      const Amount* amount = text.amount_from(at);
      const auto euros = amount ? amount->in_si() : number_at(text.words, at);
      if (!euros) return std::nullopt;
      problem.fees.push_back(*euros);
      text.take(at - 1, end);
      continue;
    }
    if (const Amount* amount = text.amount_from(at)) {
      auto factor = amount_factor(text, *amount);
      if (!factor) return std::nullopt;
      factor->for_another = at >= 2 && text.has(at - 2, {"der", "die", "das"}) && text.words[at - 1].size() > 3 &&
                            text.words[at - 1].ends_with('e') && !text.is_number(at - 1) &&
                            !unit_at(text.words, at - 1).unit;
      problem.factors.push_back(*factor);
      continue;
    }
    // "reicht ein 15 kg sack": an article before a number is no count of its own.
    if (text.is_number(at) && text.is_number(at + 1) && text.has(at, {"ein", "eine", "einen", "einem", "einer"})) {
      text.take(at, at + 1);
      continue;
    }
    if (text.is_number(at)) {
      const auto factor = number_factor(text, at, money_asked);
      if (!factor) return std::nullopt;
      problem.factors.push_back(*factor);
      continue;
    }
  }
  add_rates_of_each(problem);
  // "35 km einfach" to work and back each day: a commute is a trip there and back.
  if (goes_back || (one_way && commutes))
    problem.factors.push_back(
        {.si = *Fraction::of(2, 1), .over = {*Fraction::of(2, 1)}, .may_divide = false, .is_typed = false});
  for (std::size_t at = 0; at < text.words.size(); ++at)
    if (const auto period = period_named(text.words[at]); period && text.taken[at]) problem.periods.push_back(*period);
  // What is asked: a unit named without a number ("wie viel kwh"), per the units and periods that no value took.
  Asked& asked = problem.asked;
  for (std::size_t at = 0; at < text.words.size(); ++at) {
    if (text.taken[at]) continue;
    const bool after_per =
        at > 0 && !text.taken[at - 1] && text.has(at - 1, lexicon.per) && !text.has(at - 1, lexicon.per_hundred_only);
    const bool after_article = at > 0 && !text.taken[at - 1] && text.has(at - 1, lexicon.articles);
    if (text.has(at, lexicon.period_adverbs) || (after_per && period_named(text.words[at]))) {
      // "ich laufe jeden tag 8.500 schritte": a period before a number says what that number is per, which no value
      // took; it is not asked.
      if (text.is_number(at + 1)) return std::nullopt;
      const auto period = period_named(text.words[at]);
      ask_per(asked, period->seconds, kTime, period->name);
      continue;
    }
    if (const auto compound = std::ranges::find_if(lexicon.period_compounds,
                                                   [&](const std::string& stem) {
                                                     return text.words[at].size() > stem.size() + 3 &&
                                                            text.words[at].starts_with(stem) &&
                                                            !unit_spelled(text.words[at]);
                                                   });
        compound != lexicon.period_compounds.end()) {
      const std::string stem = compound->substr(0, compound->size() - (compound->ends_with("es") ? 2 : 1));
      if (const auto period = period_named(stem == "woch" ? "woche" : stem)) {
        ask_per(asked, period->seconds, kTime, period->name);
        continue;
      }
    }
    const UnitAt unit = unit_at(text.words, at);
    if (!unit.unit) continue;
    const auto dimension = dimension_of(unit.unit->quantity);
    if (!dimension) return std::nullopt;
    // "das kilo kostet 3 euro": the unit the price is for, told before it, which the price reader reads.
    if (after_article && at + unit.length + 1 < text.words.size() &&
        begins_as(text.words[at + unit.length], {"kost"}) && number_at(text.words, at + unit.length + 1))
      return std::nullopt;
    // "40 ct die kwh": the unit a price right before it is for.
    const bool after_price = after_article && at >= 2 && unit_at(text.words, at - 2).unit &&
                             unit_at(text.words, at - 2).unit->quantity == "Geldbetrag";
    if (after_per || (after_article && (money_asked || after_price) && unit.unit->quantity != "Geldbetrag")) {
      ask_per(asked, unit_scale(*unit.unit), *dimension, unit.unit->symbol);
    } else {
      if (asked.unit && asked.unit->quantity != unit.unit->quantity) return std::nullopt;
      asked.unit = unit.unit;
    }
    at += unit.length - 1;
  }
  const auto has_stem_of = [&](const Texts& stems) {
    return std::ranges::any_of(text.words, [&](const std::string& word) { return begins_as(word, stems); });
  };
  if (asked.unit)
    asked.dimension = dimension_of(asked.unit->quantity);
  else if (has_stem_of(lexicon.distance_asked))
    asked.unit = unit_of_symbol("km");
  else if (has_stem_of(lexicon.time_asked))
    asked.unit = unit_of_symbol("h");
  else if (money_asked)
    asked.unit = unit_of_symbol("€");
  else if (has_stem_of(lexicon.volume_asked))
    asked.unit = unit_of_symbol("l");
  // "450 w, 4 stunden am tag, 0,31 € die kwh, pro monat": a price and a period asked per, with no other question,
  // ask for the cost per that period.
  else if (!asked.per_names.empty() && names_money)
    asked.unit = unit_of_symbol("€");
  if (!asked.unit) return std::nullopt;
  asked.dimension = dimension_of(asked.unit->quantity);
  // Two of a kind, the old and the new, are compared where a saving is asked: their difference counts.
  if (has_stem_of(lexicon.savings)) {
    // "unser kühlschrank braucht 300 kwh im jahr, ein neuer 120 kwh": where one alone is called old or new, the one
    // other amount of its kind is the other.
    if (std::ranges::count_if(problem.factors, [](const Factor& factor) { return factor.compared != 0; }) == 1) {
      const Factor& marked = *std::ranges::find_if(problem.factors, [](const Factor& f) { return f.compared != 0; });
      std::vector<Factor*> alike;
      for (Factor& factor : problem.factors)
        if (factor.compared == 0 && factor.base == marked.base && factor.is_typed && !factor.is_bare_count)
          alike.push_back(&factor);
      if (alike.size() == 1) alike.front()->compared = 3 - marked.compared;
    }
    auto old = std::ranges::find(problem.factors, 1, &Factor::compared);
    auto young = std::ranges::find(problem.factors, 2, &Factor::compared);
    // "alter 300 kwh im jahr, neuer 120 kwh": the new one counted per the period of the old.
    if (old != problem.factors.end() && young != problem.factors.end() && old->base == young->base &&
        old->is_rate != young->is_rate && old->under.empty() && young->under.empty()) {
      Factor& bare = old->is_rate ? *young : *old;
      const Factor& rate = old->is_rate ? *old : *young;
      const auto scale = rate.si / rate.base_si;
      const auto si = scale ? bare.si * *scale : std::nullopt;
      if (!si) return std::nullopt;
      bare.si = *si;
      bare.dimension = rate.dimension;
      bare.is_rate = true;
    }
    if (old != problem.factors.end() && young != problem.factors.end() && old->dimension == young->dimension &&
        old->under == young->under && old->over.size() == 1 && young->over.size() == 1) {
      const auto si = old->si - young->si, over = old->over.front() - young->over.front();
      if (!si || !over) return std::nullopt;
      old->si = *si;
      old->over = {*over};
      old->compared = 0;
      std::ranges::copy(young->numbers, std::back_inserter(old->numbers));
      problem.factors.erase(young);
    } else if (old != problem.factors.end() && young != problem.factors.end()) {
      // The old and the new one that could not be set against each other give no saving.
      return std::nullopt;
    }
  }
  return problem;
}

/// The product of the factors, each multiplied (+1) or divided (-1).
struct Combination {
  std::vector<int> exponents;
  Fraction value;
  int divisions = 0;
};

std::optional<Combination> only_combination(const std::vector<Factor>& factors, const Dimension& wanted) {
  const std::size_t count = factors.size();
  std::optional<Combination> best;
  bool tied = false;
  for (std::size_t mask = 0; mask < (std::size_t{1} << count); ++mask) {
    Combination combination{.exponents = std::vector<int>(count, 1), .value = *Fraction::of(1, 1)};
    Dimension dimension{};
    bool possible = true;
    for (std::size_t at = 0; at < count && possible; ++at) {
      const bool divides = (mask >> at) & 1;
      if (divides && !factors[at].may_divide) possible = false;
      combination.exponents[at] = divides ? -1 : 1;
      combination.divisions += divides;
      dimension = plus(dimension, factors[at].dimension, combination.exponents[at]);
      const auto next = divides ? combination.value / factors[at].si : combination.value * factors[at].si;
      if (!next)
        possible = false;
      else
        combination.value = *next;
    }
    if (!possible || dimension != wanted) continue;
    if (!best || combination.divisions < best->divisions) {
      best = combination;
      tied = false;
    } else if (combination.divisions == best->divisions && combination.value != best->value) {
      tied = true;
    }
  }
  if (tied) return std::nullopt;
  return best;
}

/// What this reader leaves to others: wages and rents (money and time alone), a bill shared by people, and two
/// values of one kind that are not an old and a new one compared, as in "3 € täglich reicht 40 tage, wie lange bei 5
/// €".
bool makes_sense(const Problem& problem) {
  const bool physical = std::ranges::any_of(problem.factors, [](const Factor& factor) {
    return factor.dimension[0] != 0 || factor.dimension[1] != 0 || factor.dimension[4] != 0;
  });
  if (!physical) return false;
  const bool money = problem.asked.unit->quantity == "Geldbetrag";
  if (money && std::ranges::any_of(problem.factors, &Factor::is_bare_count)) return false;
  // "in meiner 4 zimmer wohnung sind 6 led lampen à 9 watt": of two counts of things, which one the rates are for is
  // not told by their units.
  if (std::ranges::count_if(problem.factors, &Factor::is_bare_count) > 1) return false;
  constexpr Dimension kNone{};
  for (std::size_t first = 0; first < problem.factors.size(); ++first)
    for (std::size_t second = first + 1; second < problem.factors.size(); ++second)
      if (problem.factors[first].dimension == problem.factors[second].dimension &&
          problem.factors[first].dimension != kNone)
        return false;
  return true;
}

/// "wir sind 3 freunde und fahren 450 km, 6 l auf 100 km", "ich hab 2 autos, das eine braucht 7 l": what a car uses on
/// its way is not more for the people in it, nor for several cars unless each of them is said to go it.
bool counts_beside_way(std::string_view message, const Problem& problem) {
  constexpr Dimension kPerWay{2, 0, 0, 0, 0};
  const bool per_way = std::ranges::any_of(
      problem.factors, [&](const Factor& factor) { return factor.is_rate && factor.dimension == kPerWay; });
  if (!per_way || std::ranges::none_of(problem.factors, &Factor::is_bare_count)) return false;
  return std::ranges::none_of(words_in(message),
                              [](const Word& word) { return is_one_of(word.folded, consumption_words().each); });
}

std::string product_text(const std::vector<Fraction>& values) {
  std::vector<std::string> texts;
  for (const Fraction& value : values) texts.push_back(sum_text(value));
  return join(texts, " * ");
}

}  // namespace

std::optional<PriceQuestion> consumption_question_in(std::string_view message) {
  std::optional<Problem> problem = problem_of(message);
  if (!problem || problem->factors.empty() || !problem->asked.dimension ||
      (problem->factors.size() < 2 && problem->asked.per_names.empty()) ||
      (std::ranges::none_of(problem->factors, &Factor::is_rate) && problem->asked.per_names.empty()))
    return std::nullopt;
  Asked& asked = problem->asked;
  if (!makes_sense(*problem) || counts_beside_way(message, *problem)) return std::nullopt;
  std::optional<Combination> found = only_combination(problem->factors, plus(*asked.dimension, asked.per, -1));
  bool per_asked = true;
  // "kosten im jahr" beside "ein jahr": a period named twice is asked once.
  if (!found && !asked.per_names.empty()) {
    found = only_combination(problem->factors, *asked.dimension);
    per_asked = false;
  }
  if (!found &&
      std::ranges::any_of(problem->factors, [](const Factor& factor) { return factor.implied.has_value(); })) {
    per_asked = true;
    for (Factor& factor : problem->factors)
      if (factor.implied) {
        std::tie(factor.si, factor.dimension) = *factor.implied;
        factor.is_rate = true;
      }
    found = only_combination(problem->factors, plus(*asked.dimension, asked.per, -1));
    if (!found && !asked.per_names.empty()) {
      found = only_combination(problem->factors, *asked.dimension);
      per_asked = false;
    }
  }
  // "950 kwh pro kwp im jahr, wie viel kwh": per the period of the rate.
  if (!found && asked.per_names.empty() && !problem->periods.empty()) {
    found = only_combination(problem->factors, plus(*asked.dimension, kTime, -1));
    if (found && found->divisions == 0)
      ask_per(asked, problem->periods.front().seconds, kTime, problem->periods.front().name);
    else
      found.reset();
  }
  if (!found) return std::nullopt;
  // In the unit asked for, per what is asked.
  const auto in_unit = found->value / unit_scale(*asked.unit);
  const auto shown = in_unit && per_asked ? *in_unit * asked.per_si : in_unit;
  if (!shown) return std::nullopt;
  std::vector<Fraction> over, under;
  std::vector<double> typed;
  for (std::size_t at = 0; at < problem->factors.size(); ++at) {
    const Factor& factor = problem->factors[at];
    std::ranges::copy(found->exponents[at] > 0 ? factor.over : factor.under, std::back_inserter(over));
    std::ranges::copy(found->exponents[at] > 0 ? factor.under : factor.over, std::back_inserter(under));
  }
  Fraction typed_value = *Fraction::of(1, 1);
  for (const Fraction& value : over) typed_value = (typed_value * value).value_or(typed_value);
  for (const Fraction& value : under) typed_value = (typed_value / value).value_or(typed_value);
  const auto scale = *shown / typed_value;
  if (!scale) return std::nullopt;
  std::string sum = over.empty() ? "1" : product_text(over);
  if (!under.empty()) sum += under.size() == 1 ? " / " + sum_text(under.front()) : " / (" + product_text(under) + ")";
  if (scale->numerator() == 1 && scale->denominator() != 1)
    sum += " / " + sum_text(*Fraction::of(scale->denominator(), 1));
  else if (*scale != *Fraction::of(1, 1))
    sum += " * " + sum_text(*scale);
  for (const Factor& factor : problem->factors) {
    if (!factor.is_typed) continue;
    if (!factor.numbers.empty()) {
      std::ranges::copy(factor.numbers, std::back_inserter(typed));
      continue;
    }
    for (const Fraction& value : factor.over) typed.push_back(value.to_double());
    for (const Fraction& value : factor.under) typed.push_back(value.to_double());
  }
  // "miete 89 für den tag": a fee paid once comes on top of the cost.
  if (!problem->fees.empty() && asked.unit->quantity != "Geldbetrag") return std::nullopt;
  for (const Fraction& fee : problem->fees) {
    sum = "(" + sum + ") + " + sum_text(fee);
    typed.push_back(fee.to_double());
  }
  // Every number of the message takes part, or the message is not this kind of question.
  std::vector<NumberPart> numbers = numbers_in(message);
  std::vector<double> left = typed;
  std::ranges::copy(asked.typed, std::back_inserter(left));
  for (const NumberPart& number : numbers) {
    const auto match = std::ranges::find_if(left, [&](double value) { return std::abs(value - number.value) < 1e-9; });
    if (match == left.end()) return std::nullopt;
    left.erase(match);
  }
  PriceQuestion question{.sum = sum};
  // "für wie viele volle tage reicht der sack": only whole days are asked, so a part of one does not count.
  const std::vector<Word> message_words = words_in(message);
  const auto whole_asked = std::ranges::find_if(
      message_words, [&](const Word& word) { return is_one_of(word.folded, consumption_words().whole_asked); });
  // The whole periods in the person's word for them: "volle tage" gives "Tage".
  std::string whole_periods;
  if (whole_asked != message_words.end() && asked.unit->quantity == "Zeit" &&
      shown->to_double() != std::floor(shown->to_double())) {
    question.shown =
        fmt::format("{} ≈ {}, abgerundet", sum, replace_all(plain_number(round_to(shown->to_double(), 2)), ".", ","));
    question.sum = plain_number(std::floor(shown->to_double()));
    if (whole_asked + 1 != message_words.end() && unit_spelled(whole_asked[1].folded) == asked.unit) {
      const std::string_view typed = whole_asked[1].span.in(message);
      whole_periods = to_upper(first_chars(typed, 1)) + std::string(typed.substr(first_chars(typed, 1).size()));
    }
  }
  question.is_money = asked.unit->quantity == "Geldbetrag";
  if (!question.is_money) {
    question.unit = whole_periods.empty() ? asked.unit->symbol : whole_periods;
    if (per_asked)
      for (const std::string& name : asked.per_names) question.unit += " pro " + name;
  }
  use_numbers_of_value(question.reading, message, typed);
  use_numbers_of_value(question.reading, message, asked.typed);
  // "hin und zurück", "einfach": the words of the way, which the trip was worked out with.
  const ConsumptionWords& lexicon = consumption_words();
  const std::vector<Word> words = words_in(message);
  for (const Texts* phrases : {&lexicon.round_trip, &lexicon.one_way})
    for (const std::string& phrase : *phrases) {
      const std::vector<Word> parts = words_in(phrase);
      for (std::size_t at = 0; !parts.empty() && at + parts.size() <= words.size(); ++at)
        if (std::ranges::equal(parts, std::span(words).subspan(at, parts.size()), {}, &Word::folded, &Word::folded))
          question.reading.use({words[at].span.begin, words[at + parts.size() - 1].span.end});
    }
  return question;
}

}  // namespace oxel
