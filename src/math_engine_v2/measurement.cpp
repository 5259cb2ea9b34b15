/*
 * Reads a typed measurement into SI units. The text is cut at the tolerance sign, and
 * read_quantity separates number and unit in each half. If only one half names a unit, it holds
 * for both, and a percentage is taken of the nominal value instead. The tolerance comes out as an
 * absolute, non-negative amount.
 */
#include "math_engine_v2/measurement.h"

#include "math_engine_v2/units.h"
#include "support/numbers.h"

namespace oxel {
namespace {

constexpr std::size_t kMaxLength = 200;
constexpr std::string_view kNumberCharacters = "0123456789.,";

// One half as typed, before any conversion, with the blanks in its unit removed.
struct WrittenQuantity {
  double number = 0;
  std::string unit;
};

/// How much of `word` is a number: a sign, digits with a point or comma, an exponent.
std::size_t number_length(std::string_view word) {
  const auto end_of_run = [word](std::size_t start, std::string_view characters) {
    if (start < word.size() && (word[start] == '+' || word[start] == '-')) ++start;
    return std::min(word.find_first_not_of(characters, start), word.size());
  };
  const std::size_t mantissa_end = end_of_run(0, kNumberCharacters);
  if (mantissa_end == word.size() || to_ascii_lower(word[mantissa_end]) != 'e') return mantissa_end;
  const std::size_t exponent_end = end_of_run(mantissa_end + 1, "0123456789");
  // An "e" without digits behind it belongs to the unit: "5eV" is 5 with the unit "eV", while
  // "1e3W" is 1000 with the unit "W".
  return is_ascii_digit(word[exponent_end - 1]) ? exponent_end : mantissa_end;
}

/// Blanks inside a number may follow its sign or precede a group of three digits: "1 000" is one number, while "1.5 1"
/// has the unit "1".
bool continues_number(std::string_view number, std::string_view word) {
  return number.empty() || number == "-" || std::min(word.find_first_not_of("0123456789"), word.size()) == 3;
}

Result<WrittenQuantity> read_quantity(std::string_view text) {
  std::string digits, unit;
  for (const std::string_view word : split_words(text)) {
    // Once the unit has begun, later digits belong to it.
    const std::size_t length = unit.empty() && continues_number(digits, word) ? number_length(word) : 0;
    digits += word.substr(0, length);
    unit += word.substr(length);
  }
  // A comma is a decimal point here, never a separator of thousands: "1,000" is one.
  const auto number = parse_real(replace_all(digits, ",", "."));
  if (!number || !std::isfinite(*number)) return fail("Unlesbare Zahl in '{}'", trim(text));
  return WrittenQuantity{*number, unit};
}

}  // namespace

bool states_tolerance(std::string_view text) { return contains_any(text, {"±", "+-"}); }

Result<TolerancedValue> parse_measurement(std::string_view text) {
  if (text.size() > kMaxLength) return fail("Der Wert ist zu lang (höchstens {} Zeichen)", kMaxLength);
  const std::string spelled = replace_all(text, "+-", "±");
  const auto parts = split_once(spelled, "±");
  OXEL_ASSIGN(WrittenQuantity value, read_quantity(parts ? parts->first : spelled));
  // Without a stated tolerance the spread reads as 0.
  OXEL_ASSIGN(WrittenQuantity spread, read_quantity(parts ? parts->second : "0"));

  const bool is_relative = spread.unit == "%";
  // For "25 ± 1 cm", where the unit stands only at the end. It must come before the conversion of
  // the value.
  if (value.unit.empty() && !is_relative) value.unit = spread.unit;
  OXEL_ASSIGN(const UnitConversion unit, parse_unit_symbol(value.unit));
  const double nominal = unit.to_si(value.number);
  // "16 A ± 5 %" gives 0.8. The absolute value matters for a negative nominal.
  if (is_relative) return TolerancedValue{nominal, std::abs(spread.number / 100 * nominal)};

  OXEL_ASSIGN(const UnitConversion spread_unit, parse_unit_symbol(spread.unit.empty() ? value.unit : spread.unit));
  if (spread_unit.dimension != unit.dimension)
    return fail("Die Einheit der Toleranz ('{}') passt nicht zu '{}'", spread.unit, value.unit);
  // A spread is a difference, so only the unit's scale applies to it: 5 mV beside 230 V becomes
  // 0.005.
  return TolerancedValue{nominal, std::abs(spread.number) * spread_unit.scale};
}

}  // namespace oxel
