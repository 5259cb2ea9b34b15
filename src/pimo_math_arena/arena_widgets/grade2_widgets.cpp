/*
 * Turns the numbers chosen for a grade 2 widget into the values and repeated items its picture
 * shows. The functions take their inputs from the Picture by name, derive sums, parts and canvas
 * positions, and store them with set or append one drawn element at a time with add. They share no
 * state, so they can be changed one by one. The table at the end pairs them with widget keys and
 * is the way to them from outside, as they sit in an unnamed namespace.
 */
#include <algorithm>

#include "pimo_math_arena/arena_widgets/grade_widgets.h"
#include "pimo_math_arena/arena_widgets/widget_arithmetic.h"

namespace oxel {
namespace {

void hundred_board_widget(Picture& picture) {
  const auto [tens_a, ones_a, tens_b, ones_b] = picture.wholes("tens_a", "ones_a", "tens_b", "ones_b");
  const int a = 10 * tens_a + ones_a;
  const int b = 10 * tens_b + ones_b;
  // For 34 and 25, back is 34 + 5 = 39, the ones-first step that is still 20 short of the sum 59.
  // The split on the next line gives 50 and 9.
  picture.set({{"a", a}, {"b", b}, {"sum", a + b}, {"back", a + ones_b}});
  picture.set({{"tens_sum", 10 * (tens_a + tens_b)}, {"ones_sum", ones_a + ones_b}});
  for (int i = 0; i < tens_a; ++i) picture.add("blocks.blue_rod", {{"x", 40 + 22 * i}});
  for (int i = 0; i < ones_a; ++i) picture.add("blocks.blue_unit", {{"x", 165 + 16 * i}});
  for (int i = 0; i < tens_b; ++i) picture.add("blocks.green_rod", {{"x", 280 + 22 * i}});
  for (int i = 0; i < ones_b; ++i) picture.add("blocks.green_unit", {{"x", 385 + 16 * i}});
}

void step_jump_widget(Picture& picture) {
  const auto [start, tens, ones] = picture.wholes("start", "add_tens", "add_ones");
  // add_tens is the full value, such as 20 and not the digit 2, because it is added as it stands.
  const int after_tens = start + tens;
  // From 47 with 8 ones the first jump is 3, to 50, and 5 remain. From 42 with 3 ones, min stops
  // the jump at 45, so reaches_ten is false and rest is 0.
  const int to_ten = std::min(10 - after_tens % 10, ones);
  const int stop = after_tens + to_ten;
  picture.set({{"addend", tens + ones}, {"after_tens", after_tens}, {"result", after_tens + ones}});
  picture.set({{"to_ten", to_ten}, {"stop", stop}, {"reaches_ten", stop % 10 == 0}, {"rest", ones - to_ten}});
}

void dot_field_widget(Picture& picture) {
  const auto [rows, columns] = picture.wholes("rows", "cols");
  picture.set({{"product", rows * columns}, {"bar_width", 24 * columns + 10}});
  for (int row = 0; row < rows; ++row) {
    picture.add("dots.bar", {{"y", 47 + 18 * row}});
    for (int column = 0; column < columns; ++column)
      picture.add("dots.dot", {{"x", 56 + 24 * column}, {"y", 54 + 18 * row}, {"column", column}});
  }
}

void precedence_rods_widget(Picture& picture) {
  const auto [addend, a, b] = picture.wholes("addend", "factor_a", "factor_b");
  picture.set({{"product", a * b}, {"result", addend + a * b}});
}

void split_at_five_widget(Picture& picture) {
  const auto [a, b] = picture.wholes("factor_a", "factor_b");
  const int part1 = std::min(a, 5);
  const int part2 = a - part1;
  picture.set({{"product", a * b}, {"part1", part1}, {"part2", part2}, {"p1", part1 * b}, {"p2", part2 * b}});

  const int width = 22 * b;
  const int height1 = 14 * part1;
  // The lower block keeps a height of 18 even if part2 is 0 or 1, leaving room for its label. For
  // 7 times 6 the parts are 5 and 2, with products 30 and 12.
  const int height2 = std::max(14 * part2, 18);
  picture.set({{"w", width}, {"h1", height1}, {"h2", height2}, {"y2", height1 + 84}});
  picture.set({{"lx", width / 2 + 75}, {"label1_y", height1 / 2 + 85}, {"label2_y", height1 + height2 / 2 + 88}});
}

/// `degrees` count clockwise from twelve o'clock.
CanvasPoint on_dial(double radius, double degrees) { return point_at({175, 142}, radius, degrees - 90); }

void analog_clock_widget(Picture& picture) {
  const auto [hour, minute] = picture.wholes("hour", "minute");
  // Position 0 is the top of the dial, which reads 12, for hours and for five-minute steps alike.
  const auto dial_number = [](int position) { return position == 0 ? 12 : position; };
  picture.set({{"h12", dial_number(hour % 12)}, {"step", minute / 5}, {"dial_number", dial_number(minute / 5)}});

  const CanvasPoint minute_hand = on_dial(68, 6 * minute);
  // The hour hand creeps half a degree a minute: 15:30 gives 30 * 3 + 15 = 105 degrees. The
  // remainder by 12 keeps afternoon hours within one turn.
  const CanvasPoint hour_hand = on_dial(44, 30 * (hour % 12) + 0.5 * minute);
  picture.set({{"minute_x", minute_hand.x}, {"minute_y", minute_hand.y}});
  picture.set({{"hour_x", hour_hand.x}, {"hour_y", hour_hand.y}});
  for (int k = 1; k <= 12; ++k) {
    const CanvasPoint number = on_dial(76, 30 * k);
    picture.add("numbers.number", {{"x", number.x}, {"y", number.y + 4}, {"k", k}});
  }
}

void set_square_widget(Picture& picture) {
  constexpr CanvasPoint kCrossing{185, 148};
  const auto [angle, gap] = picture.wholes("angle_deg", "parallel_gap_cm");
  // The negative radius puts the start on the far side of the crossing, so the line runs through
  // it. The angle is negated because canvas angles grow clockwise.
  const CanvasPoint start = point_at(kCrossing, -68, -angle);
  const CanvasPoint end = point_at(kCrossing, 82, -angle);
  picture.set({{"start_x", start.x}, {"start_y", start.y}, {"end_x", end.x}, {"end_y", end.y}, {"label_x", end.x + 8}});
  picture.set({{"n_y", 18 * gap + 104}, {"n_label_y", 18 * gap + 108}});
}

}  // namespace

Derivations grade2_widgets() {
  return {
      {"k02_w01_hundred_board_and_ruler", hundred_board_widget},
      {"k02_w02_two_digit_step_jump", step_jump_widget},
      {"k02_w03_mult_div_2_10_5", dot_field_widget},
      {"k02_w04_precedence_and_rods", precedence_rods_widget},
      {"k02_w05_einmaleins_matrix", split_at_five_widget},
      {"k02_w06_analog_clock_lab", analog_clock_widget},
      {"k02_w07_parallel_perpendicular_set_square", set_square_widget},
  };
}

}  // namespace oxel
