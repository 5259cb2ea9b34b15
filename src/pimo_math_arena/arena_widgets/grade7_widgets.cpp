/*
 * Calculates percentages, interest, signed numbers, equations, circles and solids for the grade 7
 * pictures. Percent and interest read their inputs as reals, so that rates and parts of a year
 * keep their fractions, while the other functions read whole numbers. Results are set on the
 * Picture by name, and the number line also adds its ticks there. No function relies on another,
 * and the closing table gives the widget key of each.
 */
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "pimo_math_arena/arena_widgets/grade_widgets.h"
#include "pimo_math_arena/arena_widgets/widget_arithmetic.h"

namespace oxel {
namespace {

void percent_widget(Picture& picture) {
  const auto [base, rate] = picture.reals("base_g", "rate_p");
  const double one_percent = base / 100;
  // Goes by way of one percent, which the picture also receives: 4 percent of 250 is 4 * 2.5 = 10.
  const double value = rate * one_percent;
  picture.set({{"one_pct", one_percent}, {"W", value}, {"W_short", round_to(value, 2)}});
  picture.set({{"rest", base - base * rate / 100}, {"bar", std::round(rate / 100 * 320)}});
}

void interest_widget(Picture& picture) {
  constexpr double kPieCircumference = 163.36;
  const auto [capital, rate, months] = picture.reals("capital_k", "interest_rate", "months_m");
  // A fraction of the year, not a whole-number quotient: 3 months give 0.25, hence 90 degrees.
  // With 800 at 3 percent the year brings 24 and the share 6.
  const double share = months / 12;
  const double yearly = rate / 100 * capital;
  const double interest = yearly * share;
  picture.set({{"Z_year", yearly}, {"Z", interest}, {"balance", interest + capital}});
  picture.set({{"degrees", 30 * months}, {"arc", share * kPieCircumference}});
}

void rational_number_line_widget(Picture& picture) {
  // Zero sits at 360 and a step is 28 units, so a and its opposite mirror each other: 4 is at 472,
  // -4 at 248. The ticks span 80 to 640.
  const auto x_of = [](int number) { return 360 + 28 * number; };
  const auto [a, b] = picture.wholes("rat_a", "rat_b");
  picture.set({{"neg_a", -a}, {"abs_a", std::abs(a)}});
  picture.set({{"x_zero", x_of(0)}, {"x_a", x_of(a)}, {"x_neg", x_of(-a)}, {"x_b", x_of(b)}});
  for (int i = -10; i <= 10; ++i) picture.add("ticks.tick", {{"x", x_of(i)}, {"i", i}});
}

void signed_arithmetic_widget(Picture& picture) {
  const auto [start, step, a, b] = picture.wholes("vec_start", "vec_step", "mult_a", "mult_b");
  picture.set({{"sum", start + step}, {"product", a * b}});
}

void term_tiles_widget(Picture& picture) {
  const auto [a, x, b] = picture.wholes("factor_a", "var_x", "const_b");
  // T equals ab + ax: for a = 3, x = 4, b = 2 it is 6 + 12 = 18.
  picture.set({{"ab", a * b}, {"ax", a * x}, {"T", a * (x + b)}});
}

void square_completion_widget(Picture& picture) {
  const auto [a, b, c, area] = picture.wholes("eq_a", "eq_b", "eq_c", "square_area");
  // Solves a * x + b = c by first taking b from both sides, which leaves d.
  picture.set({{"d", c - b}, {"x_text", quotient_text(c - b, a)}, {"check_sign", quotient_sign(c - b, a)}});
  const double side = std::sqrt(area);
  // The root of a perfect square comes out exactly whole, so the comparison works: 49 gets the
  // equals sign, 50 the approximate one.
  picture.set({{"s", side}, {"root_sign", side == std::floor(side) ? "=" : "≈"}});
}

void thales_circle_widget(Picture& picture) {
  using std::numbers::pi;
  const auto [radius, alpha] = picture.wholes("radius_r", "thales_angle_alpha");
  // The angle on a semicircle is 90 degrees, so the other two share the remaining 90: an alpha of
  // 35 leaves 55.
  picture.set({{"beta", 90 - alpha}, {"d", 2 * radius}, {"u", 2 * radius * pi}, {"A", pi * radius * radius}});
}

void prism_cylinder_widget(Picture& picture) {
  const auto [base, height, perimeter] = picture.wholes("base_area_ag", "body_height_h", "perimeter_ug");
  const int lateral = perimeter * height;
  // Base 12, height 5 and perimeter 14 give V = 60, M = 70 and O = 70 + 24 = 94.
  picture.set({{"V", base * height}, {"M", lateral}, {"two_g", 2 * base}, {"O", lateral + 2 * base}});
}

}  // namespace

Derivations grade7_widgets() {
  return {
      {"k07_w01_percent_triangle_and_double_bar", percent_widget},
      {"k07_w02_interest_clock_and_pie_chart", interest_widget},
      {"k07_w03_rational_number_line_and_abs", rational_number_line_widget},
      {"k07_w04_signed_vector_and_debt_lab", signed_arithmetic_widget},
      {"k07_w05_algebra_term_tiles_and_brackets", term_tiles_widget},
      {"k07_w06_al_khwarizmi_scale_and_sqrt_square", square_completion_widget},
      {"k07_w07_thales_circle_and_pi_unroll", thales_circle_widget},
      {"k07_w08_prism_cylinder_net_and_volume", prism_cylinder_widget},
  };
}

}  // namespace oxel
