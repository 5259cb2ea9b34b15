#include "math_engine_v2/catalog_solver.h"

#include "math_engine_v2/measurement.h"
#include "math_engine_v2/numeric_solver.h"
#include "math_engine_v2/texts.h"
#include "math_engine_v2/units.h"

namespace oxel {
namespace {

constexpr double kNormLimit = 5.85;

/// The values that a binding with a tolerance can take.
struct Range {
  std::string name;
  double low = 0;
  double high = 0;
};

struct Problem {
  FormulaEquation equation;
  std::string target;
  FormulaValues nominal;
  std::vector<Range> ranges;

  Result<NumericSolution> solve(FormulaValues values) const {
    return solve_numeric_for_variable(equation, target, std::move(values));
  }
  Result<NumericSolution> solve_with(const std::string& name, double value) const {
    FormulaValues values = nominal;
    values[name] = value;
    return solve(std::move(values));
  }
};

/// A positive quantity stays positive, however wide its tolerance.
Range range_of(const std::string& name, TolerancedValue value) {
  const double low = value.nominal - value.tolerance;
  const bool would_vanish = value.nominal > 0 && low < 1e-12;
  return {name, would_vanish ? std::min(value.nominal, 1e-12) : low, value.nominal + value.tolerance};
}

Result<Problem> pose_problem(std::string_view equation, const std::string& target, const SymbolTexts& bindings) {
  Problem problem{.target = target};
  for (const auto& [name, text] : bindings) {
    const auto value = parse_measurement(text);
    if (!value) return fail("Bindung für '{}' ist nicht lesbar: {}.", name, value.error());
    problem.nominal[name] = value->nominal;
    if (value->tolerance > 0) problem.ranges.push_back(range_of(name, *value));
  }
  if (problem.ranges.size() > kMaxTolerancedBindings)
    return fail("Höchstens {} Größen dürfen eine Toleranz tragen.", kMaxTolerancedBindings);
  OXEL_ASSIGN(problem.equation, parse_formula_equation(equation));
  return problem;
}

double first_order_sigma(const Problem& problem) {
  double variance = 0;
  for (const auto& [name, low, high] : problem.ranges) {
    const auto above = problem.solve_with(name, high);
    const auto below = problem.solve_with(name, low);
    if (above && below) variance += std::pow((above->value - below->value) / 2, 2);
  }
  return std::sqrt(variance);
}

std::pair<double, double> worst_case_interval(const Problem& problem, double nominal) {
  double lowest = nominal, highest = nominal;
  FormulaValues corner = problem.nominal;
  for (unsigned mask = 0; mask < 1u << problem.ranges.size(); ++mask) {
    for (unsigned bit = 0; const auto& [name, low, high] : problem.ranges)
      corner[name] = (mask >> bit++ & 1) != 0 ? high : low;
    if (const auto solution = problem.solve(corner)) {
      lowest = std::min(lowest, solution->value);
      highest = std::max(highest, solution->value);
    }
  }
  return {lowest, highest};
}

Result<UncertainResult> propagate_tolerances(const Problem& problem, double nominal, const std::string& unit_symbol) {
  OXEL_ASSIGN(const UnitConversion unit, parse_unit_symbol(unit_symbol));
  const auto [lowest, highest] = worst_case_interval(problem, nominal);
  UncertainResult result{.variable = problem.target,
                         .nominal = unit.from_si(nominal),
                         .std_dev_sigma = first_order_sigma(problem) / unit.scale,
                         .min_worst_case = unit.from_si(lowest),
                         .max_worst_case = unit.from_si(highest),
                         .unit_symbol = unit_symbol};
  if (std::abs(result.nominal) > 1e-12)
    result.relative_sigma_pct = result.std_dev_sigma / std::abs(result.nominal) * 100;
  if (!std::isfinite(result.std_dev_sigma + result.min_worst_case + result.max_worst_case))
    return fail("Das Ergebnis für '{}' ist keine endliche Zahl.", problem.target);
  return result;
}

void check_norm_limit(UncertainResult& result) {
  const std::string& unit = result.unit_symbol;
  const std::string limit = format_number(kNormLimit), worst = format_number(result.max_worst_case);
  result.norm_limit_max = kNormLimit;
  result.norm_limit_exceeded_in_worst_case = result.max_worst_case > kNormLimit;
  result.tolerance_warning_de =
      result.norm_limit_exceeded_in_worst_case
          ? kMathEngineTexts.fill("norm_exceeded", format_number(result.nominal), unit, limit, unit, worst, unit)
          : kMathEngineTexts.fill("norm_kept", limit, unit, worst, unit);
}

std::string rearrange(const std::string& equation, const std::string& target) {
  static const auto known = read_asset<std::map<std::string, SymbolTexts>>("math_engine_v2/rearrangements.json");
  if (equation.starts_with(target + " =") || equation.starts_with(target + "=")) return equation;
  if (const auto forms = known.find(equation); forms != known.end() && forms->second.contains(target))
    return forms->second.at(target);
  return fmt::format("Aufgelöst nach {}: [{}]", target, equation);
}

}  // namespace

Result<CatalogSolution> solve_catalog_formula(const FormulaCatalogEntry& formula, const std::string& target,
                                              const SymbolTexts& bindings, NormCheck norm_check) {
  const SymbolTexts& units = formula.variable_si_units;
  OXEL_ASSIGN(const Problem problem, pose_problem(formula.symbolic_equation, target, bindings));
  OXEL_ASSIGN(const NumericSolution nominal, problem.solve(problem.nominal));
  OXEL_ASSIGN(UncertainResult result,
              propagate_tolerances(problem, nominal.value, units.contains(target) ? units.at(target) : ""));
  if (norm_check == NormCheck::On) check_norm_limit(result);
  return CatalogSolution{.result = std::move(result),
                         .rearranged_equation = rearrange(std::string(trim(formula.symbolic_equation)), target),
                         .reverse_verification_delta = std::abs(nominal.residual)};
}

}  // namespace oxel
