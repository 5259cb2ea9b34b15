/*
 * Supplies the grade 6 pictures with fraction, divisibility, geometry and proportion results.
 * Fractions are kept as pairs of integers and reduced with gcd where the picture shows a reduced
 * form; floating point comes in for decimal texts, the percent bar and halved areas. One widget
 * combines two independent tasks on the same Picture, a conversion and a sum, whose result names
 * therefore must not clash. The last function returns the table that pairs widget keys with these
 * functions.
 */
#include <cmath>
#include <numeric>

#include "pimo_math_arena/arena_widgets/grade_widgets.h"
#include "pimo_math_arena/arena_widgets/widget_arithmetic.h"
#include "support/text.h"

namespace oxel {
namespace {

void divisibility_widget(Picture& picture) {
  const auto [a, b, number] = picture.wholes("num_a", "num_b", "check_num");
  // For 12 and 18 the values are 6 and 36, whose product equals 12 * 18 = 216.
  picture.set({{"ggt", std::gcd(a, b)}, {"kgv", std::lcm(a, b)}, {"product", a * b}});

  // Not cut to one digit, so the digit sum holds for numbers up to 999: 738 gives 7 + 3 + 8 = 18.
  const int hundreds = number / 100;
  const int tens = number / 10 % 10;
  const int ones = number % 10;
  picture.set({{"h", hundreds}, {"t", tens}, {"o", ones}, {"digit_sum", hundreds + tens + ones}});
  picture.set({{"divisible_by_3", number % 3 == 0}, {"divisible_by_9", number % 9 == 0}});
}

std::string with_decimal_comma(double value, int decimals) {
  return replace_all(fixed_number(value, decimals), ".", ",");
}

// Shows a fraction as a decimal and a percentage by expanding it to hundredths, or else to
// thousandths. The denominator must not be 0.
void convert_fraction(Picture& picture, int numerator, int denominator) {
  const int common = std::gcd(numerator, denominator);
  const int reduced = denominator / common;
  picture.set({{"conv_gcd", common}, {"reduced_num", numerator / common}, {"reduced_den", reduced}});

  // The reduced denominator decides: 6/8 becomes 3/4, and 4 divides 100, giving 0,75 and 75
  // percent. For 3/8 it takes 1000, giving 0,375 and 37,5 percent.
  const bool is_whole_percent = 100 % reduced == 0;
  const int power = is_whole_percent ? 100 : 1000;
  // expands is false for 1/3, as 3 does not divide 1000; the factor 333 is then a truncated
  // quotient and no true expansion.
  picture.set({{"expands", power % reduced == 0}, {"power_of_ten", power}});
  picture.set({{"expansion_factor", power / reduced}, {"expanded_num", power * numerator / denominator}});

  const double value = static_cast<double>(numerator) / denominator;
  const double percent = value * 100;
  picture.set("decimal_text", with_decimal_comma(value, is_whole_percent ? 2 : 3));
  picture.set("percent", with_decimal_comma(percent, is_whole_percent ? 0 : 1));
  picture.set("bar_width", std::round(percent / 100 * 280));
}

void unlike_fractions_widget(Picture& picture) {
  convert_fraction(picture, picture.whole("conv_num"), picture.whole("conv_den"));

  const auto [num1, den1, num2, den2] = picture.wholes("num1", "den1", "num2", "den2");
  const int lcm = std::lcm(den1, den2);
  // Dividing before multiplying is exact, because lcm is a multiple of den1, and keeps the
  // intermediate values small.
  const int expanded1 = lcm / den1 * num1;
  const int expanded2 = lcm / den2 * num2;
  const int sum = expanded1 + expanded2;
  // The sum may still be reducible: 1/6 + 1/3 is 3/6, and the common divisor 3 turns it into 1/2.
  const int common = std::gcd(sum, lcm);
  picture.set({{"lcm", lcm}, {"factor1", lcm / den1}, {"factor2", lcm / den2}});
  picture.set({{"exp_num1", expanded1}, {"exp_num2", expanded2}, {"sum_num", sum}});
  picture.set({{"sum_red_num", sum / common}, {"sum_red_den", lcm / common}});
}

void fraction_mult_div_widget(Picture& picture) {
  const auto [a, b, c, d] = picture.wholes("a_num", "b_den", "c_num", "d_den");
  // Division multiplies by the reciprocal: 2/3 divided by 4/5 gives 10/12. Neither result is
  // reduced.
  picture.set({{"prod_num", a * c}, {"prod_den", b * d}, {"quot_num", a * d}, {"quot_den", b * c}});

  // Whole cell sizes drop the remainder, so 4 columns are 52 wide and cover 208 of 210 units. The
  // b * d cells match prod_den.
  const int width = 210 / d;
  const int height = 120 / b;
  picture.set({{"cell_width", width}, {"cell_height", height}});
  for (int row = 0; row < b; ++row)
    for (int column = 0; column < d; ++column)
      picture.add("cells.cell",
                  {{"x", 75 + column * width}, {"y", 78 + row * height}, {"row", row}, {"column", column}});
}

void triangle_angle_sum_widget(Picture& picture) {
  picture.set("gamma", 180 - picture.whole("tri_alpha") - picture.whole("tri_beta"));
}

void triangle_inequality_widget(Picture& picture) {
  const auto [a, b, c] = picture.wholes("side_a", "side_b", "side_c");
  // All three comparisons are needed because any side may be the longest. They are strict: 3, 4
  // and 7 would fall flat onto a line.
  picture.set({{"sum_ab", a + b}, {"closes", c < a + b && b < a + c && a < b + c}});
}

void polygon_area_widget(Picture& picture) {
  const auto [base, height] = picture.wholes("base_g", "height_h");
  // Dividing by 2.0 keeps the half: base 5 and height 3 give 7.5.
  picture.set({{"parallelogram", base * height}, {"triangle", base * height / 2.0}});
}

void proportionality_widget(Picture& picture) {
  const auto [factor, product, x] = picture.wholes("factor_k", "product_c", "input_x");
  picture.set({{"direct_y", factor * x}, {"inverse_text", quotient_text(product, x)}});
}

void proportion_equation_widget(Picture& picture) {
  const auto [a, b, c] = picture.wholes("prop_a", "prop_b", "prop_c");
  // x solves a / b = c / x. For 4, 6 and 10 the cross product is 60 and x is 15.
  picture.set({{"cross", b * c}, {"x_text", quotient_text(b * c, a)}, {"check_sign", quotient_sign(b * c, a)}});
}

}  // namespace

Derivations grade6_widgets() {
  return {
      {"k06_w01_primes_divisibility_ggt_kgv", divisibility_widget},
      {"k06_w02_unlike_fractions_common_denom", unlike_fractions_widget},
      {"k06_w03_fraction_mult_div_reciprocal", fraction_mult_div_widget},
      {"k06_w04_parallel_angles_and_triangle_sum", triangle_angle_sum_widget},
      {"k06_w05_triangle_congruence_and_lines", triangle_inequality_widget},
      {"k06_w06_polygon_area_dissection_lab", polygon_area_widget},
      {"k06_w07_direct_and_inverse_proportionality", proportionality_widget},
      {"k06_w08_proportion_equations_solver", proportion_equation_widget},
  };
}

}  // namespace oxel
