#include "math_engine_v2/dimensional_guard.h"

#include "math_engine_v2/texts.h"

namespace oxel {
namespace {

using Kind = FormulaTree::Kind;

Result<DimensionVector> dimension_of_name(const std::string& name, const SymbolTexts& units) {
  constexpr DimensionVector kAcceleration{1, 0, -2};
  if (!units.contains(name)) return name == "g" ? kAcceleration : DimensionVector{};
  OXEL_ASSIGN(const UnitConversion unit, parse_unit_symbol(units.at(name)));
  return unit.dimension;
}

/// `power` is NaN when the exponent is not constant.
Result<DimensionVector> dimension_of_power(const DimensionVector& base, double power) {
  if (is_dimensionless(base)) return base;
  if (!has_whole_power(base, power))
    return fail("Die Potenz oder Wurzel von `{}` hat keine feste ganzzahlige Dimension", format_base_unit(base));
  return scale_dimension(base, power);
}

double constant_value(const FormulaTree& tree) {
  const auto value = evaluate_formula_expression(tree, {});
  return value && !value->clamped ? value->number : NAN;
}

Result<DimensionVector> dimension_of_operation(Kind kind, const DimensionVector& left, const DimensionVector& right) {
  if (kind == Kind::Product || kind == Kind::Quotient)
    return combine_dimensions(left, right, kind == Kind::Product ? 1 : -1);
  if (const auto sum = dimension_of_sum(left, right)) return *sum;
  return fail("Addition inkompatibler Dimensionen `{}` und `{}`", format_base_unit(left), format_base_unit(right));
}

DimensionalGuardReport without_dimensions(const std::string& vector, const std::string& quantity,
                                          std::string diagnostic) {
  return {.lhs_dimension_vector = vector,
          .lhs_quantity_de = quantity,
          .rhs_dimension_vector = vector,
          .rhs_quantity_de = quantity,
          .diagnostic_de = std::move(diagnostic)};
}

Result<DimensionalGuardReport> compare_sides(std::string_view text, const SymbolTexts& units) {
  for (const std::string& unit : std::views::values(units)) OXEL_TRY(parse_unit_symbol(unit));
  OXEL_ASSIGN(const FormulaEquation equation, parse_formula_equation(text));
  OXEL_ASSIGN(const DimensionVector left, expression_dimension(equation.left, units));
  OXEL_ASSIGN(const DimensionVector right, expression_dimension(equation.right, units));

  DimensionalGuardReport report{.passed = left == right,
                                .lhs_dimension_vector = format_base_unit(left),
                                .lhs_quantity_de = quantity_name_for_dimension(left).quantity_de,
                                .rhs_dimension_vector = format_base_unit(right),
                                .rhs_quantity_de = quantity_name_for_dimension(right).quantity_de};
  if (report.passed) {
    report.diagnostic_de = kMathEngineTexts.fill("guard_passed", report.lhs_quantity_de, report.lhs_dimension_vector);
    return report;
  }
  OXEL_ASSIGN(const DimensionVector missing, combine_dimensions(left, right, -1));
  const DimensionName name = quantity_name_for_dimension(missing);
  report.missing_dimension_vector = format_base_unit(missing);
  report.missing_quantity_de = fmt::format("{} ({})", name.quantity_de, name.unit_symbol);
  report.diagnostic_de = kMathEngineTexts.fill("guard_blocked", report.lhs_quantity_de, report.lhs_dimension_vector,
                                               report.rhs_quantity_de, report.rhs_dimension_vector, name.quantity_de,
                                               *report.missing_dimension_vector);
  return report;
}

DimensionalGuardReport judge(std::string_view equation, const SymbolTexts& units) {
  if (!equation.contains('=')) return without_dimensions("[?]", "Unbekannt", "Gleichung enthält kein '=' Zeichen.");
  const auto report = compare_sides(equation, units);
  if (report) return *report;
  return without_dimensions("[Widerspruch]", "Dimensions-Widerspruch",
                            kMathEngineTexts.fill("guard_term_error", report.error()));
}

}  // namespace

Result<DimensionVector> expression_dimension(const FormulaTree& tree, const SymbolTexts& units) {
  if (tree.kind == Kind::Number || tree.kind == Kind::Ln) return DimensionVector{};
  if (tree.kind == Kind::Name) return dimension_of_name(tree.text, units);

  OXEL_ASSIGN(const DimensionVector first, expression_dimension(tree.operands.front(), units));
  if (tree.kind == Kind::Negation || tree.kind == Kind::Abs) return first;
  if (tree.kind == Kind::Sqrt) return dimension_of_power(first, 0.5);
  if (tree.kind == Kind::Power) return dimension_of_power(first, constant_value(tree.operands.back()));

  OXEL_ASSIGN(const DimensionVector second, expression_dimension(tree.operands.back(), units));
  return dimension_of_operation(tree.kind, first, second);
}

DimensionalGuardReport check_dimensional_homogeneity(std::string_view equation, const SymbolTexts& units) {
  DimensionalGuardReport report = judge(equation, units);
  report.equation_checked = equation;
  return report;
}

}  // namespace oxel
