#include "reading/amounts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "reading/reading.h"
#include "support/numbers.h"

namespace oxel {
namespace {

constexpr std::size_t kLongestSpelling = 3;

/// One letter typed wrong, left out or added, in a word long enough that this cannot make another word.
bool is_near(std::string_view typed, std::string_view spelling) {
  constexpr std::size_t kShortestForgiven = 6;
  if (spelling.size() < kShortestForgiven || typed.size() + 1 < spelling.size() || spelling.size() + 1 < typed.size())
    return false;
  std::size_t front = 0;
  while (front < typed.size() && front < spelling.size() && typed[front] == spelling[front]) ++front;
  // A slip rarely hits the first letter, and "fahren" is no "jahren".
  if (front == 0) return false;
  std::size_t back = 0;
  while (back < typed.size() - front && back < spelling.size() - front &&
         typed[typed.size() - 1 - back] == spelling[spelling.size() - 1 - back])
    ++back;
  return typed.size() - front - back <= 1 && spelling.size() - front - back <= 1;
}

/// "30x40x50cm", "2,5×3,20" and "6*4,5m": sizes multiplied without blanks, in words of their own around "*".
Texts split_products(std::string_view word) {
  Texts pieces;
  std::size_t begin = 0;
  for (std::size_t at = 1; at + 1 < word.size(); ++at) {
    const std::size_t sign = word.substr(at).starts_with("×")       ? std::string_view("×").size()
                             : (word[at] == 'x' || word[at] == '*') ? 1
                                                                    : 0;
    if (sign == 0 || !is_ascii_digit(word[at - 1]) || at + sign >= word.size() || !is_ascii_digit(word[at + sign]))
      continue;
    pieces.emplace_back(word.substr(begin, at - begin));
    pieces.emplace_back("*");
    begin = at + sign;
  }
  pieces.emplace_back(word.substr(begin));
  if (word == "×") pieces.back() = "*";
  return pieces;
}

}  // namespace

AmountWords amount_words_of(std::string_view message) {
  std::vector<std::string> words;
  const std::string folded = folded_for_units(message);
  Texts pieces;
  for (std::string_view word : split_words(folded))
    for (std::string& piece : split_products(word)) pieces.push_back(std::move(piece));
  for (std::size_t at = 0; at < pieces.size(); ++at) {
    std::string_view word = pieces[at];
    // "3 x 2 m, 80 cm tief": a comma behind a unit ends its amount, so that the next is no smaller part of it.
    const bool ends_amount =
        word.ends_with(',') && at > 0 && at + 1 < pieces.size() &&
        std::ranges::all_of(pieces[at - 1], [](char c) { return is_ascii_digit(c) || c == ',' || c == '.'; }) &&
        !pieces[at + 1].empty() && is_ascii_digit(pieces[at + 1].front()) &&
        unit_spelled(trim_any(word, U",")) != nullptr;
    if (ends_amount) {
      words.emplace_back(trim_any(word, U","));
      words.emplace_back(",");
      continue;
    }
    // 5'9" is five feet nine inches, 6' six feet.
    if (const auto feet = split_once(trim_any(word, U",;!?:()"), "'");
        feet && !feet->first.empty() && std::ranges::all_of(feet->first, is_ascii_digit)) {
      const std::string_view inches = trim_end(feet->second, [](char32_t c) { return c == '"' || c == U'″'; });
      if (inches.empty() ||
          std::ranges::all_of(inches, [](char c) { return is_ascii_digit(c) || c == ',' || c == '.'; })) {
        words.emplace_back(feet->first);
        words.emplace_back("ft");
        if (!inches.empty()) {
          words.emplace_back(inches);
          words.emplace_back("zoll");
        }
        continue;
      }
    }
    word = trim_any(word, U",;!?:()„“”»«'");
    while (word.ends_with('.')) word.remove_suffix(1);
    if (word.empty()) continue;
    const std::size_t digits = word.find_first_not_of("-0123456789./");
    if (digits != std::string_view::npos && digits > 0 && is_ascii_digit(word[digits - 1]) && word[digits] != ':') {
      words.emplace_back(word.substr(0, digits));
      word.remove_prefix(digits);
    }
    words.emplace_back(word);
  }
  // "3:30 h" is a duration of 3 h 30 min and "27:30 min" one of 27 min 30 s.
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    const auto parts = split_once(words[index], ":");
    const UnitAt unit = unit_at(words, index + 1);
    if (!parts || !unit.unit || parts->second.size() != 2 || parts->first.empty() ||
        !std::ranges::all_of(parts->first, is_ascii_digit) || !std::ranges::all_of(parts->second, is_ascii_digit))
      continue;
    const std::string whole(parts->first), sixtieths(parts->second);
    const char* smaller = unit.unit->symbol == "h" ? "min" : unit.unit->symbol == "min" ? "s" : nullptr;
    if (!smaller) continue;
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(index),
                words.begin() + static_cast<std::ptrdiff_t>(index + 1 + unit.length));
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(index),
                 {whole, std::string(unit.unit->symbol), sixtieths, smaller});
  }
  // "10 A" beside "230 V" or "100 Ohm" is ampere, not the are of land that the letter is alone.
  const auto is_electric = [&](std::size_t index) {
    const ChatUnit* unit = index > 0 && number_at(words, index - 1) ? unit_at(words, index).unit : nullptr;
    return unit && is_one_of(unit->quantity, {"Elektrische Spannung", "Elektrischer Widerstand", "Leistung"});
  };
  bool electric = false;
  for (std::size_t index = 0; index < words.size(); ++index) electric |= is_electric(index);
  for (std::size_t index = 1; electric && index < words.size(); ++index)
    if (words[index] == "a" && number_at(words, index - 1)) words[index] = "ampere";
  return words;
}

namespace {

/// The units' spellings of one word, by their first letter, in the table's order: a slip never hits the first letter,
/// and a long message asks for them at every number.
const std::vector<std::pair<std::string_view, const ChatUnit*>>& one_word_spellings(char first) {
  static const auto by_first = [] {
    std::array<std::vector<std::pair<std::string_view, const ChatUnit*>>, 256> spellings;
    for (const ChatUnit& unit : chat_unit_table().units)
      for (const std::string& spelling : unit.spellings)
        if (!spelling.empty() && !spelling.contains(' '))
          spellings[static_cast<unsigned char>(spelling.front())].emplace_back(spelling, &unit);
    return spellings;
  }();
  return by_first[static_cast<unsigned char>(first)];
}

UnitAt named_unit_at(const AmountWords& words, std::size_t index) {
  for (std::size_t length = std::min(kLongestSpelling, words.size() - index); length > 0; --length) {
    std::string phrase = words[index];
    for (std::size_t next = 1; next < length; ++next) phrase += " " + words[index + next];
    if (const ChatUnit* unit = unit_spelled(phrase)) return {unit, length};
  }
  // A slip is forgiven only where a unit must stand, behind its number: "passen in meinen eimer" holds no miles.
  if (index < words.size() && index > 0 && !words[index].empty() && number_at(words, index - 1))
    for (const auto& [spelling, unit] : one_word_spellings(words[index].front()))
      if (is_near(words[index], spelling)) return {unit, 1};
  return {};
}

}  // namespace

UnitAt unit_at(const AmountWords& words, std::size_t index) {
  const ChatUnitTable& table = chat_unit_table();
  // "in englische pfund": the word of the unit's system before the unit asked for.
  if (index + 1 < words.size() && is_any_of(words[index], table.unit_systems) &&
      !(index > 0 && number_at(words, index - 1)))
    if (UnitAt behind = unit_at(words, index + 1); behind.unit) {
      ++behind.length;
      if (const ChatUnit* variant = unit_variant(*behind.unit, words[index])) behind.unit = variant;
      return behind;
    }
  UnitAt found = named_unit_at(words, index);
  if (!found.unit) return found;
  // "pfund (englische pounds)", "pfund (us)": the system named behind the unit, alone or with its name in it.
  if (found.unit->symbol == "Pfund" && is_imperial_context(words)) {
    found.unit = chat_unit_for_symbol("lb");
    const std::size_t end = index + found.length;
    if (end < words.size() && (is_any_of(words[end], table.unit_systems) || is_one_of(words[end], {"us", "uk"}))) {
      ++found.length;
      if (const UnitAt again = named_unit_at(words, end + 1); again.unit && again.unit->quantity == "Masse")
        found.length += again.length;
    }
    return found;
  }
  const std::size_t end = index + found.length;
  // "15 gallonen (uk)": the system named behind the unit.
  if (end < words.size() && is_any_of(words[end], table.unit_systems))
    if (const ChatUnit* variant = unit_variant(*found.unit, words[end])) return {variant, found.length + 1};
  // "150 Pfund (lb)", "3 Gallonen / gal": a unit's name with its abbreviation behind it, which says which one is meant.
  const std::size_t abbreviated = end < words.size() && words[end] == "/" ? end + 1 : end;
  if (const UnitAt again = named_unit_at(words, abbreviated);
      again.unit && again.length == 1 && again.unit->quantity == found.unit->quantity &&
      words[abbreviated].size() <= 4 && words[abbreviated].size() < words[end - 1].size() &&
      !number_at(words, abbreviated + 1))
    return {again.unit, abbreviated + 1 - index};
  return found;
}

namespace {

/// "5 gallonen, also uk gallon": the unit named again elsewhere with its system, which says which one was meant; not
/// the unit asked for ("in britische gallonen").
const ChatUnit* restated_variant(const AmountWords& words, const ChatUnit& unit) {
  const ChatUnitTable& table = chat_unit_table();
  for (std::size_t index = 1; index + 1 < words.size(); ++index) {
    const ChatUnit* variant = unit_variant(unit, words[index]);
    if (!variant || !is_any_of(words[index], table.unit_systems) || number_at(words, index - 1) ||
        is_any_of(words[index - 1], table.conversion_words))
      continue;
    if (const UnitAt named = named_unit_at(words, index + 1); named.unit == &unit || named.unit == variant)
      return variant;
  }
  return nullptr;
}

}  // namespace

std::optional<Fraction> number_at(const AmountWords& words, std::size_t index) {
  if (index >= words.size()) return std::nullopt;
  std::string_view word = words[index];
  for (const auto& [spelling, value] : chat_unit_table().number_words)
    if (spelling == word) return exact_value_of(value);
  // "4:30 min/km", a pace, is four minutes and a half.
  if (const auto parts = split_once(word, ":"); parts && !parts->first.empty() && parts->second.size() == 2 &&
                                                std::ranges::all_of(parts->first, is_ascii_digit) &&
                                                std::ranges::all_of(parts->second, is_ascii_digit)) {
    const auto whole = Fraction::from_decimal(parts->first), sixtieths = Fraction::from_decimal(parts->second);
    const auto part = sixtieths ? *sixtieths / *Fraction::of(60, 1) : std::nullopt;
    return whole && part ? *whole + *part : std::nullopt;
  }
  const bool negative = word.starts_with('-');
  if (negative) word.remove_prefix(1);
  if (word.empty() || !is_ascii_digit(word.back())) return std::nullopt;
  auto value = Fraction::from_decimal(word);
  if (const auto share = split_once(word, "/"); share && !value) {
    const auto numerator = Fraction::from_decimal(share->first), denominator = Fraction::from_decimal(share->second);
    value = numerator && denominator && *denominator != Fraction() ? *numerator / *denominator : std::nullopt;
  }
  return value && negative ? Fraction() - *value : value;
}

std::optional<Fraction> Amount::in_si() const {
  const auto scaled = value * unit_scale(*unit);
  return scaled ? *scaled + unit_offset(*unit) : std::nullopt;
}

std::optional<Amount> amount_at(const AmountWords& words, std::size_t index) {
  // "minus 10 Grad" is below zero, "20 minus 10 Grad" a difference.
  const bool is_negative =
      index + 1 < words.size() && words[index] == "minus" && !(index > 0 && number_at(words, index - 1));
  std::size_t digits = is_negative ? index + 1 : index;
  // "eine halbe stunde", "eine dreiviertel stunde": the article of a share, not one more of it.
  if (const auto share = number_at(words, digits + 1);
      share && !is_negative && std::ranges::none_of(words[digits], is_ascii_digit) &&
      std::ranges::none_of(words[digits + 1], is_ascii_digit) && number_at(words, digits) == Fraction::of(1, 1) &&
      share->to_double() < 1)
    ++digits;
  const auto value = number_at(words, digits);
  if (!value) return std::nullopt;
  // "7 englische pfund": the word of the unit's system stands between the number and the unit.
  const std::size_t system =
      digits + 2 < words.size() && is_any_of(words[digits + 1], chat_unit_table().unit_systems) ? 1 : 0;
  UnitAt unit = unit_at(words, digits + 1 + system);
  // "5:30 pro km": minutes and seconds for each kilometre are a runner's pace.
  if (!unit.unit && words[digits].contains(':') && digits + 2 < words.size() &&
      is_any_of(words[digits + 1], {"pro", "je", "/"})) {
    const UnitAt per = unit_at(words, digits + 2);
    if (per.unit && per.unit->symbol == "km") unit = {chat_unit_for_symbol("min/km"), 1 + per.length};
  }
  if (!unit.unit) return std::nullopt;
  if (const ChatUnit* variant =
          system ? unit_variant(*unit.unit, words[digits + 1]) : restated_variant(words, *unit.unit))
    unit.unit = variant;
  unit.length += system;
  if (unit.unit->symbol == "Pfund" && is_imperial_context(words)) unit.unit = chat_unit_for_symbol("lb");
  // "2 kN" beside a force or a pressure is kilonewtons, not the knots of a ship.
  if (unit.unit->symbol == "kn" && words[digits + 1] == "kn" && has_stem(words, chat_unit_table().force_cues))
    unit.unit = chat_unit_for_symbol("kN");
  Amount found{is_negative ? *(Fraction() - *value) : *value, unit.unit, index, digits + 1 + unit.length};
  if (words[digits].contains(':')) found.typed = words[digits] + " " + unit.unit->symbol;
  return found;
}

namespace {

/// "9 in" right behind "5 ft": an amount of the same kind in a smaller unit, which adds to the one before.
std::optional<Amount> merged(const Amount& larger, const Amount& smaller) {
  const ChatUnit &big = *larger.unit, &small = *smaller.unit;
  if (big.quantity != small.quantity || big.offset != "0" || small.offset != "0" || &big == &small) return std::nullopt;
  const Fraction big_scale = unit_scale(big), small_scale = unit_scale(small);
  if (small_scale.to_double() >= big_scale.to_double() || smaller.value.numerator() < 0) return std::nullopt;
  const auto part = smaller.value * small_scale;
  const auto in_larger = part ? *part / big_scale : std::nullopt;
  // "minus 1 m 85 cm" takes off both parts: the sign of the larger is the sign of the whole.
  const bool below_zero = larger.value.numerator() < 0;
  const auto value = in_larger ? (below_zero ? larger.value - *in_larger : larger.value + *in_larger) : std::nullopt;
  if (!value) return std::nullopt;
  const auto plain = [](const Amount& amount) {
    return amount.typed.empty()
               ? amount.value.decimal_text().value_or(amount.value.fraction_text()) + " " + amount.unit->symbol
               : amount.typed;
  };
  return Amount{*value, &big, larger.first, smaller.end, plain(larger) + " " + plain(smaller)};
}

/// "5 foot 11", "6 ft 2 in", "3 meter 20 in zoll": the smaller part behind a whole amount, without a unit (or, for
/// inches, with the English one), added to it, and where the amount ends then. Behind any unit but feet, the part
/// must end the message or stand before the unit asked ("1 m 80 in fuß"), and be less than one of the larger unit:
/// "stange 3 m 20 stück" counts the bars.
std::optional<std::pair<Amount, std::size_t>> part_behind(const AmountWords& words, const Amount& whole,
                                                          std::size_t at) {
  if (!whole.typed.empty() || !whole.value.is_whole()) return std::nullopt;
  const ChatUnitTable& table = chat_unit_table();
  const auto pair =
      std::ranges::find(table.parts_behind, whole.unit->symbol, &std::pair<std::string, std::string>::first);
  const ChatUnit* smaller = pair == table.parts_behind.end() ? nullptr : chat_unit_for_symbol(pair->second);
  const auto number = smaller ? number_at(words, at) : std::nullopt;
  if (!number) return std::nullopt;
  const std::size_t behind = at + 1;
  const bool english_inches = whole.unit->symbol == "ft";
  const bool bare = behind >= words.size() || words[behind] == "in" || !unit_at(words, behind).unit;
  if (!bare || number_at(words, behind)) return std::nullopt;
  if (!english_inches) {
    const auto ratio = unit_scale(*whole.unit) / unit_scale(*smaller);
    const bool ends = behind >= words.size() || is_any_of(words[behind], table.conversion_words);
    if (!ratio || !ends || number->numerator() < 0 || number->to_double() >= ratio->to_double()) return std::nullopt;
  }
  // "6 ft 2 in in cm": the inches' own "in" before the one that asks.
  const bool own_in = english_inches && behind + 1 < words.size() && words[behind] == "in" && words[behind + 1] == "in";
  const Amount part{*number, smaller, at, own_in ? behind + 1 : behind};
  const auto both = merged(whole, part);
  if (!both) return std::nullopt;
  return std::pair{*both, part.end};
}

}  // namespace

/// "10.000 Schritte à 75 cm", "25 Runden je 90 s": a count of things, each of an amount, is that amount times the
/// count.
std::optional<Amount> counted_amount_at(const AmountWords& words, std::size_t index) {
  if (index + 3 >= words.size() || amount_at(words, index) ||
      !is_any_of(words[index + 2], chat_unit_table().each_words))
    return std::nullopt;
  const auto count = number_at(words, index);
  const bool is_noun = std::ranges::all_of(words[index + 1], [](char c) { return !is_ascii_digit(c); }) &&
                       words[index + 1].size() > 1 && !number_at(words, index + 1);
  const auto each = is_noun && count ? amount_at(words, index + 3) : std::nullopt;
  const auto value = each ? *count * each->value : std::nullopt;
  if (!value || !count->is_whole()) return std::nullopt;
  const std::string one =
      each->typed.empty() ? each->value.decimal_text().value_or(each->value.fraction_text()) + " " + each->unit->symbol
                          : each->typed;
  return Amount{*value, each->unit, index, each->end, count->decimal_text().value_or("") + " * " + one};
}

std::vector<Amount> amounts_in(const AmountWords& words) {
  std::vector<Amount> amounts;
  for (std::size_t index = 0; index < words.size(); ++index)
    if (const auto counted = counted_amount_at(words, index)) {
      amounts.push_back(*counted);
      index = counted->end - 1;
    } else if (const auto amount = amount_at(words, index)) {
      // "1,5 m, 20 cm tief" are two sizes: an amount goes on in a smaller unit only behind a whole one ("1 m 80").
      const bool follows =
          !amounts.empty() && (!amounts.back().typed.empty() || amounts.back().value.is_whole()) &&
          (amounts.back().end == index || (amounts.back().end + 1 == index && words[index - 1] == "und"));
      if (const auto both = follows ? merged(amounts.back(), *amount) : std::nullopt)
        amounts.back() = *both;
      else
        amounts.push_back(*amount);
      index = amount->end - 1;
      if (const auto part = part_behind(words, amounts.back(), amount->end)) {
        amounts.back() = part->first;
        index = part->second - 1;
      }
    }
  return amounts;
}

bool is_any_of(std::string_view word, const Texts& spellings) {
  return std::ranges::find(spellings, word) != spellings.end();
}

bool has_stem(const AmountWords& words, const Texts& stems) {
  return std::ranges::any_of(words, [&](const std::string& word) {
    return std::ranges::any_of(stems, [&](const std::string& stem) { return word.starts_with(stem); });
  });
}

bool is_imperial_context(const AmountWords& words) {
  const ChatUnitTable& table = chat_unit_table();
  if (has_stem(words, table.imperial_cues)) return true;
  for (std::size_t index = 1; index < words.size(); ++index)
    if (const ChatUnit* unit = unit_spelled(words[index]);
        unit && std::ranges::find(table.imperial_units, unit->symbol) != table.imperial_units.end() &&
        number_at(words, index - 1))
      return true;
  return false;
}

const ChatUnit* asked_unit(const AmountWords& words, std::string_view quantity) {
  const ChatUnitTable& table = chat_unit_table();
  for (std::size_t index = 0; index + 1 < words.size(); ++index) {
    if (!is_any_of(words[index], table.conversion_words) && !is_any_of(words[index], table.asking_words) &&
        !is_any_of(words[index] + " " + words[index + 1], table.asking_words))
      continue;
    for (std::size_t ahead = index + 1; ahead <= index + 2 && ahead < words.size(); ++ahead)
      if (const UnitAt unit = unit_at(words, ahead); unit.unit && unit.unit->quantity == quantity &&
                                                     !number_at(words, ahead - 1) &&
                                                     !is_any_of(words[ahead - 1] + " " + words[ahead], table.idioms))
        return unit.unit;
  }
  return nullptr;
}

int shown_places(double value) {
  constexpr int kPlaces = 4;
  const double size = std::abs(value);
  if (!std::isfinite(size) || size == 0 || size >= 1) return kPlaces;
  // 0,0000259 m³ keeps its figures: a small value is shown to four of them, not rounded away.
  return std::min(12, kPlaces - 1 - static_cast<int>(std::floor(std::log10(size))));
}

std::string german_amount(const Fraction& value) {
  const int places = shown_places(value.to_double());
  const auto exact = value.decimal_text();
  if (exact && (!exact->contains('.') || exact->size() - exact->find('.') - 1 <= static_cast<std::size_t>(places)))
    return replace_all(*exact, ".", ",");
  const auto rounded = rounded_to(value, places);
  const auto digits = rounded ? rounded->decimal_text() : std::nullopt;
  if (!digits) return "≈ " + replace_all(plain_number(round_to(value.to_double(), places)), ".", ",");
  return "≈ " + replace_all(*digits == "-0" ? "0" : *digits, ".", ",");
}

std::string cents_text(const Fraction& value) {
  std::string euros = rounded_to(value, 2).value_or(value).decimal_text().value_or("");
  if (const std::size_t point = euros.find('.'); point != std::string::npos && euros.size() - point == 2) euros += "0";
  return replace_all(euros, ".", ",");
}

const ChatUnit* unit_asked_in(std::string_view message, std::string_view quantity) {
  return asked_unit(amount_words_of(message), quantity);
}

const ChatUnit* chat_unit_for_symbol(std::string_view symbol) {
  for (const ChatUnit& unit : chat_unit_table().units)
    if (unit.symbol == symbol || is_one_of(symbol, unit.spellings)) return &unit;
  return nullptr;
}

const ChatUnit* unit_of_amount(std::string_view amount) {
  const auto words = amount_words_of(amount);
  const auto found = amount_at(words, 0);
  return found && found->end == words.size() ? found->unit : nullptr;
}

std::string amount_text(const Fraction& value, const ChatUnit& unit) {
  // Euros are written with both places of their cents: "4,80 €".
  if (unit.symbol == "€" && rounded_to(value, 2) == value) return cents_text(value) + " €";
  const bool is_one = value == Fraction::of(1, 1) && !unit.one.empty();
  return german_amount(value) + (unit.symbol.starts_with("°") ? "" : " ") + (is_one ? unit.one : unit.symbol);
}

std::optional<Fraction> amount_of(double value) {
  const double size = std::abs(value);
  const double rounded = parse_real(scientific_number(size, 11)).value_or(size);
  const auto digits = Fraction::from_decimal(plain_number(std::abs(rounded - size) <= 1e-14 * size ? rounded : size));
  return digits && value < 0 ? Fraction() - *digits : digits;
}

std::optional<Fraction> amount_of(const NumberPart& number) {
  if (number.spelled && number.spelled->denominator != 1)
    return Fraction::of(number.spelled->numerator, number.spelled->denominator);
  return amount_of(number.value);
}

}  // namespace oxel
