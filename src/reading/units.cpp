/*
 * Reads the table of units once, folds its spellings, adds the powers of its lengths, and answers
 * lookups by spelling, system, quantity, dimension and scale. The pointers handed out lead into
 * that one static table, so they stay valid while the program runs and can be compared by address.
 * Spellings are compared exactly, so a caller folds its phrase with `folded_for_units` first.
 */
#include "reading/units.h"

#include <unordered_map>

#include "support/assets.h"

namespace oxel {

namespace {

void fold(Texts& texts) {
  for (std::string& text : texts) text = folded_for_units(text);
}

// Holds for a to z only, so it relies on spellings already folded; one with a space, a digit or a
// mark fails.
bool is_word(std::string_view spelling) {
  return std::ranges::all_of(spelling, [](char c) { return c >= 'a' && c <= 'z'; });
}

/// "quadratmeilen", "ft²", "kubikzoll": each length to each power, as a unit of its own where the table has none.
void add_powers(ChatUnitTable& table) {
  // A copy, because the loop below appends to `table.units`, which may move its elements.
  std::vector<ChatUnit> lengths;
  std::ranges::copy_if(table.units, std::back_inserter(lengths),
                       [](const ChatUnit& unit) { return unit.quantity == "Länge"; });
  for (const ChatUnitPower& power : table.powers)
    for (const ChatUnit& length : lengths) {
      // Needs at least one mark in the power. A length of scale 0.3048 to the power 2 gets
      // "(0.3048)^2"; the offset stays "0".
      ChatUnit raised{.symbol = length.symbol + power.marks.front(),
                      .quantity = power.quantity,
                      .scale = "(" + length.scale + ")^" + std::to_string(power.power)};
      // Leaving out a scale without an exact value keeps `unit_scale` from throwing on a raised
      // unit.
      if (!exact_value_of(raised.scale)) continue;
      for (const std::string& spelling : length.spellings) {
        if (!is_word(spelling)) continue;
        for (const std::string& prefix : power.prefixes) raised.spellings.push_back(prefix + spelling);
        // Only short spellings take a mark: "ft" becomes "ft²", while "meile" gets the prefixes
        // alone.
        if (spelling.size() <= 3)
          for (const std::string& mark : power.marks) raised.spellings.push_back(spelling + mark);
      }
      // A unit the table already has under this symbol keeps its own scale and only gains the
      // spellings it lacks.
      const auto same = std::ranges::find(table.units, raised.symbol, &ChatUnit::symbol);
      if (same == table.units.end())
        table.units.push_back(std::move(raised));
      else
        for (std::string& spelling : raised.spellings)
          if (std::ranges::find(same->spellings, spelling) == same->spellings.end())
            same->spellings.push_back(std::move(spelling));
    }
}

/// Every spelling and word list folded once, so that a message is compared with them as it is.
ChatUnitTable folded_table() {
  auto table = read_asset<ChatUnitTable>("reading/units.json");
  for (ChatUnit& unit : table.units) fold(unit.spellings);
  for (ChatUnitPower& power : table.powers) {
    fold(power.marks);
    fold(power.prefixes);
  }
  for (ChatUnitVariant& variant : table.variants) fold(variant.systems);
  // Comes after the folding of units and powers, since it joins their spellings and tests them
  // with `is_word`.
  add_powers(table);
  for (auto& [spelling, value] : table.number_words) spelling = folded_for_units(spelling);
  for (Texts* words :
       {&table.conversion_words, &table.asking_words, &table.force_cues, &table.conversion_cues, &table.sides,
        &table.shapes_with_formulas, &table.size_questions, &table.speed_questions, &table.pace_questions,
        &table.duration_questions, &table.distance_questions, &table.proportion_questions, &table.each_words,
        &table.perimeter_questions, &table.idioms, &table.question_words, &table.regional_units})
    fold(*words);
  return table;
}

}  // namespace

const ChatUnitTable& chat_unit_table() {
  static const ChatUnitTable table = folded_table();
  return table;
}

const ChatUnit* unit_spelled(std::string_view phrase) {
  static const auto index = [] {
    std::unordered_map<std::string, const ChatUnit*> spellings;
    // `emplace` keeps the first entry, so where two units share a spelling the earlier one in the
    // table wins, and the table's own units stand before the raised ones.
    for (const ChatUnit& unit : chat_unit_table().units)
      for (const std::string& spelling : unit.spellings) spellings.emplace(spelling, &unit);
    return spellings;
  }();
  const auto found = index.find(std::string(phrase));
  return found == index.end() ? nullptr : found->second;
}

// Stems match the beginning of `system`, so "brit" would cover "britische". A variant whose target
// symbol is not in the table is passed over and the search goes on.
const ChatUnit* unit_variant(const ChatUnit& unit, std::string_view system) {
  for (const ChatUnitVariant& variant : chat_unit_table().variants)
    if (variant.of == unit.symbol &&
        std::ranges::any_of(variant.systems, [&](const std::string& stem) { return system.starts_with(stem); }))
      for (const ChatUnit& other : chat_unit_table().units)
        if (other.symbol == variant.is) return &other;
  return nullptr;
}

std::string folded_for_units(std::string_view text) { return with_plain_letters(to_lower(text)); }

// Evaluates the text anew on each call, and throws where it has no exact value.
Fraction unit_scale(const ChatUnit& unit) { return exact_value_of(unit.scale).value(); }
Fraction unit_offset(const ChatUnit& unit) { return exact_value_of(unit.offset).value(); }

// Null both for an unknown quantity and for one whose SI symbol no unit bears.
const ChatUnit* si_unit_of(std::string_view quantity) {
  const auto& quantities = chat_unit_table().quantities;
  const auto found = std::ranges::find(quantities, quantity, &ChatQuantity::name);
  if (found == quantities.end()) return nullptr;
  for (const ChatUnit& unit : chat_unit_table().units)
    if (unit.symbol == found->si) return &unit;
  return nullptr;
}

const ChatUnit* si_unit_of_dimension(std::string_view dimension) {
  const auto& quantities = chat_unit_table().quantities;
  const auto found = std::ranges::find(quantities, dimension, &ChatQuantity::dimension);
  // Quantities without a dimension hold an empty one, so an empty label would otherwise match the
  // first of them.
  return dimension.empty() || found == quantities.end() ? nullptr : si_unit_of(found->name);
}

const ChatUnit* unit_with_scale(std::string_view quantity, const Fraction& scale) {
  // The offset is compared as text, so only the literal "0" counts, and the scales must be equal
  // exactly, with no tolerance.
  for (const ChatUnit& unit : chat_unit_table().units)
    if (unit.quantity == quantity && unit.offset == "0" && unit_scale(unit) == scale) return &unit;
  return nullptr;
}

}  // namespace oxel
