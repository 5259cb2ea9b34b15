/*
 * Solves one equation in one of three ways and words the outcome as a report. The polynomial way
 * evaluates both sides, solves them and copies roots, steps and reverse proofs into the report.
 * The other two hand the problem to the formula engine, once to carry tolerances through and once
 * for a right side that divides by the target; both start from the same small report builder. The
 * inverted result is put back into the equation before its wording is settled. The problem itself
 * is only read.
 */
#include "math_verifier/single_equation.h"

#include "math_engine_v2/catalog_solver.h"
#include "math_verifier/equation_solver.h"
#include "math_verifier/texts.h"

namespace oxel {
namespace {

// Without "=" the target becomes the left side: for target x, "3 + 4" is read as x = 3 + 4. The
// result holds views, so the problem must outlive it.
std::pair<std::string_view, std::string_view> sides_of(const MathProblem& problem) {
  const auto sides = split_once(problem.expression, "=");
  if (!sides) return {problem.target, problem.expression};
  return {trim(sides->first), trim(sides->second)};
}

/// What the solution rests on, each in a line of its own.
std::string word_premises(const MathProblem& problem, const MathReport& report) {
  const auto line = [](std::string_view key, const auto&... values) {
    return kMathVerifierTexts.fill(key, values...) + '\n';
  };
  // The order is fixed as formula, bindings, unit. A part with nothing to say leaves its line out,
  // so the text may be empty.
  std::string lines;
  if (const auto& formula = problem.formula)
    lines += line("formula_line", formula->title_de, formula->symbolic_equation, formula->domain_de);
  if (!problem.binding_lines.empty()) lines += line("bindings_line", join(problem.binding_lines, ", "));
  if (!report.result_unit_symbol.empty())
    lines += line("unit_line", report.result_unit_symbol, report.result_quantity_de, report.result_dimension_vector);
  return lines;
}

// Reads the report's unit, verdict, steps and proofs, so it must run after they are set. The roots
// are listed from the reverse proofs, not from `solutions`: a root without a proof would not be
// named.
std::string word_solution(const MathProblem& problem, const MathReport& report) {
  // The blank belongs to the unit, so that a dimensionless root ends right behind its number.
  const std::string unit = report.result_unit_symbol.empty() ? "" : " " + report.result_unit_symbol;
  Texts roots, steps, proofs;
  for (const DerivationStep& step : report.derivation_steps)
    steps.push_back(kMathVerifierTexts.fill("step_line", step.step_index, step.operation_label_de, step.equation_after,
                                            step.explanation_de));
  for (const ReverseProof& proof : report.reverse_proofs) {
    const std::string root = format_number(proof.root_value);
    roots.push_back(fmt::format("`{} = {}{}`", problem.target, root, unit));
    proofs.push_back(kMathVerifierTexts.fill("proof_line", problem.target, root, format_number(proof.lhs_evaluated),
                                             format_number(proof.rhs_evaluated), proof.abs_delta,
                                             proof.verified ? "✓" : "✗"));
  }
  // The verdict only picks the template. Both templates get the same five arguments in this order:
  // latency, premises, roots, steps, proofs.
  return kMathVerifierTexts.fill(report.is_valid_and_consistent ? "proved" : "approximated", report.compute_latency_us,
                                 word_premises(problem, report), join(roots, ", "), join(steps, "\n"),
                                 join(proofs, "\n"));
}

// A registered formula takes precedence over the expression. Without one, a temporary entry that
// holds just the expression lets the engine treat it like a catalogue formula. The bindings go
// along as text, with units and tolerances still in them.
Result<CatalogSolution> solve_numerically(const MathProblem& problem, const SymbolTexts& bindings) {
  const FormulaCatalogEntry ad_hoc{.symbolic_equation = problem.expression};
  return solve_catalog_formula(problem.formula.value_or(ad_hoc), problem.target, bindings);
}

// Sets what both engine results have in common, with the nominal value as the only solution. The
// callers add quantity, dimension text and prose.
MathReport report_numeric_result(const MathProblem& problem, std::string action, const UncertainResult& result) {
  MathReport report = start_math_report(problem, std::move(action));
  report.is_valid_and_consistent = true;
  report.solutions = {result.nominal};
  report.result_unit_symbol = result.unit_symbol;
  return report;
}

}  // namespace

// If a side cannot be evaluated or the solver gives up, the error is returned at once, and the
// caller may then try `solve_by_inversion`.
Result<MathReport> solve_single_equation(const MathProblem& problem) {
  const auto [left_text, right_text] = sides_of(problem);
  OXEL_ASSIGN(const auto left, evaluate_verifier_expression(left_text, problem.target, problem.environment));
  OXEL_ASSIGN(const auto right, evaluate_verifier_expression(right_text, problem.target, problem.environment));
  // The equation is put together again from its two sides, so a bare "3 + 4" is solved under the
  // text "x = 3 + 4".
  OXEL_ASSIGN(const PolynomialSolution solution,
              solve_polynomial_equation(left, right, problem.target, fmt::format("{} = {}", left_text, right_text)));

  const DimensionName name = si_dimension_labels(solution.dimension);
  MathReport report = start_math_report(problem, "verify_or_solve");
  // A doubt about a root does not remove it: the roots stay in the report, the diagnosis makes it
  // invalid, and `word_solution` then picks the "approximated" text.
  report.error_diagnosis_de = unconfirmed_root_diagnosis(solution);
  report.is_valid_and_consistent = !report.error_diagnosis_de;
  report.solutions = solution.roots;
  report.result_unit_symbol = name.unit_symbol;
  report.result_quantity_de = name.quantity_de;
  report.result_dimension_vector = format_dimension_label(solution.dimension);
  report.derivation_steps = solution.steps;
  report.reverse_proofs = solution.proofs;
  for (ReverseProof& proof : report.reverse_proofs) proof.unit_symbol = name.unit_symbol;
  report.controlled_verbalization_de = word_solution(problem, report);
  return report;
}

// Works from the binding texts and needs no filled `problem.environment`. The caller can therefore
// take this way before it binds quantities, a step that would refuse a tolerance.
Result<MathReport> solve_with_tolerances(const MathProblem& problem, const SymbolTexts& bindings) {
  OXEL_ASSIGN(const CatalogSolution solution, solve_numerically(problem, bindings));
  const UncertainResult& result = solution.result;
  MathReport report = report_numeric_result(problem, "verify_or_solve_v2_uncertain", result);
  // Fixed texts, because no dimension is worked out on this path.
  report.result_quantity_de = "Toleranzbehaftete Größe (±σ)";
  report.result_dimension_vector = "[SI-Toleranz]";
  // The unit is passed twice, once behind the nominal value and its sigma and once behind the
  // worst-case bounds.
  report.controlled_verbalization_de = kMathVerifierTexts.fill(
      "tolerance", solution.rearranged_equation, problem.target, result.nominal, result.std_dev_sigma,
      result.unit_symbol, result.relative_sigma_pct, result.min_worst_case, result.max_worst_case, result.unit_symbol);
  return report;
}

/// Whether both sides agree once `value` stands for the target: the only ground for calling a rearranged result right.
bool is_confirmed_by_substitution(const MathProblem& problem, std::string_view left_text, std::string_view right_text,
                                  double value) {
  const auto left_with_target = evaluate_verifier_expression(left_text, problem.target, problem.environment);
  if (!left_with_target) return false;
  // A copy, so that the trial value does not end up among the problem's own bindings.
  BoundQuantities environment = problem.environment;
  // The target is dimensionless in the evaluator; the side that does not hold it must then carry the result's unit.
  environment[problem.target] = BoundQuantity{value};
  // With "__none__" as the target's name, the real target is looked up in the environment like any
  // bound quantity.
  const auto left = evaluate_verifier_expression(left_text, "__none__", environment);
  const auto right = evaluate_verifier_expression(right_text, "__none__", environment);
  if (!left || !right) return false;
  const double expected = left->c(), actual = right->c();
  // The limit grows with the larger side but never falls below 1e-9: sides near 5000 may differ by
  // 5e-6, sides near 0.002 still by 1e-9. If the difference is NaN, the comparison is false and
  // the result counts as unconfirmed.
  return std::abs(expected - actual) <= 1e-9 * std::max({1.0, std::abs(expected), std::abs(actual)});
}

std::optional<MathReport> solve_by_inversion(const MathProblem& problem, const SymbolTexts& bindings) {
  const auto [left_text, right_text] = sides_of(problem);
  const auto left = evaluate_verifier_expression(left_text, problem.target, problem.environment);
  const auto right = evaluate_verifier_expression(right_text, problem.target, problem.environment);
  // The left side must evaluate and the right side must fail with exactly this text. The case is
  // recognised by the wording of the error, so the evaluator has to go on using the same catalogue
  // entry. With target t and the rest bound, `v = s / t` qualifies, while `v * t = s` does not, as
  // its right side evaluates.
  if (!left || right || right.error() != kMathVerifierTexts.view("variable_divisor")) return std::nullopt;
  const auto solution = solve_numerically(problem, bindings);
  // The engine's own error is dropped, and the caller goes on with the one it already has.
  if (!solution) return std::nullopt;

  const UncertainResult& result = solution->result;
  MathReport report = report_numeric_result(problem, "verify_or_solve_v2_inverted", result);
  report.result_quantity_de = "Bidirektional umgestellte Größe";
  report.result_dimension_vector = "[SI-Inversion]";
  report.controlled_verbalization_de =
      kMathVerifierTexts.fill("inversion", solution->rearranged_equation, problem.target, result.nominal,
                              result.unit_symbol, result.std_dev_sigma, result.unit_symbol);
  // An unconfirmed result keeps its prose, but loses the "✅ " and is wrapped in a text of its own.
  if (!is_confirmed_by_substitution(problem, left_text, right_text, result.nominal))
    report.controlled_verbalization_de =
        kMathVerifierTexts.fill("inversion_unconfirmed", replace_all(report.controlled_verbalization_de, "✅ ", ""));
  return report;
}

}  // namespace oxel
