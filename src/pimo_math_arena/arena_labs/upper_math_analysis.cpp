/*
 * Derives function values, slopes, extreme points and integrals for the upper maths labs on
 * functions and calculus. The functions use closed formulas for one fixed or parametrised curve,
 * so nothing is differentiated or integrated numerically. set_integral() is shared by two of the
 * integral labs to set the signed value and the area together. analysis_lab_derivations() returns
 * the table from lab ids to functions.
 */
#include <cmath>

#include "pimo_math_arena/arena_labs/upper_math_derivations.h"

namespace oxel {
namespace {

void proportional_function(Picture& picture) { picture.set("y", picture.real("slope_m") * picture.real("arg_x")); }

void linear_function(Picture& picture) {
  const auto [slope, intercept] = picture.reals("slope_m", "intercept_n");
  const bool is_level = std::abs(slope) <= kLabTolerance;
  picture.set("is_level", is_level);
  // A level line has no single zero, so the name stays unset and the flag tells so. Otherwise 2x −
  // 6 gives 6 / 2 = 3.
  if (!is_level) picture.set("zero", -intercept / slope);
}

void shifted_parabola(Picture& picture) {
  const auto [d, e, x] = picture.reals("vert_d", "vert_e", "eval_x");
  // The vertex is at (d, e), where the square is zero: d = 3, e = 1 and x = 5 give 4 + 1 = 5.
  picture.set("y", (x - d) * (x - d) + e);
}

void exponential_growth(Picture& picture) {
  const auto [start, factor, steps] = picture.reals("start_c", "base_a", "steps_x");
  // The factor applies once per step: 100 with a factor of 1.5 is 225 after two steps.
  picture.set("stock", start * std::pow(factor, steps));
}

void growth_models(Picture& picture) {
  const auto [factor, base, x] = picture.reals("start_c", "base_a", "eval_x");
  // Both models share the same factor, so at x = 0 the exponential one starts at that factor and
  // the quadratic one at 0.
  picture.set({{"exponential", factor * std::pow(base, x)}, {"quadratic", factor * x * x}});
}

// Where numerator and denominator have the same degree, only their leading coefficients decide the
// limit: 6 and 3 give 2. The lower one must not be zero.
void sequence_limit(Picture& picture) { picture.set("limit", picture.real("num_lead") / picture.real("den_lead")); }

/// f(x) = x²
void tangent_slope(Picture& picture) {
  const double x = picture.real("x0_val");
  picture.set({{"y0", x * x}, {"slope", 2 * x}});
}

/// f(x) = x³ − 3x
void derivative_rules(Picture& picture) {
  const double x = picture.real("eval_x");
  picture.set({{"y", x * x * x - 3 * x}, {"first_derivative", 3 * x * x - 3}, {"second_derivative", 6 * x}});
}

void lowest_point(Picture& picture) {
  const auto [p, q] = picture.reals("quad_p", "quad_q");
  const double x = p * -0.5;
  // The lowest point of x² + px + q is at −p/2, where the derivative 2x + p is zero. For p = −4
  // and q = 1 it is (2, −3).
  picture.set({{"lowest_x", x}, {"lowest_y", x * x + p * x + q}});
}

/// F(x) = x³ + C
void antiderivative(Picture& picture) {
  const auto [x, constant] = picture.reals("upper_x", "const_c");
  picture.set("y", x * x * x + constant);
}

/// An integral has a sign; the area it measures has none.
void set_integral(Picture& picture, double integral) {
  picture.set({{"integral", integral}, {"area", std::abs(integral)}});
}

void fundamental_theorem(Picture& picture) {
  const double b = picture.real("upper_b");
  // This is the integral of 3x² from 0 to b, whose antiderivative is x³. For b = −2 it is −8,
  // while the area is 8.
  set_integral(picture, b * b * b);
}

// One arch of the sine from 0 to π has the area 2, which the amplitude scales. A negative
// amplitude turns the sign of the integral.
void sine_arch(Picture& picture) { set_integral(picture, 2 * picture.real("wave_amp")); }

void area_under_parabola(Picture& picture) {
  const double b = picture.real("upper_b");
  // The integral of x² from 0 to b: b = 3 gives 27 / 3 = 9. Only the signed value is set here.
  picture.set("integral", b * b * b / 3);
}

}  // namespace

Derivations analysis_lab_derivations() {
  return {
      {"k08_w05_proportional_slope_triangle", proportional_function},
      {"k08_w06_linear_function_mx_plus_n_lab", linear_function},
      {"k09_w05_parabola_vertex_shift_lab", shifted_parabola},
      {"k10_w04_exponential_growth_doubling_lab", exponential_growth},
      {"k10_w08_function_modeling_comparison_lab", growth_models},
      {"k11_w03_epsilon_tube_limit_convergence", sequence_limit},
      {"k11_w04_secant_to_tangent_derivative_lab", tangent_slope},
      {"k11_w05_derivative_rules_machine_lab", derivative_rules},
      {"k11_w06_curve_sketching_extrema_inflection", lowest_point},
      {"k11_w07_antiderivative_family_curves", antiderivative},
      {"k11_w08_riemann_sum_and_fundamental_theorem", fundamental_theorem},
      {"k12_w07_trig_calculus_phase_shift_lab", sine_arch},
      {"k12_w08_abitur_synthesis_master_lab", area_under_parabola},
  };
}

}  // namespace oxel
