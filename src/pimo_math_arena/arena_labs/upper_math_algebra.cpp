/*
 * Derives the numbers of the upper maths labs on algebra, powers, equations and counting. The
 * functions read parameters from a Picture and set results on it; where an equation has no single
 * or no real solution, they set what tells so and leave the solution unset. whole_power() serves
 * both the exponent laws and the power functions, and factorial() serves the combinatorics.
 * algebra_lab_derivations() returns the table from lab ids to functions.
 */
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "pimo_math_arena/arena_labs/upper_math_derivations.h"

namespace oxel {
namespace {

void binomial_square(Picture& picture) {
  // 128 bits are needed because the sum of two 32-bit numbers, once squared, can exceed 64 bits.
  const Int128 a = picture.whole("bin_a");
  const Int128 b = picture.whole("bin_b");
  picture.set({{"a_squared", a * a},
               {"mixed_term", 2 * a * b},
               {"b_squared", b * b},
               {"square", (a + b) * (a + b)},
               {"difference", a * a - b * b}});
}

/// x/3 + x/6 = r. A multiplier that would leave fractions gives way to the least common denominator.
void fractional_equation(Picture& picture) {
  constexpr int kLeastDenominator = 6;
  const int chosen = picture.whole("hn_val");
  // A multiple of 6 is kept, as both 3 and 6 divide it. 12 gives 4x + 2x = 12r, while 9 gives way
  // to 6, with 2x + x = 6r. Either way x = 2r.
  const int multiplier = chosen > 0 && chosen % kLeastDenominator == 0 ? chosen : kLeastDenominator;
  const Int128 right_side = picture.whole("rhs_val");
  picture.set({{"multiplier", multiplier},
               {"thirds", multiplier / 3},
               {"sixths", multiplier / 6},
               {"coefficient", multiplier / 3 + multiplier / 6},
               {"product", multiplier * right_side},
               {"x", 2 * right_side}});
}

void square_roots(Picture& picture) {
  const double root_a = std::sqrt(picture.real("rad_a"));
  const double root_b = std::sqrt(picture.real("rad_b"));
  picture.set({{"root_a", root_a}, {"root_b", root_b}, {"sum", root_a + root_b}});
}

/// By repeated squaring.
double whole_power(double base, std::int64_t exponent) {
  double power = 1;
  // The base is squared in each round and multiplied in where the exponent has a binary 1: for 5 =
  // 4 + 1 the factors are base and base⁴. An exponent of 0 skips the loop and gives 1.
  for (std::int64_t rest = std::abs(exponent); rest > 0; rest /= 2, base *= base)
    if (rest % 2 == 1) power *= base;
  return exponent < 0 ? 1 / power : power;
}

void exponent_laws(Picture& picture) {
  // Widened before adding, so that the sum of two 32-bit exponents can't overflow.
  const std::int64_t exponent = std::int64_t{picture.whole("exp_m")} + picture.whole("exp_n");
  const double power = whole_power(picture.real("base_a"), exponent);
  // Small powers get the decimals they need: 10^(-3) is 0,001, not 0,00.
  const int decimals = power != 0 && std::abs(power) < 0.01
                           ? std::min(12, 2 - static_cast<int>(std::floor(std::log10(std::abs(power)))))
                           : 2;
  std::string text = fmt::format("{:.{}f}", power, decimals);
  // Only the longer texts lose their trailing zeros; one with two decimals keeps them, as in 0.50.
  if (decimals > 2) text.erase(text.find_last_not_of('0') + 1);
  // The text is read back to see whether rounding lost anything: 0.00781 differs from 2^(−7), so
  // it gets the sign for "about". An infinite power can't pass the comparison and is let through
  // first.
  const bool exact =
      !std::isfinite(power) || std::abs(parse_real(text).value_or(0) - power) <= 1e-12 * std::max(1.0, std::abs(power));
  picture.set({{"exponent", exponent}, {"power", power}, {"power_text", text}, {"power_relation", exact ? "=" : "≈"}});
}

void fractional_power(Picture& picture) {
  const auto [base, numerator, denominator] = picture.reals("rad_base", "num_m", "den_n");
  // The parameters are read as real numbers, so the divisions keep their fractions. With 8 and 2/3
  // the root is 2 and the power 4.
  picture.set({{"root", std::pow(base, 1 / denominator)}, {"power", std::pow(base, numerator / denominator)}});
}

void linear_system(Picture& picture) {
  const auto [m1, n1, m2, n2] = picture.reals("m1", "n1", "m2", "n2");
  const bool have_equal_slopes = std::abs(m1 - m2) <= kLabTolerance;
  picture.set("have_equal_slopes", have_equal_slopes);
  // Parallel and identical lines end here, before the division by the difference of the slopes. x
  // and y stay unset.
  if (have_equal_slopes) return;
  // Setting both lines equal gives x: 2x + 1 and −x + 4 meet at x = 3 / 3 = 1, with y = 3.
  const double x = (n2 - n1) / (m1 - m2);
  picture.set({{"x", x}, {"y", n1 + m1 * x}});
}

void quadratic_equation(Picture& picture) {
  const double vertex_x = picture.real("coef_p") * -0.5;
  // This is the value under the root in the pq formula, (p/2)² − q. For p = −6 and q = 5 it is 9 −
  // 5 = 4, which gives the roots 1 and 5.
  const double discriminant = vertex_x * vertex_x - picture.real("coef_q");
  picture.set({{"vertex_x", vertex_x}, {"discriminant", discriminant}});
  // Without real roots only the vertex and the discriminant are set. A discriminant of 0 goes on
  // and gives the same root twice.
  if (discriminant < 0) return;
  const double x1 = vertex_x - std::sqrt(discriminant);
  const double x2 = vertex_x + std::sqrt(discriminant);
  // The sum should come out as −p and the product as q, up to rounding.
  picture.set({{"x1", x1}, {"x2", x2}, {"root_sum", x1 + x2}, {"root_product", x1 * x2}});
}

void power_function(Picture& picture) {
  const auto [factor, x] = picture.reals("factor_a", "eval_x");
  const int exponent = picture.whole("exp_n");
  picture.set({{"y", factor * whole_power(x, exponent)}, {"is_even", exponent % 2 == 0}});
}

void logarithm(Picture& picture) {
  // Change of base: the logarithm of 8 to base 2 is ln 8 / ln 2 = 3. Both numbers must be positive
  // and the base must not be 1.
  picture.set("logarithm", std::log(picture.real("log_arg")) / std::log(picture.real("log_base")));
}

void path_rule(Picture& picture) {
  const double first = picture.real("p_step1") / 100;
  const double second = picture.real("p_step2") / 100;
  // Shares multiply along a path: 60 % and then 50 % give 0.6 · 0.5, that is 30 %.
  const double percent = first * second * 100;
  picture.set({{"share1", first}, {"share2", second}, {"path_pct", percent}, {"path_share", percent / 100}});
}

/// Rounds its parameter itself, since it counts further than a whole parameter does.
void gauss_sum(Picture& picture) {
  const Int128 n = saturating_cast<std::int64_t>(std::round(picture.real("n_steps")));
  // One of two neighbouring numbers is even, so the halving is exact: 100 · 101 / 2 = 5050. In 128
  // bits the product fits for any n of 64 bits.
  picture.set({{"n", n}, {"successor", n + 1}, {"sum", n * (n + 1) / 2}});
}

// 64 bits hold the result up to n = 20.
std::int64_t factorial(int n) { return n <= 1 ? 1 : n * factorial(n - 1); }

void combinatorics(Picture& picture) {
  const auto [n, k] = picture.wholes("comb_n", "comb_k");
  // This holds for 0 ≤ k ≤ n ≤ 20, where the divisor is never larger than n! and divides it
  // exactly: 5 over 2 is 120 / (2 · 6) = 10.
  picture.set({{"rest", n - k},
               {"permutations", factorial(n)},
               {"combinations", factorial(n) / (factorial(k) * factorial(n - k))}});
}

}  // namespace

Derivations algebra_lab_derivations() {
  return {
      {"k08_w01_binomial_square_area_lab", binomial_square},
      {"k08_w07_fractional_equation_multiplier", fractional_equation},
      {"k09_w01_real_numbers_diagonal_sqrt_lab", square_roots},
      {"k09_w02_exponent_laws_and_scientific_scale", exponent_laws},
      {"k09_w03_nth_root_and_fractional_power_lab", fractional_power},
      {"k09_w04_linear_system_intersection_lab", linear_system},
      {"k09_w06_pq_formula_and_discriminant_lab", quadratic_equation},
      {"k09_w07_power_functions_parabola_hyperbola", power_function},
      {"k10_w05_logarithm_mirror_curve_lab", logarithm},
      {"k10_w07_probability_tree_path_rules", path_rule},
      {"k11_w01_sequences_gauss_induction_stairs", gauss_sum},
      {"k11_w02_combinatorics_pascal_triangle", combinatorics},
  };
}

}  // namespace oxel
