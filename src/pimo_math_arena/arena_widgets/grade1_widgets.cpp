/*
 * Computes the values and repeated shapes of the grade 1 widgets. Each function reads whole
 * parameters, sets sums and positions, and loops over the items, adding one filled text per item
 * to a fragment. Coordinates are in the units of the SVG canvas, and the order of the `add` calls
 * is the order within the fragment. The table at the end ties the functions to their kinds.
 */
#include <algorithm>
#include <cstdlib>

#include "pimo_math_arena/arena_widgets/grade_widgets.h"

namespace oxel {
namespace {

/// Where a number lies on the number line from 0 to 20.
int number_line_x(int number) { return 40 + 32 * number; }

void set_matcher_widget(Picture& picture) {
  const auto [left, right, focus] = picture.wholes("left_count", "right_count", "focus_number");
  // With 5 on the left and 3 on the right there are 3 pairs and 2 left over.
  const int pairs = std::min(left, right);
  picture.set({{"pairs", pairs}, {"unmatched", std::abs(left - right)}, {"pred", focus - 1}, {"succ", focus + 1}});
  for (int i = 0; i < left; ++i) picture.add("sets.left", {{"x", 65 + 26 * i}, {"number", i + 1}});
  for (int i = 0; i < right; ++i) picture.add("sets.right", {{"x", 420 + 26 * i}, {"number", i + 1}});
  // The ends repeat the x formulas of the two loops above, so the three must change together. The
  // sag cycles through 122, 130 and 138 to keep neighbouring arcs apart.
  for (int i = 0; i < pairs; ++i)
    picture.add("sets.pair", {{"left_x", 65 + 26 * i}, {"sag", 122 + 8 * (i % 3)}, {"right_x", 420 + 26 * i}});
}

void shake_box_widget(Picture& picture) {
  const auto [total, left] = picture.wholes("total_balls", "left_balls");
  const auto add_balls = [&](std::string_view item, int count, int x) {
    // Five balls fill a row: the eighth, i = 7, lies 64 to the right of the first and one row
    // down.
    for (int i = 0; i < count; ++i) picture.add(item, {{"x", x + 32 * (i % 5)}, {"y", 84 + 32 * (i / 5)}});
  };
  picture.set("right", total - left);
  add_balls("balls.left", left, 52);
  add_balls("balls.right", total - left, 242);
  // A total has total + 1 splits, from total + 0 to 0 + total, but at most seven floors are drawn:
  // 10 ends at 4 + 6.
  for (int i = 0; i < std::min(total + 1, 7); ++i)
    picture.add("house.floor", {{"y", 65 + 26 * i}, {"text_y", 80 + 26 * i}, {"first", total - i}, {"second", i}});
}

void variable_balance_widget(Picture& picture) {
  const auto [constant, variable, target] = picture.wholes("const_term", "var_a", "rhs_target");
  const int lhs = constant + variable;
  // The beam tilts 3.5 per unit of difference and stops at 14 either way, so from a difference of
  // 4 on it no longer moves. With 3 + 2 against 7 the tilt is 7.
  picture.set({{"lhs", lhs}, {"tilt", std::clamp(3.5 * (target - lhs), -14.0, 14.0)}});
  for (int a = 1; a <= 5; ++a)
    picture.add("table.row", {{"y", 76 + 28 * a}, {"text_y", 92 + 28 * a}, {"a", a}, {"term", constant + a}});
}

void ten_bundle_widget(Picture& picture) {
  const auto [tens, ones] = picture.wholes("tens", "ones");
  picture.set({{"tens_value", 10 * tens}, {"value", 10 * tens + ones}});
  for (int bundle = 0; bundle < tens; ++bundle) {
    // Ten sticks 8 apart span 72, which leaves a gap before the next bundle 115 further on.
    for (int i = 0; i < 10; ++i) picture.add("sticks.bundled", {{"x", 45 + 115 * bundle + 8 * i}});
    picture.add("sticks.band", {{"x", 42 + 115 * bundle}, {"text_x", 84 + 115 * bundle}});
  }
  // Loose sticks begin behind the last bundle: with one ten they stand at 175, 193 and so on.
  for (int i = 0; i < ones; ++i) picture.add("sticks.loose", {{"x", 115 * tens + 60 + 18 * i}});
  for (int k = 0; k <= 20; ++k) picture.add("number_line.point", {{"x", number_line_x(k)}, {"k", k}});
}

void frog_jump_widget(Picture& picture) {
  const auto [start, addend] = picture.wholes("start_a", "add_b");
  const int target = start + addend;
  const int start_x = number_line_x(start);
  const int ten_x = number_line_x(10);
  const int target_x = number_line_x(target);
  // The jump pauses at ten: 7 + 5 takes 3 to reach 10 and then 2 more to reach 12.
  picture.set({{"target", target}, {"step1", 10 - start}, {"step2", target - 10}});
  picture.set({{"xs", start_x}, {"xm", ten_x}, {"xe", target_x}});
  // Halfway points of the first jump, the second jump and the whole way: for 7 + 5 they are 312,
  // 392 and 344.
  picture.set({{"c1", (start_x + ten_x) / 2}, {"c2", (ten_x + target_x) / 2}, {"middle", (start_x + target_x) / 2}});
  for (int k = 0; k <= 20; ++k) picture.add("ticks.tick", {{"x", number_line_x(k)}, {"k", k}});
}

void equal_groups_widget(Picture& picture) {
  const auto [groups, per_group] = picture.wholes("groups", "per_group");
  picture.set("product", groups * per_group);
  for (int group = 0; group < groups; ++group) {
    const int x = 30 + 132 * group;
    // The separator comes only between summands, so three groups give two plus signs.
    picture.add("sum_text.summand", {}, " + ");
    picture.add("plates.plate", {{"x", x}, {"text_x", x + 59}, {"number", group + 1}});
    // Three dots fill a row; the fifth, i = 4, is the middle one of the second row.
    for (int i = 0; i < per_group; ++i)
      picture.add("plates.dot", {{"x", x + 26 + 32 * (i % 3)}, {"y", 92 + 26 * (i / 3)}});
  }
}

void metre_stick_and_shop_widget(Picture& picture) {
  const auto [a, b, price, paid] = picture.wholes("tens_a", "tens_b", "item_price", "paid_amount");
  picture.set({{"sum", a + b}, {"change", paid - price}});
  // One centimetre is 6 units wide. The second bar is cut at the end of the metre, while `sum` is
  // not: 70 and 50 give bars of 420 and 180 but the sum 120.
  picture.set({{"w_a", 6 * a}, {"x_b", 35 + 6 * a}, {"w_b", 6 * std::min(b, 100 - a)}});
}

void grid_paper_widget(Picture& picture) {
  constexpr int kSquare = 24;
  const auto [ea, rs] = picture.wholes("seg_ea_cm", "seg_rs_cm");
  const auto [triangles, rectangles, circles] = picture.wholes("triangles", "rectangles", "circles");
  // Segments start at 54, one square right of the first grid line at 30, so both ends lie on grid
  // lines: 5 cm ends at 174.
  picture.set({{"x_ea", 54 + kSquare * ea}, {"x_rs", 54 + kSquare * rs}, {"shapes", triangles + rectangles + circles}});
  // Both ends are included, which makes 16 columns and 8 rows of lines. Another square size must
  // still divide these spans to keep the last lines.
  for (int x = 30; x <= 390; x += kSquare) picture.add("grid.column", {{"x", x}});
  for (int y = 48; y <= 216; y += kSquare) picture.add("grid.row", {{"y", y}});
}

}  // namespace

// These kinds must match the names in the subject's parameter tables exactly, since the set
// rejects a derivation without a picture.
Derivations grade1_widgets() {
  return {
      {"K01_M1_SET_MATCHER_AND_CROCODILE", set_matcher_widget},
      {"K01_M2_SHAKE_BOX_AND_NUMBER_HOUSE", shake_box_widget},
      {"K01_M3_VARIABLE_BALANCE_AND_TABLE", variable_balance_widget},
      {"K01_M4_TEN_BUNDLE_STICKS_20", ten_bundle_widget},
      {"K01_M5_FROG_TEN_CROSSING_AND_PYRAMID", frog_jump_widget},
      {"K01_M6_EQUAL_GROUPS_MULTIPLICATION_20", equal_groups_widget},
      {"K01_M7_HUNDRED_BUNDLES_METER_AND_COINS", metre_stick_and_shop_widget},
      {"K01_M8_GRID_PAPER_SEGMENTS_AND_SHAPES", grid_paper_widget},
  };
}

}  // namespace oxel
