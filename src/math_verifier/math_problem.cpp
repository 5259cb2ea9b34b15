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

}  // namespace oxel
