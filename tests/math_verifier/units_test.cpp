#include <gtest/gtest.h>

#include "math_engine_v2/notation.h"
#include "math_engine_v2/units.h"
#include "math_verifier/si_units.h"
#include "support/assets.h"

#include "support/process.h"

namespace oxel::testing {
namespace {

/// The first spelling of each row of a unit table, or all of them.
Texts spellings_in(std::string_view table, bool all) {
  Texts spellings;
  for (const Json& row : read_asset<Json>(table))
    for (const Json& spelling : row.at("spellings"))
      if (all || spelling == row.at("spellings").front()) spellings.push_back(spelling.get<std::string>());
  return spellings;
}

TEST(UnitTables, AgreeWithGnuUnits) {
  const SymbolTexts their_names{{"", "1"},           {"h", "hour"},  {"a", "commonyear"},
                                {"km/h", "km/hour"}, {"Ω", "ohm"},   {"kΩ", "kohm"},
                                {"MΩ", "Mohm"},      {"°C", "degC"}, {"J/(kg·K)", "J/(kg K)"}};
  for (const std::string& spelling : spellings_in("math_engine_v2/units.json", false)) {
    const UnitConversion unit = parse_unit_symbol(spelling).value();
    const std::string base_units = replace_all(trim_any(format_base_unit(unit.dimension), U"[]"), "·", " ");
    const std::string name = their_names.contains(spelling) ? their_names.at(spelling) : spelling;
    const auto output = run_process({.arguments = {"units", "--terse", "--digits", "15", name, base_units}});
    ASSERT_TRUE(output) << output.error();
    EXPECT_NEAR(parse_real(trim(output->out)).value_or(0), unit.scale, 1e-12 * unit.scale) << spelling << output->out;
  }
  EXPECT_EQ(parse_unit_symbol("°C")->to_si(20), 293.15);
}

TEST(UnitTables, TheEngineReadsEverySpellingOfTheVerifierAlike) {
  for (const std::string& spelling : spellings_in("math_verifier/units.json", true)) {
    const ParsedUnitSpec spec = parse_unit_spec(spelling).value();
    const auto unit = parse_unit_symbol(spelling);
    ASSERT_TRUE(unit) << spelling;
    EXPECT_EQ(unit->scale, spec.scale_to_si) << spelling;
    EXPECT_EQ(format_base_unit(unit->dimension), format_base_unit(spec.dimension)) << spelling;
  }
}

}  // namespace
}  // namespace oxel::testing
