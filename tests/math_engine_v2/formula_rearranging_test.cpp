/*
 * Turns formulas for one of their symbols and checks the result by calculation instead of by its
 * text. A formula is evaluated forwards from known sizes, rearranged, parsed again and evaluated
 * without the size that it is meant to give back. Equations that can't be turned must yield no
 * result.
 */
#include "math_engine_v2/formula_rearranging.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// NaN stands for a formula that can't be parsed or evaluated. It is near no number, so EXPECT_NEAR
// fails on it.
double value_of(std::string_view text, const FormulaValues& values) {
  const auto tree = parse_formula_expression(text);
  if (!tree) return NAN;
  const auto value = evaluate_formula_expression(*tree, values);
  return value ? value->number : NAN;
}

// Each formula is worked out forwards from the sizes; turned for one of them, it must give that size back.
TEST(FormulaRearranging, GivesBackEachSizeFromTheResult) {
  const std::tuple<const char*, const char*, FormulaValues> cases[] = {
      {"A = pi * r^2", "r", {{"r", 5.64}}},
      {"V = 4 / 3 * pi * r^3", "r", {{"r", 6.2}}},
      {"V = 1 / 3 * pi * r^2 * h", "h", {{"r", 5}, {"h", 11.46}}},
      {"E = 0.5 * m * v^2", "v", {{"m", 4}, {"v", 5}}},
      {"E = 0.5 * m * v^2", "m", {{"m", 4}, {"v", 10}}},
      {"hyp = sqrt(a^2 + b^2)", "b", {{"a", 6}, {"b", 8}}},
      {"U = 2 * (l + b)", "b", {{"l", 6}, {"b", 9}}},
      {"A = (a + c) / 2 * h", "c", {{"a", 8}, {"c", 4}, {"h", 3}}},
      {"rho = m / V", "V", {{"m", 5.4}, {"V", 0.002}}},
      {"t = s / v", "v", {{"s", 45}, {"v", 1.5}}},
      {"x = 10 - y", "y", {{"y", 3}}},
      {"x = -y", "y", {{"y", 3}}},
  };
  // The row is copied, not bound by reference, because the values are changed below.
  for (auto [equation, target, values] : cases) {
    const auto parsed = parse_formula_equation(equation);
    ASSERT_TRUE(parsed) << equation;
    const std::string left = parsed->left.text;
    // Adds the result to the values: for U = 2 * (l + b) with 6 and 9 it is 30, and the turned
    // formula must get b = 9 back from 30 and 6.
    values[left] = value_of(formula_text(parsed->right), values);
    const auto turned = rearranged_for(*parsed, target);
    ASSERT_TRUE(turned) << equation << " for " << target;
    const double expected = values.at(target);
    // With the target removed, a turned formula that still contained it could not be evaluated.
    // Its size has to be read first.
    values.erase(target);
    const auto sides = parse_formula_equation(*turned);
    ASSERT_TRUE(sides) << *turned;
    EXPECT_EQ(sides->left.text, target) << *turned;
    // The tolerance is relative, so that 0.002 is checked as strictly as 45.
    EXPECT_NEAR(value_of(formula_text(sides->right), values), expected, 1e-9 * std::abs(expected)) << *turned;
  }
}

TEST(FormulaRearranging, LeavesAloneWhatOneStepAtATimeCannotUndo) {
  // An unknown base, as in v^2, can be undone; an unknown exponent, as in 2^x, must be refused.
  const std::pair<const char*, const char*> cases[] = {
      {"U = a + b + sqrt(a^2 + b^2)", "a"},  // twice
      {"y = ln(x)", "x"},
      {"y = 2^x", "x"},
      {"y = abs(x)", "x"},
      {"A = l * b", "h"},  // not in it
  };
  for (const auto& [equation, target] : cases)
    EXPECT_FALSE(rearranged_for(*parse_formula_equation(equation), target)) << equation;
}

}  // namespace
}  // namespace oxel::testing
