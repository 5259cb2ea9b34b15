/*
 * Looks up units in a table that is read from its asset on first use and kept until the program
 * ends. The pointers handed out point into that table, so callers neither free them nor copy the
 * unit.
 */
#include "math_verifier/chat_units.h"

#include "support/assets.h"

namespace oxel {

const ChatUnitTable& chat_unit_table() {
  static const auto table = read_asset<ChatUnitTable>("math_verifier/chat_units.json");
  return table;
}

std::string folded_for_units(std::string_view text) {
  std::string folded = to_lower(text);
  // Lower case comes first, so the four small letters are enough: "Größe" becomes "groesse".
  for (const auto& [letter, spelling] : {std::pair{"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"}})
    folded = replace_all(folded, letter, spelling);
  return folded;
}

Fraction unit_scale(const ChatUnit& unit) { return exact_value_of(unit.scale).value(); }
Fraction unit_offset(const ChatUnit& unit) { return exact_value_of(unit.offset).value(); }

const ChatUnit* si_unit_of(std::string_view quantity) {
  const auto& quantities = chat_unit_table().quantities;
  const auto found = std::ranges::find(quantities, quantity, &ChatQuantity::name);
  if (found == quantities.end()) return nullptr;
  for (const ChatUnit& unit : chat_unit_table().units)
    if (unit.symbol == found->si) return &unit;
  return nullptr;
}

// The offset is compared as text, so the table has to write exactly "0" for a unit without one.
// Scales are compared as exact fractions, and the first match in table order wins.
const ChatUnit* unit_with_scale(std::string_view quantity, const Fraction& scale) {
  for (const ChatUnit& unit : chat_unit_table().units)
    if (unit.quantity == quantity && unit.offset == "0" && unit_scale(unit) == scale) return &unit;
  return nullptr;
}

}  // namespace oxel
