/*
 * Computes the results, intermediate steps and canvas coordinates for the grade 4 pictures. Inputs
 * come from the Picture as whole numbers and results go back to it under the names the picture
 * uses. Roman numerals, long division and the moved triangle use a helper that is applied
 * repeatedly; the remaining functions evaluate short formulas. In long division the steps depend
 * on each other, so their order matters. The table at the end assigns a function to each widget
 * key.
 */
#include "pimo_math_arena/arena_widgets/grade_widgets.h"
#include "pimo_math_arena/arena_widgets/widget_arithmetic.h"

namespace oxel {
namespace {

void million_place_value_widget(Picture& picture) {
  int number = 0;
  // The names must run from the highest place to the lowest, since each round shifts the earlier
  // digits left: 2, 4, 7 grows as 2, 24, 247.
  for (const int digit : picture.wholes("hundred_thousands", "ten_thousands", "thousands", "hundreds", "tens", "ones"))
    number = 10 * number + digit;
  picture.set("number", number);
}

// Takes the largest sign that still fits, over and over: 1994 becomes M, CM, XC, IV. Zero or a
// negative number gives an empty string, and 4000 gives MMMM.
std::string roman_numeral(int number) {
  // The values must fall from left to right. With D ahead of CM, 900 would come out as DCD.
  constexpr std::pair<int, std::string_view> kSigns[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"},
                                                         {90, "XC"},  {50, "L"},   {40, "XL"}, {10, "X"},   {9, "IX"},
                                                         {5, "V"},    {4, "IV"},   {1, "I"}};
  std::string numeral;
  for (const auto& [value, letters] : kSigns)
    for (; number >= value; number -= value) numeral += letters;
  return numeral;
}

void roman_numerals_widget(Picture& picture) {
  const auto [year, number] = picture.wholes("roman_year", "round_number");
  picture.set("roman", roman_numeral(year));
  // Both roundings start from the number itself: 347,000 gives 350,000 and 300,000. Rounding the
  // first result again could reach 400,000.
  picture.set({{"rounded_zt", nearest_multiple(number, 10'000)}, {"rounded_ht", nearest_multiple(number, 100'000)}});
}

void coordinates_scale_widget(Picture& picture) {
  const auto canvas_x = [](int x) { return 55 + 36 * x; };
  // Subtracted because canvas y grows downward. The point (3, 2) lands at (163, 149), and as the
  // grid uses the same two lambdas, points and lines stay aligned.
  const auto canvas_y = [](int y) { return 205 - 28 * y; };
  const auto [x, y, centimetres] = picture.wholes("coord_x", "coord_y", "map_cm");
  picture.set("metres", 100 * centimetres);
  picture.set({{"px", canvas_x(x)}, {"py", canvas_y(y)}, {"label_x", canvas_x(x) + 10}, {"label_y", canvas_y(y) - 8}});
  for (int i = 0; i <= 6; ++i) picture.add("grid.column", {{"x", canvas_x(i)}, {"i", i}});
  for (int i = 0; i <= 5; ++i) picture.add("grid.row", {{"y", canvas_y(i)}, {"text_y", canvas_y(i) + 4}, {"i", i}});
}

void multi_row_addition_widget(Picture& picture) {
  const auto [first, second, third] = picture.wholes("s1", "s2", "s3");
  picture.set("sum", first + second + third);
}

void written_multiplication_widget(Picture& picture) {
  const auto [a, b] = picture.wholes("factor_a", "factor_b");
  const int ones = b % 10;
  const int tens = b - ones;
  picture.set({{"tens", tens}, {"ones", ones}, {"part_tens", a * tens}, {"part_ones", a * ones}, {"product", a * b}});
}

void written_division_widget(Picture& picture) {
  const auto [dividend, divisor] = picture.wholes("dividend", "divisor");
  picture.set({{"quotient", dividend / divisor}, {"remainder", dividend % divisor}});

  int rest = 0;
  // One step of long division; rest is captured by reference and carries over to the next call.
  // For 754 / 6 the parts are 7, 15 and 34, the digits 1, 2 and 5, and the last rest is 4.
  const auto bring_down = [&](const std::string& place, int digits) {
    const int part = 10 * rest + digits;
    rest = part % divisor;
    picture.set({{"part" + place, part}, {"digit" + place, part / divisor}, {"rest" + place, rest}});
  };
  // Not reduced to one digit, so 1250 starts with 12 hundreds and no thousand is lost.
  bring_down("H", dividend / 100);
  bring_down("Z", dividend / 10 % 10);
  bring_down("E", dividend % 10);
}

void rays_segments_widget(Picture& picture) {
  const auto [ab, bc] = picture.wholes("seg_a_cm", "seg_b_cm");
  const int b_x = 55 + 24 * ab;
  // A centimetre is 24 units, so 12 per centimetre gives the midpoints. Lengths 5 and 3 put xB at
  // 175, xC at 247, and the midpoints at 115 and 211.
  picture.set({{"total", ab + bc}, {"xB", b_x}, {"xC", b_x + 24 * bc}, {"mAB", 55 + 12 * ab}, {"mBC", b_x + 12 * bc}});
}

void translation_vector_widget(Picture& picture) {
  // B lies two grid steps right of A, and C one step right and two up. Fixed offsets make the
  // image congruent to the original; mark keeps their names apart, as in Ax and A2x.
  const auto place_triangle = [&](const std::string& mark, int grid_x, int grid_y) {
    const int x = 40 + 22 * grid_x;
    const int y = 215 - 22 * grid_y;
    picture.set({{"A" + mark + "x", x}, {"B" + mark + "x", x + 44}, {"C" + mark + "x", x + 22}});
    picture.set({{"A" + mark + "y", y}, {"B" + mark + "y", y}, {"C" + mark + "y", y - 44}});
    picture.set("A" + mark + "_label_y", y + 18);
  };
  const auto [x, y, dx, dy] = picture.wholes("a_x", "a_y", "vec_dx", "vec_dy");
  picture.set({{"image_x", x + dx}, {"image_y", y + dy}});
  place_triangle("", x, y);
  place_triangle("2", x + dx, y + dy);
}

}  // namespace

Derivations grade4_widgets() {
  return {
      {"k04_w01_million_place_value_powers", million_place_value_widget},
      {"k04_w02_roman_numerals_and_rounding", roman_numerals_widget},
      {"k04_w03_coordinates_scale_and_charts", coordinates_scale_widget},
      {"k04_w04_multi_row_add_sub_million", multi_row_addition_widget},
      {"k04_w05_written_mult_two_digit", written_multiplication_widget},
      {"k04_w06_written_div_and_average", written_division_widget},
      {"k04_w07_rays_segments_and_halfplanes", rays_segments_widget},
      {"k04_w08_translation_vectors_and_tiling", translation_vector_widget},
  };
}

}  // namespace oxel
