/*
 * Rearranges an equation by walking down from the top of the side that holds the target until the
 * target itself is reached. On the way, the text of the other side is wrapped in the inverse of
 * each operation passed, so the outermost operation is undone first. The trees are only read, and
 * the result is built purely as text. formula_text and operand_text call each other to print
 * whatever is carried across.
 */
#include "math_engine_v2/formula_rearranging.h"

#include <fmt/format.h>

namespace oxel {
namespace {

using Kind = FormulaTree::Kind;

// Compares whole names, so "r" is not found in "r1".
int occurrences(const FormulaTree& tree, std::string_view name) {
  int count = tree.kind == Kind::Name && tree.text == name;
  for (const FormulaTree& operand : tree.operands) count += occurrences(operand, name);
  return count;
}

// Leaves and function calls stay bare, as nothing can tear them apart. A negation does get
// brackets.
std::string operand_text(const FormulaTree& tree) {
  const bool is_single = tree.kind == Kind::Number || tree.kind == Kind::Name || tree.kind == Kind::Sqrt ||
                         tree.kind == Kind::Ln || tree.kind == Kind::Abs;
  return is_single ? formula_text(tree) : "(" + formula_text(tree) + ")";
}

}  // namespace

std::string formula_text(const FormulaTree& tree) {
  switch (tree.kind) {
    case Kind::Number:
    case Kind::Name: return tree.text;
    case Kind::Negation: return "-" + operand_text(tree.operands[0]);
    case Kind::Sqrt: return "sqrt(" + formula_text(tree.operands[0]) + ")";
    case Kind::Ln: return "ln(" + formula_text(tree.operands[0]) + ")";
    case Kind::Abs: return "abs(" + formula_text(tree.operands[0]) + ")";
    default: break;
  }
  constexpr std::string_view kSigns = "+-*/^";
  // Indexes kSigns. Power can be the fallback because the switch has returned for all the other
  // kinds.
  const std::size_t sign = tree.kind == Kind::Sum          ? 0
                           : tree.kind == Kind::Difference ? 1
                           : tree.kind == Kind::Product    ? 2
                           : tree.kind == Kind::Quotient   ? 3
                                                           : 4;
  const std::string_view spacing = tree.kind == Kind::Power ? "" : " ";
  return fmt::format("{}{}{}{}{}", operand_text(tree.operands[0]), spacing, kSigns[sign], spacing,
                     operand_text(tree.operands[1]));
}

std::optional<std::string> rearranged_for(const FormulaEquation& equation, std::string_view target) {
  const int left = occurrences(equation.left, target), right = occurrences(equation.right, target);
  // Without the target there is nothing to isolate, and with two occurrences undoing one operation
  // after the other would leave one of them in the result.
  if (left + right != 1) return std::nullopt;
  const FormulaTree* holding = left == 1 ? &equation.left : &equation.right;
  std::string other = formula_text(left == 1 ? equation.right : equation.left);
  const auto bracketed = [](const std::string& text) { return "(" + text + ")"; };
  // "A = pi * r^2" for r: the product gives "(A) / pi", then the power gives "((A) / pi)^(1 / 2)".
  while (holding->kind != Kind::Name) {
    if (holding->operands.empty()) return std::nullopt;
    // The target occurs once in `holding`, so if it is not in the first operand it is in the
    // second.
    const bool in_first = occurrences(holding->operands[0], target) == 1;
    const FormulaTree& inner = holding->operands[in_first ? 0 : 1];
    const std::string rest = holding->operands.size() > 1 ? operand_text(holding->operands[in_first ? 1 : 0]) : "";
    switch (holding->kind) {
      case Kind::Sum: other = fmt::format("{} - {}", bracketed(other), rest); break;
      case Kind::Difference:
        // The side matters: x - a = b gives b + a, but a - x = b gives a - b.
        other =
            in_first ? fmt::format("{} + {}", bracketed(other), rest) : fmt::format("{} - {}", rest, bracketed(other));
        break;
      case Kind::Product: other = fmt::format("{} / {}", bracketed(other), rest); break;
      case Kind::Quotient:
        // Likewise x / a = b gives b * a, but a / x = b gives a / b.
        other =
            in_first ? fmt::format("{} * {}", bracketed(other), rest) : fmt::format("{} / {}", rest, bracketed(other));
        break;
      case Kind::Power:
        // A target in the exponent would need a logarithm, which the notation offers only as ln.
        if (!in_first) return std::nullopt;
        other = fmt::format("{}^(1 / {})", bracketed(other), rest);
        break;
      case Kind::Negation: other = "-" + bracketed(other); break;
      case Kind::Sqrt: other = bracketed(other) + "^2"; break;
      default: return std::nullopt;
    }
    holding = &inner;
  }
  return fmt::format("{} = {}", target, other);
}

}  // namespace oxel
