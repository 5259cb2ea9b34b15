#include "math_verifier/math_problem.h"

#include "math_verifier/texts.h"

namespace oxel {

MathReport start_math_report(const MathProblem& problem, std::string action) {
  return {.action_performed = std::move(action),
          .input_expression = problem.expression,
          .target_variable = problem.target,
          .matched_formula = problem.formula,
          .compute_latency_us = problem.stopwatch.elapsed_us()};
}

MathReport build_contradiction_report(const MathProblem& problem, std::string action, const std::string& diagnosis,
                                      std::optional<std::uint64_t> latency_us) {
  MathReport report = start_math_report(problem, std::move(action));
  report.compute_latency_us = latency_us.value_or(report.compute_latency_us);
  report.result_quantity_de = "Widerspruch / Undefiniert";
  report.result_dimension_vector = "[Widerspruch]";
  report.error_diagnosis_de = diagnosis;
  report.controlled_verbalization_de =
      kMathVerifierTexts.fill("contradiction", report.compute_latency_us, problem.expression, diagnosis);
  return report;
}

namespace {

/// The diagnoses that prove something: each of them names a contradiction, or that no real number solves.
bool proves_contradiction(std::string_view diagnosis) {
  return contains_any(diagnosis, {"Widerspruch", "Keine reelle Lösung"});
}

}  // namespace

MathReport build_failure_report(const MathProblem& problem, std::string action, const std::string& diagnosis) {
  if (proves_contradiction(diagnosis)) return build_contradiction_report(problem, std::move(action), diagnosis);
  MathReport report = start_math_report(problem, std::move(action));
  report.compute_latency_us = std::max<std::uint64_t>(1, report.compute_latency_us);
  report.result_quantity_de = "Nicht gelöst";
  report.result_dimension_vector = "[Nicht gelöst]";
  report.error_diagnosis_de = diagnosis;
  report.controlled_verbalization_de =
      kMathVerifierTexts.fill("unsolved", report.compute_latency_us, problem.expression, diagnosis);
  return report;
}

}  // namespace oxel
