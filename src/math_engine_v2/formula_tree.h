#pragma once

/// A formula, parsed once into a tree that serves both its evaluation and its dimension.
///
/// From weakest to strongest: "+" and "-", "*" and "/", a leading sign, "^". All group to the left, so 2^3^2 is 64.
/// Whatever else stands between operators is a number, a call of sqrt, ln or abs, or a name.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.h"

namespace oxel {

struct FormulaTree {
  enum class Kind { Number, Name, Sum, Difference, Product, Quotient, Power, Negation, Sqrt, Ln, Abs };

  Kind kind = Kind::Number;
  double number = 0;
  /// The text of a number or a name.
  std::string text;
  std::vector<FormulaTree> operands;
};

struct FormulaEquation {
  std::string text;
  FormulaTree left;
  FormulaTree right;
};

/// Values in SI units. They hide the constants g, e, kappa and pi.
using FormulaValues = std::map<std::string, double>;

struct FormulaValue {
  double number = 0;
  /// An argument of sqrt or ln lay outside the function's domain and was moved to its edge. That lets an iteration
  /// pass through such a place, but the number is no result.
  bool clamped = false;
};

/// Fails on a missing operand, and on a text that is too long or nested too deeply.
Result<FormulaTree> parse_formula_expression(std::string_view text);

/// Splits at the first "=".
Result<FormulaEquation> parse_formula_equation(std::string_view text);

/// Fails on an unknown name and on a division by zero; overflow is not reported.
Result<FormulaValue> evaluate_formula_expression(const FormulaTree& tree, const FormulaValues& values);

}  // namespace oxel
