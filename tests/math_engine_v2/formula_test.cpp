/*
 * Checks how formulas are evaluated, how numbers are shown, and how units are used to judge and
 * repair equations. The dimension tests and the repair tests share one table of units: an equation
 * passes if both sides have the same dimension, and a misread operator is replaced where that
 * makes the dimensions fit. Failures are compared by their message, since that is what tells the
 * reader what is wrong.
 */
#include <gmock/gmock.h>

#include "math_engine_v2/dimensional_guard.h"
#include "math_engine_v2/ocr_healing.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;

std::string value_or_error(std::string_view text) {
  const auto tree = parse_formula_expression(text);
  if (!tree) return tree.error();
  // The name x1e looks like the start of a number with an exponent. "x1e-5" must still be read as
  // x1e minus 5, which is 2.
  const auto value = evaluate_formula_expression(*tree, {{"a", 5}, {"b", 2}, {"g", 10}, {"x1e", 7}});
  return value ? format_number(value->number) : std::string(value.error());
}

TEST(FormulaTree, FollowsTheRulesOfArithmetic) {
  // Powers group from the left, so 2^3^2 is 8^2 = 64, and a leading minus applies after the power.
  // The 400 nested brackets make 801 characters, short enough to reach the depth limit; the
  // 100,000 minus signs already fail on length.
  const std::pair<std::string, std::string> cases[] = {
      {"2 + 3 * 4", "14"},
      {"((2 + 3)) * (4)", "20"},
      {"10-4-3", "3"},
      {"8/4/2", "1"},
      {"2^3^2", "64"},
      {"-3^2", "-9"},
      {"2*-3", "-6"},
      {"2^-1*3", "1.5"},
      {"a - -b", "7"},
      {"2.5e-3 * 1e+3", "2.5"},
      {"x1e-5", "2"},
      {"sqrt(16)*ln(e) + abs(-1)", "5"},
      {"g * kappa", "560000000"},
      {"a/1e-16", "Division durch 0"},
      {"exp(1)", "Unbekannte Variable 'exp(1)'"},
      {"(a", "Unbekannte Variable '(a'"},
      {"a*", "In der Formel fehlt ein Operand."},
      {"sqrt()", "In der Formel fehlt ein Operand."},
      {repeat("(", 400) + "1" + repeat(")", 400), "Die Formel ist zu tief verschachtelt (höchstens 128 Ebenen)."},
      {repeat("-", 100'000), "Die Formel ist zu lang (höchstens 1000 Zeichen je Seite)."},
  };
  // Shows just the start of the input on failure, as the longest one has 100,000 characters.
  for (const auto& [text, expected] : cases) EXPECT_EQ(value_or_error(text), expected) << first_chars(text, 40);
}

TEST(FormatNumber, ShowsLargeAndSmallValues) {
  // Values are rounded to four decimals without trailing zeros. 0.00002 would vanish that way and
  // is shown with an exponent, while -1e-10 counts as zero and loses its sign.
  const std::pair<double, std::string> cases[] = {
      {2.5, "2.5"},      {1.0 / 3, "0.3333"},    {-1e-10, "0"}, {2.00001, "2"},
      {0.00002, "2e-5"}, {-0.000045, "-4.5e-5"}, {NAN, "NaN"},  {1e20, "100000000000000000000"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(format_number(value), text);
}

// Case matters: F is a force and f a frequency. Prefixes don't change a dimension, so t and kN
// serve as mass and force.
const SymbolTexts kUnits{{"E", "J"}, {"m", "t"}, {"v", "m/s"}, {"F", "kN"}, {"f", "Hz"}, {"T", "s"}, {"n", "1"}};

TEST(DimensionalGuard, PassesHomogeneousEquations) {
  // No unit is given for g, yet it has to count as an acceleration. A variable exponent is
  // accepted on (1 + n) because a number without a dimension keeps none under any power.
  for (const char* equation : {"E = 0.5 * m * v^2", "v = sqrt(2 * E / m)", "v = (E / m)^(1/2)", "f = T^-1",
                               "F = -m * g", "v = abs(v) + 2", "E = E * (1 + n)^n * ln(T)"})
    EXPECT_TRUE(check_dimensional_homogeneity(equation, kUnits).passed) << equation;
}

TEST(DimensionalGuard, SaysWhyItBlocks) {
  // The powers of T add up to 256, beyond the range of -128 to 127. In eight bits that would wrap
  // to 0 and match the dimensionless n, so it has to be reported.
  const std::pair<const char*, const char*> cases[] = {
      {"F = m", "fehlt der Faktor **Beschleunigung** (`[m·s^-2]`)"},
      {"E = m + v", "Teilterms: Addition inkompatibler Dimensionen `[kg]` und `[m·s^-1]`"},
      {"m * v", "Gleichung enthält kein '=' Zeichen."},
      {"v = v^0.5", "keine feste ganzzahlige Dimension"},
      {"v = v^n", "keine feste ganzzahlige Dimension"},
      {"n = T^100 * T^100 * T^56", "-128 bis 127"},
  };
  for (const auto& [equation, reason] : cases) {
    const DimensionalGuardReport report = check_dimensional_homogeneity(equation, kUnits);
    EXPECT_FALSE(report.passed) << equation;
    EXPECT_THAT(report.diagnostic_de, HasSubstr(reason));
  }
  // The missing quantity is the left side divided by the right: J / (kg·m/s) leaves m/s.
  EXPECT_EQ(check_dimensional_homogeneity("E = m * v", kUnits).missing_quantity_de, "Geschwindigkeit (m/s)");
  EXPECT_THAT(check_dimensional_homogeneity("a = b", {{"a", "Elle"}}).diagnostic_de, HasSubstr("Einheit 'Elle'"));
}

TEST(OcrHealing, RepairsOnlyWhatTheDimensionsExplain) {
  // Energy divided by force and time is a speed, so both minus signs become divisions. Rewriting
  // LaTeX alone keeps a high confidence, a changed operator lowers it, and a text that can't be
  // read comes back unchanged with the lowest.
  const std::tuple<const char*, const char*, double> cases[] = {
      {R"(v = \sqrt{\frac{ 2 \cdot E }{m}})", "v = sqrt((2 * E / m))", 97.5},
      {"F = m + g", "F = m * g", 84},
      {"v = E - F - T", "v = E / F / T", 84},
      {R"(E = \frac{m}v)", R"(E = \frac{m}v)", 65},
  };
  for (const auto& [recognised, healed, confidence] : cases) {
    const VisionOcrReport report = heal_ocr_expression(recognised, kUnits);
    EXPECT_EQ(report.healed_expression, healed);
    EXPECT_EQ(report.ocr_confidence_pct, confidence) << recognised;
  }
}

}  // namespace
}  // namespace oxel::testing
