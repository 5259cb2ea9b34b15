#pragma once

/// School arithmetic and geometry that several grades' widgets need.

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "support/numbers.h"

namespace oxel {

/// Rounds a number that is not negative as school does: a half goes up.
constexpr int nearest_multiple(int number, int unit) { return (number + unit / 2) / unit * unit; }

/// "5" when the division comes out even, otherwise two decimals: "5.33".
inline std::string quotient_text(int dividend, int divisor) {
  return fixed_number(static_cast<double>(dividend) / divisor, dividend % divisor == 0 ? 0 : 2);
}

/// The sign for a check that calculates with `quotient_text`: "≈" when that is rounded.
constexpr std::string_view quotient_sign(int dividend, int divisor) {
  return 100 * dividend % divisor == 0 ? "=" : "≈";
}

struct CanvasPoint {
  double x = 0;
  double y = 0;
};

/// `degrees` count clockwise from the right, because the canvas's y axis points down.
inline CanvasPoint point_at(CanvasPoint centre, double distance, double degrees) {
  const double radians = degrees * (std::numbers::pi / 180);
  return {centre.x + distance * std::cos(radians), centre.y + distance * std::sin(radians)};
}

}  // namespace oxel
