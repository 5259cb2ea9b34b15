/*
 * Checks a chain of equations by solving every step on its own and comparing its roots with those
 * of the step before. The first step stands for the problem as given: its roots, derivation and
 * proofs fill the report, while the later solutions serve only the comparison. The verdict is
 * passed last, because it reads the checks already stored in the report.
 */
#include "math_verifier/step_chain.h"

#include "math_verifier/equation_solver.h"
#include "math_verifier/texts.h"

namespace oxel {
namespace {

// `number` counts from 1 and serves only the error text. A step without "=" is refused here, not
// read as "target = expression" as a single equation would be.
Result<PolynomialSolution> solve_step(const MathProblem& problem, const std::string& step, std::size_t number) {
  const auto sides = split_once(step, "=");
  if (!sides) return fail(kMathVerifierTexts.fill("step_without_equals", number, step));
  OXEL_ASSIGN(const auto left, evaluate_verifier_expression(sides->first, problem.target, problem.environment));
  OXEL_ASSIGN(const auto right, evaluate_verifier_expression(sides->second, problem.target, problem.environment));
  return solve_polynomial_equation(left, right, problem.target, step);
}

Texts format_roots(const std::vector<double>& roots) {
  Texts texts;
  for (const double root : roots) texts.push_back(format_number(root));
  return texts;
}

// Compares place by place, so both lists must be in the same order. The limit is absolute: {4} and
// {4.00000001} agree, {1, 2} and {2, 1} do not. Lists of different length differ, and two empty
// ones agree.
bool are_same_roots(const std::vector<double>& first, const std::vector<double>& second) {
  return std::ranges::equal(first, second, [](double a, double b) { return std::abs(a - b) < 1e-7; });
}

std::string diagnose(const TransformationCheck& check, const std::string& target) {
  const Texts expected = format_roots(check.expected_roots);
  if (check.is_equivalent)
    return kMathVerifierTexts.fill("step_kept", check.step_from_index, check.step_to_index, debug_list(expected));
  // The cause is guessed from the text alone. Going from 2*(x + 3) = 10 to 2*x + 3 = 10 moves the
  // root from 2 to 3.5 and loses the "(", so brackets are named; every other break is put down to
  // arithmetic.
  const bool expanded_brackets = check.equation_from.contains('(') && !check.equation_to.contains('(');
  return kMathVerifierTexts.fill("step_broken", check.step_from_index, check.step_to_index, check.equation_from,
                                 check.equation_to,
                                 kMathVerifierTexts.view(expanded_brackets ? "cause_brackets" : "cause_arithmetic"),
                                 target, join(expected, ", "), target, join(format_roots(check.actual_roots), ", "));
}

std::vector<TransformationCheck> compare_neighbours(const Texts& steps,
                                                    const std::vector<PolynomialSolution>& solutions,
                                                    const std::string& target) {
  std::vector<TransformationCheck> checks;
  // `later` is the index of the later step and at the same time the number of the earlier one
  // counted from 1: for later = 1 the check reads "from 1 to 2" and compares solutions 0 and 1.
  // Each step is measured against its direct predecessor, so one slip does not mark the steps that
  // follow from it correctly.
  for (std::size_t later = 1; later < steps.size(); ++later) {
    const auto &expected = solutions[later - 1].roots, &actual = solutions[later].roots;
    TransformationCheck check{.step_from_index = later,
                              .step_to_index = later + 1,
                              .equation_from = steps[later - 1],
                              .equation_to = steps[later],
                              .is_equivalent = are_same_roots(expected, actual),
                              .expected_roots = expected,
                              .actual_roots = actual};
    // Comes after the check is built, because `diagnose` reads its roots, equations and verdict.
    check.diagnostic_de = diagnose(check, target);
    checks.push_back(std::move(check));
  }
  return checks;
}

/// Sets the diagnosis and the prose of a report that holds the checks and the solution of the first step.
void pass_verdict(MathReport& report, const PolynomialSolution& first) {
  const auto& checks = report.transformation_checks;
  Texts check_lines, step_lines;
  for (const TransformationCheck& check : checks) check_lines.push_back("- " + check.diagnostic_de);
  for (const DerivationStep& step : first.steps)
    step_lines.push_back(
        fmt::format("{}. **{}**: `{}`", step.step_index, step.operation_label_de, step.equation_after));

  const std::uint64_t latency = report.compute_latency_us;
  std::string& prose = report.controlled_verbalization_de;
  // The order of the branches is a ranking: a broken link comes before a doubt about the first
  // step's roots, and only without either is the report marked valid. The first broken link
  // becomes the diagnosis, while the prose lists all checks.
  if (const auto broken = std::ranges::find(checks, false, &TransformationCheck::is_equivalent);
      broken != checks.end()) {
    report.error_diagnosis_de = broken->diagnostic_de;
    prose = kMathVerifierTexts.fill("chain_broken", latency, join(check_lines, "\n"), checks.front().equation_from,
                                    join(step_lines, "\n"));
  } else if (const auto doubt = unconfirmed_root_diagnosis(first)) {
    report.error_diagnosis_de = doubt;
    prose = kMathVerifierTexts.fill("chain_unconfirmed", latency, *doubt);
  } else {
    report.is_valid_and_consistent = true;
    // There is one check fewer than there are steps, so "2*x + 6 = 14 => 2*x = 8 => x = 4" has 2
    // checks and is reported with 3 steps.
    prose = kMathVerifierTexts.fill("chain_proved", checks.size() + 1, latency, join(check_lines, "\n"),
                                    report.target_variable, join(format_roots(first.roots), ", "));
  }
}

}  // namespace

// As soon as "=>" occurs, ";" no longer separates. Text with neither comes back as a single piece,
// which the caller does not treat as a chain.
Texts split_chain_steps(std::string_view expression) {
  Texts steps;
  if (expression.contains("=>")) {
    for (const std::string_view piece : split(expression, "=>"))
      if (!is_blank(piece)) steps.emplace_back(trim(piece));
  } else {
    for (const std::string_view piece : split(expression, ";")) steps.emplace_back(piece);
  }
  return steps;
}

// `steps` must not be empty, since the first solution is read without a check. The first step that
// cannot be solved ends the run, and no report is built.
Result<MathReport> verify_step_chain(const MathProblem& problem, const Texts& steps) {
  std::vector<PolynomialSolution> solutions;
  for (const std::string& step : steps) {
    OXEL_ASSIGN(PolynomialSolution solution, solve_step(problem, step, solutions.size() + 1));
    solutions.push_back(std::move(solution));
  }
  // The reference stays valid because `solutions` does not grow any more.
  const PolynomialSolution& first = solutions.front();
  MathReport report = start_math_report(problem, "verify_step_chain");
  report.solutions = first.roots;
  report.result_quantity_de = si_dimension_labels({}).quantity_de;
  report.result_dimension_vector = format_dimension_label({});
  report.derivation_steps = first.steps;
  report.transformation_checks = compare_neighbours(steps, solutions, problem.target);
  report.reverse_proofs = first.proofs;
  pass_verdict(report, first);
  return report;
}

}  // namespace oxel
