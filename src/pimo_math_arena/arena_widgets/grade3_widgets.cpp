/*
 * Derives the numbers and marker positions behind the grade 3 pictures, from place value to
 * written arithmetic. The functions read whole numbers from the Picture and set named results on
 * it, in integer arithmetic except for the curve of the rounding marker. Written addition is the
 * one that works step by step, carrying a value from column to column; the others compute their
 * results directly. The closing table links the functions to their widget keys.
 */
#include "pimo_math_arena/arena_widgets/grade_widgets.h"
#include "pimo_math_arena/arena_widgets/widget_arithmetic.h"
#include "support/text.h"

namespace oxel {
namespace {

void place_value_widget(Picture& picture) {
  const auto [thousands, hundreds, tens, ones] = picture.wholes("thousands", "hundreds", "tens", "ones");
  // Tens and ones stay out of metres: the digits 3, 4, 5, 6 give 3400 metres but the number 3456.
  const int metres = 1000 * thousands + 100 * hundreds;
  const int number = metres + 10 * tens + ones;
  picture.set({{"T", 1000 * thousands}, {"H", 100 * hundreds}, {"Z", 10 * tens}, {"metres", metres}});
  picture.set({{"n", number}, {"pred", number - 1}, {"succ", number + 1}});
}

void rounding_mass_widget(Picture& picture) {
  const auto [number, kilograms] = picture.wholes("number_to_round", "mass_kg");
  const int rest = number % 100;
  picture.set({{"tens_round", nearest_multiple(number, 10)}, {"hundreds_round", nearest_multiple(number, 100)}});
  // upper lies 100 above lower even for a full hundred, so 400 is shown between 400 and 500.
  picture.set({{"lower", number - rest}, {"upper", number - rest + 100}, {"grams", 1000 * kilograms}});

  // The marker rides a parabola whose summit is at 50.
  const double from_summit = (rest - 50) / 50.0;
  // A rest of 0 puts the marker at y 148 and a rest of 50 at the top, y 80. A rest of 75 gives 148
  // - 68 * 0.75 = 97.
  const double y = 148 - 68 * (1 - from_summit * from_summit);
  picture.set({{"px", 65 + 260 * (rest / 100.0)}, {"py", y}, {"label_y", y - 14}});
}

void mental_math_widget(Picture& picture) {
  const auto [a, b] = picture.wholes("hundreds_a", "hundreds_b");
  const int sum = a + b;
  // Splits b at the thousand: 700 + 500 needs 300 to reach 1000 and has 200 left. Below 1000 the
  // rest is negative.
  picture.set({{"sum", sum}, {"to_1000", 1000 - a}, {"rest", sum - 1000}});
  picture.set({{"a_tens", a / 10}, {"b_tens", b / 10}, {"sum_tens", sum / 10}});
  picture.set({{"a_ones", a / 100}, {"b_ones", b / 100}, {"sum_ones", sum / 100}});
}

void written_addition_widget(Picture& picture) {
  auto [a, b] = picture.wholes("summand_a", "summand_b");
  // The sum must be taken before the loop, which strips the digits off a and b.
  picture.set("sum", a + b);
  int carry = 0;
  // Columns run from the ones upward because each needs the carry of the one before. In 478 + 356
  // the ones make 14, so E is 4 and the tens column becomes 7 + 5 + 1 = 13. The c value is the
  // carry coming in, hence 0 for E.
  for (const std::string& place : Texts{"E", "Z", "H", "T"}) {
    const int column = a % 10 + b % 10 + carry;
    picture.set({{"a" + place, a % 10}, {"b" + place, b % 10}, {"c" + place, carry}});
    picture.set({{"s" + place, column}, {place, column % 10}});
    carry = column / 10;
    a /= 10;
    b /= 10;
  }
}

void written_subtraction_widget(Picture& picture) {
  picture.set("difference", picture.whole("minuend") - picture.whole("subtrahend"));
}

void powers_of_ten_widget(Picture& picture) {
  const auto [a, b, two_digit, factor] = picture.wholes("base_a", "base_b", "split_two_digit", "single_factor");
  // Exact for multiples of ten: 30 * 40 gives the basic fact 12, then 120, then 1200.
  picture.set({{"a1", a / 10}, {"b1", b / 10}, {"basic_fact", a * b / 100}, {"step", a * b / 10}, {"product", a * b}});

  const int ones = two_digit % 10;
  const int tens = two_digit - ones;
  picture.set({{"tens_part", tens}, {"ones_part", ones}});
  picture.set({{"p1", tens * factor}, {"p2", ones * factor}, {"split_product", two_digit * factor}});
}

void written_mult_div_widget(Picture& picture) {
  const auto [a, b, dividend, divisor] = picture.wholes("mult_a", "mult_b", "div_a", "div_b");
  // Below 500, rounding to thousands would make the estimate 0, so hundreds are used: 372 * 4 is
  // estimated as 400 * 4 = 1600.
  picture.set({{"product", a * b}, {"estimate", nearest_multiple(a, a < 500 ? 100 : 1000) * b}});
  picture.set({{"quotient", dividend / divisor}, {"remainder", dividend % divisor}});
}

void cube_net_widget(Picture& picture) {
  const int radius = picture.whole("radius_cm");
  // diameter is in centimetres, while radius is in canvas units, 12 to the centimetre.
  picture.set({{"diameter", 2 * radius}, {"radius", 12 * radius}, {"radius_x", 455 + 12 * radius}});
}

}  // namespace

Derivations grade3_widgets() {
  return {
      {"k03_w01_place_value_10000", place_value_widget},
      {"k03_w02_rounding_and_mass_scale", rounding_mass_widget},
      {"k03_w03_mental_math_10000", mental_math_widget},
      {"k03_w04_written_addition_grid", written_addition_widget},
      {"k03_w05_written_subtraction_grid", written_subtraction_widget},
      {"k03_w06_mult_div_powers_of_10", powers_of_ten_widget},
      {"k03_w07_written_mult_and_div", written_mult_div_widget},
      {"k03_w08_cube_net_and_solids", cube_net_widget},
  };
}

}  // namespace oxel
