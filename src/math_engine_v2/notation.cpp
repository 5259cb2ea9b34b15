/*
 * Formats numbers as briefly as their size allows, and symbol maps as quoted pairs in the order of
 * their symbols.
 */
#include "math_engine_v2/notation.h"

#include <fmt/format.h>

#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

// Needs digits with a decimal point, since "100" would shrink to "1".
std::string without_trailing_zeros(std::string digits) {
  while (digits.ends_with('0')) digits.pop_back();
  if (digits.ends_with('.')) digits.pop_back();
  return digits;
}

}  // namespace

std::string format_number(double value) {
  const double whole = std::round(value);
  // The test for 0 also catches the negative zero that rounding leaves of a tiny negative value.
  if (std::abs(value - whole) < 1e-9) return whole == 0 ? "0" : plain_number(whole);
  if (std::abs(value) < 5e-5) {
    const std::string scientific = scientific_number(value, 4);
    const std::size_t mark = scientific.find('e');
    // Only the mantissa is stripped, or an exponent of -10 would lose its zero.
    return without_trailing_zeros(scientific.substr(0, mark)) + scientific.substr(mark);
  }
  return without_trailing_zeros(fixed_number(value, 4));
}

std::string format_symbol_texts(const SymbolTexts& texts) {
  Texts entries;
  for (const auto& [symbol, text] : texts) entries.push_back(debug_quote(symbol) + ": " + debug_quote(text));
  return fmt::format("{{{}}}", join(entries, ", "));
}

}  // namespace oxel
