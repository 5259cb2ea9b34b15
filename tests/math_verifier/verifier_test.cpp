#include "math_verifier/verifier.h"

#include <gmock/gmock.h>

#include <random>

#include "support/numbers.h"

namespace oxel::testing {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Pointwise;
using ::testing::StartsWith;

MathReport verify(std::string_view expression, std::string_view target = "x", const SymbolTexts& bindings = {}) {
  MathDemoState state = build_default_math_state();
  return run_math_verifier(state, expression, target, bindings);
}

TEST(MathVerifier, SolvesWithUnits) {
  const std::tuple<const char*, std::vector<double>, const char*> cases[] = {
      {"3(x+1) - 2x = [1_000] : 100", {7}, ""},
      {"3*x", {0}, ""},
      {"-x^2 + 4 = 0", {-2, 2}, ""},
      {"-3^2 + 2^-1 + 2*-3", {-14.5}, ""},
      {"(x+1)(x+1) = 0", {-1}, ""},
      {"(x - 12345.678)^2 / 1000 = 0", {12345.678}, ""},
      {"Sqrt(16) + log(100) + ln(e) + sin(π/2) + 50 %", {8.5}, ""},
      {"108 km/h", {30}, "m/s"},
      {"2 m + 3", {5}, "m"},
      {"0 * 5 m", {0}, "m"},
      {"g * 2 s", {19.62}, "m/s"},
      {"x * 2 m = 10 m", {5}, ""},
      {"12 V = 4 Ohm * x", {3}, "A"},
      {"x^2 = 16 m²", {-4, 4}, "m"},
      {"(x - 2 s)(x - 3 s) = 0", {2, 3}, "s"},
      {"sqrt(16 m^2) + abs(-3 m) + (8 m^3)^(1/3)", {9}, "m"},
      {"(2 s)^-1", {0.5}, "Hz"},
  };
  for (const auto& [expression, roots, unit] : cases) {
    const MathReport report = verify(expression);
    EXPECT_TRUE(report.is_valid_and_consistent) << report.controlled_verbalization_de;
    EXPECT_THAT(report.solutions, Pointwise(DoubleNear(1e-9), roots)) << expression;
    EXPECT_EQ(report.result_unit_symbol, unit) << expression;
  }
}

TEST(MathVerifier, FindsTheRootsThatAnEquationWasMadeFrom) {
  std::mt19937 random(1);
  const auto hundredths = [&] { return (static_cast<int>(random() % 20'001) - 10'000) / 100.0; };
  MathDemoState state;
  for (int round = 0; round < 500; ++round) {
    const double first = hundredths(), second = first + 1 + std::abs(hundredths()), factor = hundredths() + 0.005;
    const MathReport linear = run_math_verifier(state, fmt::format("{0}*(x - {1}) + x = x", factor, first));
    const MathReport quadratic = run_math_verifier(
        state, fmt::format("{0}*x^2 = {0}*({1} + {2})*x - {0}*{1}*{2}", plain_number(factor), first, second));
    ASSERT_THAT(linear.solutions, ElementsAre(DoubleNear(first, 1e-7))) << linear.input_expression;
    ASSERT_THAT(quadratic.solutions, ElementsAre(DoubleNear(first, 1e-7), DoubleNear(second, 1e-7)));
    ASSERT_TRUE(linear.is_valid_and_consistent && quadratic.is_valid_and_consistent) << quadratic.input_expression;
  }
}

TEST(MathVerifier, DiagnosesWhatItCannotSolve) {
  const std::pair<std::string, const char*> cases[] = {
      {"x = x", "Allgemeingültige Identität"},
      {"x + 1 = x + 2", "(`-1 = 0`): Die Gleichung besitzt keine Lösung (`L = {}`)."},
      {"x^2 + 1 = 0", "(`Δ = -4 < 0`)"},
      {"x = 12 V + 5 A", "Größe 1 ist Elektrische Spannung (`V` • `[m^2·kg·s^-3·A^-1]`), Größe 2"},
      {"x * 2 m + x * 3 s = 1", "Dimensions-Widerspruch"},
      {"x^2 = 4 m", "Dimensions-Widerspruch"},
      {"x^2 + x * 1 m = 2 s", "Dimensions-Widerspruch"},
      {"(2 m)^256", "-128 bis 127"},
      {"x = ln(0)", "keinen endlichen"},
      {"x = ln(-1)", "keinen endlichen"},
      {"x = 1 / ln(0)", "keinen endlichen"},
      {"x / 10^10 = 10^300", "keinen endlichen"},
      {"0 = 1/x", "im Nenner"},
      {"x/(2-2) = 1", "Division durch 0"},
      {"x*x*x = 1", "Polynomgrad > 2"},
      {"x^-1 = 1", "Potenz ^-1 auf freier Variable"},
      {"2^x = 8", "Variable im Exponenten"},
      {"sin(x) = 1", "Funktion 'sin' enthält"},
      {"2^3^2", "ab Position 3."},
      {"1.2.3", "Ungültige Zahl in Ausdruck: '1.2.3'"},
      {"x = 4 =>", "Unerwartetes Zeichen im Mathe-Ausdruck: '='"},
      {"x = *2", "Some(Star)"},
      {"x + = 2", "None"},
      {"(x + 1 = 2", "Schließende Klammer"},
      {"y + 1", "Ungebundene Variable 'y' im Ausdruck (Zielvariable ist 'x')."},
      {"x = 1; x = 1;", "Schritt #3 ('') enthält kein"},
      {repeat("(", 1000) + "1" + repeat(")", 1000), "zu tief verschachtelt"},
      {repeat("(", 100'000) + "1" + repeat(")", 100'000), "zu lang"},
  };
  for (const auto& [expression, diagnosis] : cases) {
    const MathReport report = verify(expression);
    EXPECT_FALSE(report.is_valid_and_consistent) << report.input_expression;
    EXPECT_THAT(report.solutions, ElementsAre());
    EXPECT_THAT(report.error_diagnosis_de.value_or(""), HasSubstr(diagnosis)) << report.input_expression;
  }
}

TEST(MathVerifier, CallsNothingProvedThatSubstitutionDoesNotConfirm) {
  // The tiny coefficient is taken for zero, but at this root its term is 100.
  const std::string equation = "0.000000000001*x^2 + x = 10000000";
  for (const std::string& expression : {equation, equation + " => x = 10000000"}) {
    const MathReport report = verify(expression);
    EXPECT_FALSE(report.is_valid_and_consistent);
    EXPECT_FALSE(report.reverse_proofs.at(0).verified);
    EXPECT_FALSE(contains_any(report.controlled_verbalization_de, {"✓", "✅", "Exakte"}));
  }
  EXPECT_TRUE(verify("0.1 * x = 123456789012.345").is_valid_and_consistent);
}

TEST(MathVerifier, WordsItsSteps) {
  const MathReport linear = verify(" 2*(x + 3) + 4*x = 30 ", "  ");
  EXPECT_EQ(linear.derivation_steps.at(0).equation_after, "6·x + 6 = 30");
  EXPECT_EQ(linear.derivation_steps.at(2).explanation_de,
            "`6·x = 24` ⇒ Division durch `6` liefert eindeutig **`x = 4`**.");
  EXPECT_THAT(linear.controlled_verbalization_de, HasSubstr("µs`):**\n- **Exakte Lösung:** **`x = 4`**\n\n"));
  EXPECT_THAT(linear.controlled_verbalization_de, EndsWith("Rechte Seite = `30` (`Δ = 0.0e0` ✓)"));

  const MathReport quadratic = verify("x^2 - 7*x + 12 = 0");
  EXPECT_EQ(quadratic.derivation_steps.at(2).equation_after, "Δ = (-7)^2 - 4·(1)·(12) = 1");
  EXPECT_EQ(quadratic.derivation_steps.at(3).equation_after, "x₁ = 3, x₂ = 4");

  const MathReport current = verify("U=R*I", "I", {{"U", "12 V"}, {"R", "0.004 kOhm"}});
  EXPECT_EQ(current.matched_formula.value().formula_id, "ohm_law");
  EXPECT_THAT(current.controlled_verbalization_de, HasSubstr("`R = 0.004 kOhm` → SI-normiert: **`4 Ohm`**"));
  EXPECT_THAT(current.controlled_verbalization_de, HasSubstr("`[A]`)\n- **Exakte Lösung:** **`I = 3 A`**"));
}

TEST(MathVerifier, FindsTheStepThatBreaksAChain) {
  const MathReport broken = verify("2*(x + 3) = 14 => 2*x + 3 = 14 => 2*x = 11 => x = 5.5");
  EXPECT_FALSE(broken.is_valid_and_consistent);
  EXPECT_THAT(broken.solutions, ElementsAre(4));
  EXPECT_FALSE(broken.transformation_checks.at(0).is_equivalent);
  EXPECT_THAT(broken.transformation_checks.at(2).diagnostic_de, HasSubstr(R"(`["5.5"]`)"));
  EXPECT_THAT(broken.error_diagnosis_de.value(), HasSubstr("Distributivgesetz"));

  EXPECT_THAT(verify("x^2 = 4; x = 2").error_diagnosis_de.value(), HasSubstr("Vorzeichen- oder Rechenfehler"));
  EXPECT_THAT(verify("2*x = 8 => => x = 4").controlled_verbalization_de, EndsWith("Lösung:** **`x = 4`**"));
  EXPECT_EQ(verify("x = 2 => x = x").action_performed, "verify_step_chain");
}

TEST(MathVerifier, HandsTolerancesAndDenominatorsToTheFormulaEngine) {
  const MathReport uncertain = verify("U = R * I", "U", {{"R", "10 Ohm +- 0.5"}, {"I", "3 A"}});
  EXPECT_EQ(uncertain.action_performed, "verify_or_solve_v2_uncertain");
  EXPECT_THAT(uncertain.controlled_verbalization_de, HasSubstr("`U = 30.0000 ± 1.5000 V`** (±5.00%)"));
  EXPECT_THAT(uncertain.controlled_verbalization_de, HasSubstr("`[28.5000, 31.5000] V`"));

  const MathReport inverted = verify("R = U / I", "I", {{"R", "4 Ohm"}, {"U", "12 V"}});
  EXPECT_EQ(inverted.action_performed, "verify_or_solve_v2_inverted");
  EXPECT_THAT(inverted.solutions, ElementsAre(DoubleNear(3, 1e-9)));

  const SymbolTexts toleranced{{"a", "10 +- 0.5"}};
  EXPECT_EQ(verify("x = 2a", "x", toleranced).error_diagnosis_de, "Unbekannte Variable '2a'");
  EXPECT_THAT(verify("x = a => x = 9.5", "x", toleranced).controlled_verbalization_de,
              StartsWith("⚠️ **Nicht gelöst"));
  EXPECT_THAT(verify("x = b", "x", {{"a", "1"}, {"b", "a"}}).controlled_verbalization_de, Not(HasSubstr("✅")));
}

}  // namespace
}  // namespace oxel::testing
