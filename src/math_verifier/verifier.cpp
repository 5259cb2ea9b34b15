#include "math_verifier/verifier.h"

#include "math_engine_v2/measurement.h"
#include "math_verifier/single_equation.h"
#include "math_verifier/step_chain.h"
#include "math_verifier/texts.h"
#include "math_verifier/tokenizer.h"

namespace oxel {
namespace {

constexpr std::size_t kMaxBindings = 64;

std::optional<FormulaCatalogEntry> match_formula(const FormulaRegistry& registry, std::string_view expression,
                                                 const std::optional<std::string>& formula_id) {
  const FormulaCatalogEntry* formula = formula_id ? registry.find(*formula_id) : nullptr;
  if (!formula) formula = registry.find_equation(expression);
  return formula ? std::optional(*formula) : std::nullopt;
}

Result<void> check_size(std::string_view expression, std::string_view target, const SymbolTexts& bindings) {
  OXEL_TRY(check_math_input_length(expression));
  OXEL_TRY(check_math_input_length(target));
  if (bindings.size() > kMaxBindings) return fail("Höchstens {} Größen können gebunden werden.", kMaxBindings);
  for (const auto& [name, value] : bindings) OXEL_TRY(check_math_input_length(name + value));
  return {};
}

/// Input that is refused for its length is not echoed in full.
std::string echo_of(std::string_view input) {
  return check_math_input_length(input) ? std::string(input) : std::string(first_chars(input, 80)) + "…";
}

bool has_tolerance(const SymbolTexts& bindings) {
  return std::ranges::any_of(std::views::values(bindings), states_tolerance);
}

/// Bindings see neither the target nor each other.
Result<void> bind_quantities(MathProblem& problem, const SymbolTexts& bindings) {
  for (const auto& [name, text] : bindings) {
    if (states_tolerance(text)) return fail(kMathVerifierTexts.fill("binding_with_tolerance", name, text));
    OXEL_ASSIGN(const DimensionedPolynomial value, evaluate_verifier_expression(text, "__none__"));
    if (!value.is_constant()) return fail(kMathVerifierTexts.fill("binding_not_constant", name, text));

    const BoundQuantity& quantity = problem.environment[name] = value.term(0);
    const auto [unit, quantity_de] = si_dimension_labels(quantity.dimension);
    const std::string number = format_number(quantity.value);
    problem.binding_lines.push_back(
        unit.empty() ? fmt::format("`{} = {}`", name, number)
                     : kMathVerifierTexts.fill("binding_with_unit", name, trim(text), number, unit, quantity_de));
  }
  return {};
}

Result<MathReport> solve(MathProblem& problem, const SymbolTexts& bindings) {
  const bool is_chain = contains_any(problem.expression, {"=>", ";"});
  if (!is_chain && has_tolerance(bindings)) return solve_with_tolerances(problem, bindings);
  OXEL_TRY(bind_quantities(problem, bindings));

  if (const Texts steps = split_chain_steps(problem.expression); steps.size() >= 2) {
    const auto report = verify_step_chain(problem, steps);
    return report ? *report : build_contradiction_report(problem, "verify_step_chain", report.error());
  }
  auto report = solve_single_equation(problem);
  if (!report)
    if (const auto inverted = solve_by_inversion(problem, bindings)) return *inverted;
  return report;
}

}  // namespace

MathReport run_math_verifier(MathDemoState& state, std::string_view expression, std::string_view target_variable,
                             const SymbolTexts& bindings, const std::optional<std::string>& formula_id) {
  expression = trim(expression);
  target_variable = is_blank(target_variable) ? "x" : trim(target_variable);
  MathProblem problem{.expression = echo_of(expression), .target = echo_of(target_variable)};
  problem.formula = match_formula(state.registry, problem.expression, formula_id);

  const auto size = check_size(expression, target_variable, bindings);
  auto report = size ? solve(problem, bindings) : fail(size.error());
  if (!report) report = build_contradiction_report(problem, "verify_or_solve", report.error());
  return publish_math_report(state, std::move(*report));
}

}  // namespace oxel
