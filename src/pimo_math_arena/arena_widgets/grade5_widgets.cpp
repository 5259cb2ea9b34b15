/*
 * Works out powers, divisors, fractions, areas, angles and reflections for the grade 5 pictures.
 * The functions read their inputs from the Picture, set single results by name, and in some cases
 * add a varying number of items, such as factors, divisors, bar parts or unit squares. Decimals
 * and bar edges are handled in integers so that no rounding error shows. Widget keys are matched
 * to functions in the table at the end.
 */
#include <algorithm>

#include "pimo_math_arena/arena_widgets/grade_widgets.h"
#include "pimo_math_arena/arena_widgets/widget_arithmetic.h"
#include "support/text.h"

namespace oxel {
namespace {

void powers_divisors_widget(Picture& picture) {
  const auto [base, exponent, number] = picture.wholes("base_a", "exponent_n", "divisor_target");
  // Starting at 1 makes an exponent of 0 give 1 with no factors listed. The product has to fit in
  // an int.
  int power = 1;
  for (int i = 0; i < exponent; ++i) {
    power *= base;
    picture.add("product_text.factor", {}, " · ");
  }
  int divisor_count = 0;
  // Tries each candidate in rising order, so the list comes out sorted: 12 gives 1, 2, 3, 4, 6, 12
  // and a count of 6.
  for (int divisor = 1; divisor <= number; ++divisor) {
    if (number % divisor != 0) continue;
    ++divisor_count;
    picture.add("divisor_list.divisor", {{"divisor", divisor}}, ", ");
  }
  picture.set({{"power", power}, {"divisor_count", divisor_count}});
}

void expression_tree_widget(Picture& picture) {
  const auto [a, b, wanted] = picture.wholes("coeff_a", "const_b", "rhs_c");
  const int c = std::max(wanted, a + b);  // Keeps x at 1 or above.
  // rhs_c is written back because c may differ from the chosen value: a = 3, b = 4 and a wanted 5
  // give c = 7, ax_value 3 and x = 1.
  picture.set({{"rhs_c", c}, {"ax_value", c - b}, {"x_text", quotient_text(c - b, a)}});
}

void fraction_expander_widget(Picture& picture) {
  const auto add_bar = [&](std::string_view item, int counted, int parts) {
    // Widths are differences of rounded edges, so the parts touch and fill exactly 270 units.
    // Seven parts get widths 38, 39 and so on, where a fixed 38 would end 4 units short.
    const auto edge = [parts](int i) { return 45 + 270 * i / parts; };
    for (int i = 0; i < parts; ++i)
      picture.add(item, {{"x", edge(i)}, {"width", edge(i + 1) - edge(i)}, {"is_counted", i < counted}});
  };
  const auto [numerator, denominator, factor] = picture.wholes("numerator", "denominator", "expand_k");
  picture.set({{"exp_num", factor * numerator}, {"exp_den", factor * denominator}});
  add_bar("upper_bar.part", numerator, denominator);
  // Expanding leaves the counted stretch equally long: 2 of 3 parts and 4 of 6 parts both end at
  // 45 + 180 = 225.
  add_bar("lower_bar.part", factor * numerator, factor * denominator);
}

void decimal_place_value_widget(Picture& picture) {
  const auto [ones, tenths, hundredths, factor] =
      picture.wholes("dec_ones", "dec_tenths", "dec_hundredths", "mult_int");
  // Counting in hundredths keeps the product exact: 1.25 * 3 is 375, split into 3 and 75. A
  // product_cents of 5 means five hundredths.
  const int total = 100 * ones + 10 * tenths + hundredths;
  picture.set(
      {{"hundredths_total", total}, {"product_int", total * factor / 100}, {"product_cents", total * factor % 100}});
}

void rectangle_area_widget(Picture& picture) {
  constexpr int kCentimetre = 24;
  const auto [a, b] = picture.wholes("rect_a_cm", "rect_b_cm");
  picture.set({{"area", a * b}, {"half_perimeter", a + b}, {"perimeter", 2 * (a + b)}});
  picture.set({{"width", kCentimetre * a}, {"height", kCentimetre * b}});
  for (int row = 0; row < b; ++row)
    for (int column = 0; column < a; ++column)
      picture.add("squares.square", {{"x", 45 + kCentimetre * column}, {"y", 68 + kCentimetre * row}});
}

void cuboid_widget(Picture& picture) {
  const auto [a, b, c] = picture.wholes("len_a", "wid_b", "hei_c");
  picture.set({{"volume", a * b * c}, {"surface", 2 * (a * b + a * c + b * c)}, {"layer", a * b}});
}

void angle_classifier_widget(Picture& picture) {
  const int alpha = picture.whole("angle_alpha");
  // The negated angle turns the ray counterclockwise from the right, so 90 degrees points straight
  // up.
  const CanvasPoint ray = point_at({190, 190}, 105, -alpha);
  picture.set({{"beta", 180 - alpha}, {"ray_x", ray.x}, {"ray_y", ray.y}});
  // A bare less-than sign in the text would be read as the start of a tag once it is placed in
  // markup.
  picture.set("class_markup", replace_all(picture.text("angle_class"), "<", "&lt;"));
}

void reflection_rotation_widget(Picture& picture) {
  const int to_axis = picture.whole("dist_to_axis");
  // The axis stands at x 190. A distance of 3 puts the point at 118 and its image at 262, 6
  // centimetres apart.
  picture.set({{"distance", 2 * to_axis}, {"point_x", 190 - 24 * to_axis}, {"image_x", 190 + 24 * to_axis}});
}

}  // namespace

Derivations grade5_widgets() {
  return {
      {"k05_w01_powers_multiples_and_divisors", powers_divisors_widget},
      {"k05_w02_expression_tree_and_equations", expression_tree_widget},
      {"k05_w03_fractions_visualizer_and_expander", fraction_expander_widget},
      {"k05_w04_decimal_fractions_place_value_calc", decimal_place_value_widget},
      {"k05_w05_rectangle_area_and_perimeter_grid", rectangle_area_widget},
      {"k05_w06_cuboid_surface_and_volume_blocks", cuboid_widget},
      {"k05_w07_protractor_angle_classifier", angle_classifier_widget},
      {"k05_w08_reflection_and_rotation_studio", reflection_rotation_widget},
  };
}

}  // namespace oxel
