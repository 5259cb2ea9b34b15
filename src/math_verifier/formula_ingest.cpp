/*
 * Lets a formula into the registry only after its dimensions have been checked, then solves a
 * first problem with it. A formula that fails the check ends in a contradiction report that
 * carries the guard's findings. One that passes is inserted and run through the verifier, whose
 * report is relabelled and published once more.
 */
#include "math_verifier/formula_ingest.h"

#include "math_engine_v2/dimensional_guard.h"
#include "math_engine_v2/scenarios.h"
#include "math_verifier/math_problem.h"
#include "math_verifier/texts.h"
#include "math_verifier/verifier.h"

namespace oxel {
namespace {

constexpr std::uint64_t kBlockedLatencyUs = 15;

MathReport report_blocked(const FormulaSubmission& submission, const DimensionalGuardReport& guard) {
  const MathProblem problem{.expression = submission.formula.symbolic_equation,
                            .target = submission.target_variable.value_or("x"),
                            .formula = submission.formula};
  // The fixed latency takes the place of the problem's stopwatch, which starts only here and so
  // has not timed the guard.
  MathReport report = build_contradiction_report(problem, "ingest_formula_blocked_by_dimensional_guard",
                                                 guard.diagnostic_de, kBlockedLatencyUs);
  report.engine_v2_report = MathEngineV2Report{.active_feature_badge = kMathVerifierTexts.text("ingest_blocked_badge"),
                                               .dimensional_guard = guard};
  return report;
}

}  // namespace

const FormulaSubmission& drag_formula_submission() {
  static const auto submission = read_asset<FormulaSubmission>("math_verifier/drag_example.json");
  return submission;
}

MathReport ingest_formula(MathDemoState& state, const FormulaSubmission& submission) {
  const FormulaCatalogEntry& formula = submission.formula;
  const std::string& equation = formula.symbolic_equation;
  const DimensionalGuardReport guard = check_dimensional_homogeneity(equation, formula.variable_si_units);
  if (!guard.passed) return publish_math_report(state, report_blocked(submission, guard));

  // Must stay below the guard's early return, which is what leaves the registry untouched by a
  // blocked formula.
  state.registry.insert(formula);
  // "F=m*a" gives "F". Without an equals sign, find returns npos and the whole text becomes the
  // target.
  const std::string target = submission.target_variable.value_or(equation.substr(0, equation.find('=')));
  MathReport report = run_math_verifier(state, equation, target, submission.bindings, formula.formula_id);
  report.action_performed = "ingest_formula";
  report.engine_v2_report = MathEngineV2Report{.dimensional_guard = guard,
                                               .kaac_manifest = build_math_container_manifest(state.registry.count())};
  report.controlled_verbalization_de = kMathVerifierTexts.fill(
      "ingested", formula.title_de, formula.domain_de, equation, format_symbol_texts(formula.variable_si_units),
      state.registry.count(), report.controlled_verbalization_de);
  // The verifier has already stored its own report in the state; without this second call the last
  // report would lack the changes made above.
  return publish_math_report(state, std::move(report));
}

}  // namespace oxel
