/*
 * Feeds measurement texts to the parser and whole equations to the solver, then compares the
 * numbers or error texts that come back. The solver tests share one helper, which takes a
 * catalogue id or a free equation with its bindings as raw text, so they also exercise the reading
 * of units and tolerances.
 */
#include <gmock/gmock.h>

#include "math_engine_v2/catalog_solver.h"
#include "math_engine_v2/measurement.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;

/// `formula` is an id from the catalogue, or an equation.
Result<CatalogSolution> solve(const std::string& formula, const std::string& target, const SymbolTexts& bindings) {
  // The first entry with this id wins; a text matching none, a misspelt id included, goes on as an
  // equation.
  for (const FormulaCatalogEntry& entry : build_formula_catalogue())
    if (entry.formula_id == formula) return solve_catalog_formula(entry, target, bindings);
  return solve_catalog_formula({.symbolic_equation = formula}, target, bindings);
}

TEST(Measurement, IsReadInFullOrRefused) {
  // A percentage is a share of the nominal value (5 % of 10 is 0.5), and a unit on one side serves
  // both: 2 km +- 0.5 gives 500. A Celsius tolerance is a difference, so it stays 1 without the
  // 273.15 offset.
  const std::tuple<const char*, double, double> cases[] = {{"10 ± 5 %", 10, 0.5},
                                                           {"2 km +- 0.5", 2000, 500},
                                                           {"1 MOhm", 1e6, 0},
                                                           {"230,5 V", 230.5, 0},
                                                           {"1e3 W", 1000, 0},
                                                           {"1 000 W", 1000, 0},
                                                           {"230 V ± 5 mV", 230, 0.005},
                                                           {"25 ± 1 cm", 0.25, 0.01},
                                                           {"-20 °C ± 1 K", 253.15, 1},
                                                           {"1.5 1 ± 0.00%", 1.5, 0},
                                                           {"3EUR", 3, 0}};
  for (const auto& [text, nominal, tolerance] : cases) {
    const auto value = parse_measurement(text);
    // Ends the test here on failure, because the next lines dereference the value.
    ASSERT_TRUE(value) << value.error();
    EXPECT_DOUBLE_EQ(value->nominal, nominal) << text;
    EXPECT_DOUBLE_EQ(value->tolerance, tolerance) << text;
  }
  // A space may group thousands, as in "1 000 W", but not join "2 5"; 1e999 exceeds the range of a
  // double.
  for (const char* text : {"", "viel", "1.2.3 V", "5 Ellen", "2 5 V", "5 V ±", "5 V ± 1 A", "1e999"})
    EXPECT_FALSE(parse_measurement(text)) << text;
}

TEST(CatalogSolver, SolvesForAnyVariableInItsOwnUnit) {
  // Results come in the variable's own unit: 20 cm * sqrt(1.69) is 26, not 0.26. A percentage
  // enters as a fraction: 1000 * 1.1^3 = 1331.
  const std::tuple<const char*, const char*, SymbolTexts, double> cases[] = {
      {"ohm_law", "R", {{"U", "230 V"}, {"I", "5 A"}}, 46},
      {"kinetic_energy", "v", {{"E", "500 J"}, {"m", "10 kg"}}, 10},
      {"kinetic_energy", "v", {{"E", "3e12 J"}, {"m", "7 t"}}, std::sqrt(6e12 / 7000)},
      {"voltage_drop_cable", "A_q", {{"l", "25 m"}, {"I", "16 A"}, {"dU", "6.9 V"}}, 800 / (56 * 6.9)},
      {"dilution_chemistry", "V_1", {{"c_1", "2 mol/l"}, {"c_2", "0.5 mol/l"}, {"V_2", "1 l"}}, 0.25},
      {"baking_pan_scaling", "d_neu", {{"k_back", "1.69"}, {"d_alt", "20 cm"}}, 26},
      {"energy_cost", "c_kwh", {{"K_strom", "3.2 EUR"}, {"E", "10 kWh"}}, 0.32},
      {"compound_interest", "n", {{"K_n", "1331"}, {"K_0", "1000"}, {"p", "10 %"}}, 3},
  };
  for (const auto& [formula, target, bindings, expected] : cases) {
    const auto solution = solve(formula, target, bindings);
    ASSERT_TRUE(solution) << solution.error();
    // The margin scales with the expected value, which must therefore be positive.
    EXPECT_NEAR(solution->result.nominal, expected, 1e-7 * expected) << formula;
    // No binding here has a tolerance, so the worst case must equal the nominal value exactly.
    EXPECT_EQ(solution->result.max_worst_case, solution->result.nominal);
  }
  EXPECT_EQ(solve("ohm_law", "I", {{"U", "1"}, {"R", "1"}})->rearranged_equation, "I = U / R");
  EXPECT_EQ(solve("2 * y = 4", "y", {})->rearranged_equation, "Aufgelöst nach y: [2 * y = 4]");
}

TEST(CatalogSolver, AcceptsNoFalseRoot) {
  // 1/x only nears zero as x grows, 1e-9/x^2 is already tiny at x = 1, "1 = 1" singles out no x,
  // and 9^999 overflows.
  for (const char* equation :
       {"0 = 1/x", "0 = 1e-9/x^2", "x = sqrt(-4)", "x = ln(0)", "x^2 = -1", "1 = 1", "x = 9^999"}) {
    const auto solution = solve(equation, "x", {});
    ASSERT_FALSE(solution) << equation;
    EXPECT_THAT(solution.error(), HasSubstr("Konnte Gleichung"));
  }
}

TEST(CatalogSolver, VariesExactlyTheBindingsWithATolerance) {
  const UncertainResult negative = solve("y = a * b", "y", {{"a", "-5 ± 1"}, {"b", "2"}})->result;
  // The nominal value is -10; a at -6 and -4 gives the ends -12 and -8, still in ascending order.
  EXPECT_EQ(std::tuple(negative.std_dev_sigma, negative.min_worst_case, negative.max_worst_case),
            std::tuple(2, -12, -8));
  // 1 - 3 would be -2, but the range of a positive value stops at zero.
  EXPECT_NEAR(solve("y = a", "y", {{"a", "1 ± 3"}})->result.min_worst_case, 0, 1e-9);

  SymbolTexts bindings;
  // Only h and i, the last two of nine, vary: seven ones plus 0.5 or 1.5 twice give 8 and 10.
  for (const char name : std::string_view("abcdefghi")) bindings[{name}] = name < 'h' ? "1" : "1 ± 0.5";
  const UncertainResult late = solve("y = a+b+c+d+e+f+g+h+i", "y", bindings)->result;
  EXPECT_EQ(std::pair(late.min_worst_case, late.max_worst_case), std::pair(8.0, 10.0));
  EXPECT_DOUBLE_EQ(late.std_dev_sigma, std::sqrt(0.5));

  // All nine now carry a tolerance, which is refused even though the equation uses only a.
  for (std::string& value : std::views::values(bindings)) value = "1 ± 0.5";
  EXPECT_THAT(solve("y = a", "y", bindings).error(), HasSubstr("Höchstens 8"));
}

}  // namespace
}  // namespace oxel::testing
