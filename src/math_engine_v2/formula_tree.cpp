/*
 * Parses a formula by recursive descent and evaluates the tree that results. parse cuts the text
 * at its weakest operator outside brackets and calls itself on both parts, so what is split last
 * binds tightest. Evaluation goes from the leaves up, takes names from the caller's values or the
 * built-in constants, and passes a clamped mark upwards from any sqrt or ln that left its domain.
 * A failure in either stage ends it and is handed to the caller.
 */
#include "math_engine_v2/formula_tree.h"

#include <numbers>

#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

using Kind = FormulaTree::Kind;

constexpr std::size_t kMaxLength = 1000;
// Bounds the recursion, in parsing and thereby in evaluation. Long chains count as well: each "+"
// puts its left part one level deeper, so a flat sum fits with at most 129 plain terms.
constexpr int kMaxDepth = 128;

/// Whether `before` ends like the "2.5e" of "2.5e-3".
bool ends_in_exponent_mark(std::string_view before) {
  if (!before.ends_with('e') && !before.ends_with('E')) return false;
  before.remove_suffix(1);
  // The mantissa starts behind the last operator, opening bracket or blank. Where there is none,
  // npos + 1 wraps to 0 and the whole text is taken. In "re-3" the "r" is no number, so that "-"
  // subtracts.
  const std::string_view mantissa = before.substr(before.find_last_of("+-*/^( ") + 1);
  return parse_real(mantissa).has_value();
}

/// Whether the "+" or "-" at `position` belongs to the operand behind it.
bool is_sign(std::string_view text, std::size_t position) {
  const std::string_view before = trim_end(text.substr(0, position));
  // At the start or behind another operator, as in "2*-3". An opening bracket need not be listed,
  // since its contents are parsed as a text of their own.
  if (before.empty() || std::string_view("+-*/^").contains(before.back())) return true;
  // Tested on the untrimmed text: in "2.5e -3" the blank makes the "-" a subtraction.
  return position + 1 < text.size() && is_ascii_digit(text[position + 1]) &&
         ends_in_exponent_mark(text.substr(0, position));
}

// Both sides are views into the text that was split, so that text must outlive them.
struct OperatorSplit {
  std::string_view left;
  char symbol;
  std::string_view right;
};

/// Splits at the rightmost of `operators` outside all brackets.
std::optional<OperatorSplit> split_at_top_level_operator(std::string_view text, std::string_view operators) {
  int depth = 0;
  // Going from right to left makes equal operators group to the left: "a-b-c" splits at the second
  // "-" into "a-b" and "c". In this direction a closing bracket opens a level.
  for (std::size_t position = text.size(); position-- > 0;) {
    const char character = text[position];
    depth += (character == ')') - (character == '(');
    if (depth != 0 || !operators.contains(character)) continue;
    if ((character != '+' && character != '-') || !is_sign(text, position))
      return OperatorSplit{text.substr(0, position), character, text.substr(position + 1)};
  }
  return std::nullopt;
}

/// What stands inside, when `text` is one pair of brackets from end to end.
std::optional<std::string_view> inside_brackets(std::string_view text) {
  if (!text.starts_with('(')) return std::nullopt;
  std::size_t end = 1;
  int depth = 1;
  // Stops just behind the bracket that closes the first one. In "(a)*(b)" that is before the end,
  // so the outer brackets are no pair and must stay.
  for (; end < text.size() && depth > 0; ++end) depth += (text[end] == '(') - (text[end] == ')');
  if (depth > 0 || end < text.size()) return std::nullopt;
  return text.substr(1, end - 2);
}

Result<FormulaTree> parse(std::string_view text, int depth);

// The operands go one level deeper, which is how nesting comes up against kMaxDepth.
Result<FormulaTree> parse_operation(Kind kind, std::initializer_list<std::string_view> operands, int depth) {
  FormulaTree tree{.kind = kind};
  for (const std::string_view text : operands) {
    OXEL_ASSIGN(FormulaTree operand, parse(text, depth + 1));
    tree.operands.push_back(std::move(operand));
  }
  return tree;
}

Result<FormulaTree> parse_binary(const OperatorSplit& parts, int depth) {
  // In the same order as the signs in the next statement, whose position serves as the index.
  constexpr std::array kKinds{Kind::Sum, Kind::Difference, Kind::Product, Kind::Quotient, Kind::Power};
  const Kind kind = kKinds[std::string_view("+-*/^").find(parts.symbol)];
  return parse_operation(kind, {parts.left, parts.right}, depth);
}

// The order of the attempts is the precedence. The leading sign comes after "*" and before "^", so
// "-2^2" is -(2^2) = -4, while "2^-3" still splits at "^" and negates only the 3.
Result<FormulaTree> parse(std::string_view text, int depth) {
  constexpr std::pair<std::string_view, Kind> kFunctions[] = {
      {"sqrt", Kind::Sqrt}, {"ln", Kind::Ln}, {"abs", Kind::Abs}};

  text = trim(text);
  if (text.empty()) return fail("In der Formel fehlt ein Operand.");
  if (depth > kMaxDepth) return fail("Die Formel ist zu tief verschachtelt (höchstens {} Ebenen).", kMaxDepth);

  if (const auto inside = inside_brackets(text)) return parse(*inside, depth + 1);
  for (const std::string_view operators : {"+-", "*/"})
    if (const auto parts = split_at_top_level_operator(text, operators)) return parse_binary(*parts, depth);
  if (text.starts_with('+')) return parse(text.substr(1), depth + 1);
  if (text.starts_with('-')) return parse_operation(Kind::Negation, {text.substr(1)}, depth);
  if (const auto parts = split_at_top_level_operator(text, "^")) return parse_binary(*parts, depth);

  // A function needs one pair of brackets as all the rest of the text. Anything else that merely
  // starts like one, such as "absorption", goes on to become a name.
  for (const auto& [name, kind] : kFunctions)
    if (text.starts_with(name))
      if (const auto argument = inside_brackets(trim(text.substr(name.size()))))
        return parse_operation(kind, {*argument}, depth);
  // Text that is no number becomes a name without any check, so a misspelling shows up only in
  // evaluation, as an unknown variable.
  const auto number = parse_real(text);
  return FormulaTree{
      .kind = number ? Kind::Number : Kind::Name, .number = number.value_or(0), .text = std::string(text)};
}

Result<FormulaValue> look_up(const std::string& name, const FormulaValues& values) {
  constexpr double kCopperConductivity = 5.6e7;
  if (const auto found = values.find(name); found != values.end()) return FormulaValue{found->second};
  if (name == "g") return FormulaValue{9.81};
  if (name == "e") return FormulaValue{std::numbers::e};
  if (name == "kappa") return FormulaValue{kCopperConductivity};
  if (is_one_of(name, {"pi", "PI", "π"})) return FormulaValue{std::numbers::pi};
  return fail("Unbekannte Variable '{}'", name);
}

FormulaValue apply_function(Kind kind, FormulaValue argument) {
  constexpr double kSmallestLnArgument = 1e-15;
  const auto [x, clamped] = argument;
  switch (kind) {
    // sqrt(-4) gives 0 and ln(0) gives about -34.54, both marked as clamped. A NaN argument fails
    // the comparison and is clamped too.
    case Kind::Sqrt: return x >= 0 ? FormulaValue{std::sqrt(x), clamped} : FormulaValue{0, true};
    case Kind::Ln:
      return x >= kSmallestLnArgument ? FormulaValue{std::log(x), clamped}
                                      : FormulaValue{std::log(kSmallestLnArgument), true};
    case Kind::Abs: return {std::abs(x), clamped};
    default: return {-x, clamped};
  }
}

Result<FormulaValue> apply_operator(Kind kind, FormulaValue left, FormulaValue right) {
  // One clamped operand taints the result, however far up the tree it is used.
  const bool clamped = left.clamped || right.clamped;
  switch (kind) {
    case Kind::Sum: return FormulaValue{left.number + right.number, clamped};
    case Kind::Difference: return FormulaValue{left.number - right.number, clamped};
    case Kind::Product: return FormulaValue{left.number * right.number, clamped};
    case Kind::Quotient:
      // A divisor this close to zero counts as zero, whatever its sign.
      if (std::abs(right.number) < 1e-15) return fail("Division durch 0");
      return FormulaValue{left.number / right.number, clamped};
    default: return FormulaValue{std::pow(left.number, right.number), clamped};
  }
}

}  // namespace

Result<FormulaTree> parse_formula_expression(std::string_view text) {
  // Holds for each side of an equation separately, as parse_formula_equation calls this twice.
  if (text.size() > kMaxLength) return fail("Die Formel ist zu lang (höchstens {} Zeichen je Seite).", kMaxLength);
  return parse(text, 0);
}

Result<FormulaEquation> parse_formula_equation(std::string_view text) {
  const auto sides = split_once(text, "=");
  if (!sides) return fail("Gleichung benötigt '='");
  OXEL_ASSIGN(FormulaTree left, parse_formula_expression(sides->first));
  OXEL_ASSIGN(FormulaTree right, parse_formula_expression(sides->second));
  // The text is kept as written, because the numeric solver searches it for "^" and quotes it in
  // its error message.
  return FormulaEquation{std::string(text), std::move(left), std::move(right)};
}

// The number of operands tells functions from operators: one operand goes to apply_function, two
// go to apply_operator. The parser builds no other inner nodes.
Result<FormulaValue> evaluate_formula_expression(const FormulaTree& tree, const FormulaValues& values) {
  if (tree.kind == Kind::Number) return FormulaValue{tree.number};
  if (tree.kind == Kind::Name) return look_up(tree.text, values);
  OXEL_ASSIGN(const FormulaValue first, evaluate_formula_expression(tree.operands.front(), values));
  if (tree.operands.size() == 1) return apply_function(tree.kind, first);
  OXEL_ASSIGN(const FormulaValue second, evaluate_formula_expression(tree.operands.back(), values));
  return apply_operator(tree.kind, first, second);
}

}  // namespace oxel
