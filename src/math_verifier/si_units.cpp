/*
 * Translates between unit texts and SI dimensions with two tables, each read from its asset on
 * first use and kept from then on. One table leads from a spelling to a scale and a dimension, the
 * other from a dimension to the names shown to the user.
 */
#include "math_verifier/si_units.h"

#include "support/assets.h"

namespace oxel {
namespace {

struct SiUnitRow {
  Texts spellings;
  double scale = 1;
  SiDimension dimension{};
};
BOOST_DESCRIBE_STRUCT(SiUnitRow, (), (spellings, scale, dimension))

struct SiQuantityRow : DimensionName {
  SiDimension dimension{};
};
// The base list is empty, so the inherited names have to be listed here as members.
BOOST_DESCRIBE_STRUCT(SiQuantityRow, (), (dimension, unit_symbol, quantity_de))

}  // namespace

std::optional<ParsedUnitSpec> parse_unit_spec(std::string_view text) {
  static const auto units = read_asset<std::vector<SiUnitRow>>("math_verifier/units.json");
  text = trim(text);
  // The first row that knows the spelling wins, so the order of the asset matters if two rows
  // share one.
  for (const SiUnitRow& unit : units)
    if (is_one_of(text, unit.spellings)) return ParsedUnitSpec{unit.scale, unit.dimension};
  return std::nullopt;
}

DimensionName si_dimension_labels(const SiDimension& dimension) {
  static const auto quantities = read_asset<std::vector<SiQuantityRow>>("math_verifier/quantities.json");
  const auto found = std::ranges::find(quantities, dimension, &SiQuantityRow::dimension);
  // A dimension without a row still gets names, so messages such as the one in add_to_term always
  // have something to print.
  if (found == quantities.end()) return {"SI-abgeleitet", "Zusammengesetzte SI-Größe"};
  return *found;
}

std::string format_dimension_label(const SiDimension& dimension) {
  return is_dimensionless(dimension) ? "[1] (dimensionslos)" : format_base_unit(dimension);
}

}  // namespace oxel
