#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "math_verifier/si_units.h"
#include "support/describe.h"

namespace oxel {

/// In bytes; holds for a whole chain of equations as well as for each of its parts.
inline constexpr std::size_t kMaxMathInputLength = 4000;

BOOST_DEFINE_ENUM_CLASS(MathTokenKind, Number, Ident, Plus, Minus, Star, Slash, Caret, LParen, RParen)

struct MathToken {
  MathTokenKind kind = MathTokenKind::Number;
  double value = 0;
  /// Of a number; dimensionless when none was written.
  ParsedUnitSpec unit;
  std::string name;
};

/// The tokens of one side of an equation, with the multiplication signs that "2x" or "3(x + 1)" leave out.
/// A unit symbol behind a number is always that unit: "2 m" is two metres, "2 * m" twice the variable.
Result<std::vector<MathToken>> tokenize_math_expression(std::string_view text);

/// ln, log, sin, cos, tan, abs and sqrt, in any case.
bool is_math_function(std::string_view name);

Result<void> check_math_input_length(std::string_view text);

}  // namespace oxel
