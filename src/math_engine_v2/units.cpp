/*
 * Finds units by spelling and quantity names by dimension in two asset tables, each read on first
 * use and then kept. The row types add the search key to the public structs, and returning a row
 * drops it again.
 */
#include "math_engine_v2/units.h"

#include "support/assets.h"

namespace oxel {
namespace {

struct UnitRow : UnitConversion {
  Texts spellings;
  static constexpr std::array kDefaulted{"offset"};
};
BOOST_DESCRIBE_STRUCT(UnitRow, (), (spellings, scale, offset, dimension))

struct QuantityRow : DimensionName {
  DimensionVector dimension{};
};
BOOST_DESCRIBE_STRUCT(QuantityRow, (), (dimension, unit_symbol, quantity_de))

}  // namespace

Result<UnitConversion> parse_unit_symbol(std::string_view text) {
  static const auto units = read_asset<std::vector<UnitRow>>("math_engine_v2/units.json");
  text = trim(text);
  // The first row with the spelling wins.
  for (const UnitRow& unit : units)
    if (is_one_of(text, unit.spellings)) return unit;
  return fail("Unbekannte Einheit '{}'", text);
}

DimensionName quantity_name_for_dimension(const DimensionVector& dimension) {
  static const auto quantities = read_asset<std::vector<QuantityRow>>("math_engine_v2/quantities.json");
  const auto found = std::ranges::find(quantities, dimension, &QuantityRow::dimension);
  // An unlisted dimension is no error; it gets a general name.
  if (found == quantities.end()) return {"SI-abgeleitet", "Zusammengesetzte 8D-SI-Größe"};
  return *found;
}

}  // namespace oxel
