/*
 * Builds the reports that the verifier's modes start from, and those for problems that end without
 * a result. Both kinds of failure go through one helper and differ in their labels, their text and
 * the latency they show; the wording of the diagnosis decides between them.
 */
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

namespace {

/// The diagnoses that prove something: each of them names a contradiction, or that no real number solves.
bool proves_contradiction(std::string_view diagnosis) {
  // Matches the German wording of the diagnosis, so rephrasing a diagnosis elsewhere can turn a
  // contradiction into a merely unsolved problem.
  return contains_any(diagnosis, {"Widerspruch", "Keine reelle Lösung"});
}

/// A report without a result, headed by the text of `text_key`; `verdict` fills the two result labels.
MathReport report_without_result(const MathProblem& problem, std::string action, const std::string& diagnosis,
                                 std::uint64_t latency_us, std::string_view verdict, std::string_view text_key) {
  MathReport report = start_math_report(problem, std::move(action));
  // Overwrites the time that start_math_report measured, so that the field and the text below show
  // the same number. The report's validity flag keeps its default, false.
  report.compute_latency_us = latency_us;
  report.result_quantity_de = verdict == "Widerspruch" ? "Widerspruch / Undefiniert" : std::string(verdict);
  report.result_dimension_vector = fmt::format("[{}]", verdict);
  report.error_diagnosis_de = diagnosis;
  report.controlled_verbalization_de = kMathVerifierTexts.fill(text_key, latency_us, problem.expression, diagnosis);
  return report;
}

}  // namespace

MathReport build_contradiction_report(const MathProblem& problem, std::string action, const std::string& diagnosis,
                                      std::optional<std::uint64_t> latency_us) {
  // A given latency of 0 is kept as 0, since only an absent one falls back to the stopwatch.
  return report_without_result(problem, std::move(action), diagnosis,
                               latency_us.value_or(problem.stopwatch.elapsed_us()), "Widerspruch", "contradiction");
}

MathReport build_failure_report(const MathProblem& problem, std::string action, const std::string& diagnosis) {
  if (proves_contradiction(diagnosis)) return build_contradiction_report(problem, std::move(action), diagnosis);
  // An unsolved problem shows at least 1 µs, even when the stopwatch reads 0.
  return report_without_result(problem, std::move(action), diagnosis,
                               std::max<std::uint64_t>(1, problem.stopwatch.elapsed_us()), "Nicht gelöst", "unsolved");
}

}  // namespace oxel
