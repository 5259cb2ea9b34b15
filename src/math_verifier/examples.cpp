/*
 * Runs the built-in examples by id. A preset sends its stored expression and bindings through the
 * ordinary verifier, while a showcase runs as a scenario of the formula engine, and its result is
 * then folded into a fresh MathReport and published.
 */
#include "math_verifier/examples.h"

#include "math_engine_v2/scenarios.h"
#include "math_verifier/verifier.h"
#include "support/clock.h"

namespace oxel {
namespace {

constexpr std::uint64_t kLeastShowcaseLatencyUs = 12;

// Takes the first result present, in the order uncertain, ODE, bitemporal, and ignores the rest.
// Only the uncertain result names its own variable; the other two keep the "y" that the caller
// set. With none of the three, the solutions stay empty.
void adopt_main_result(MathReport& report, const MathEngineV2Report& showcase) {
  if (const auto& result = showcase.uncertain_result) {
    report.target_variable = result->variable;
    report.solutions = {result->nominal};
    report.result_unit_symbol = result->unit_symbol;
  } else if (const auto& simulation = showcase.ode_simulation) {
    report.solutions = {simulation->final_value};
    report.result_unit_symbol = simulation->state_unit;
  } else if (const auto& comparison = showcase.bitemporal_comparison) {
    report.solutions = {comparison->result_at_date_a, comparison->result_at_date_b};
  }
}

}  // namespace

Result<MathReport> load_math_preset(MathDemoState& state, std::string_view preset_id) {
  for (const MathPreset& preset : math_verifier_presets()) {
    if (preset.preset_id != preset_id) continue;
    std::optional<std::string> formula_id;
    // Only this preset is tied to a formula by id; the others reach the verifier without one.
    if (preset_id == "physics_kinetic_units") formula_id = "kinetic_energy";
    return run_math_verifier(state, preset.input_expression, preset.target_variable, preset.bindings_raw, formula_id);
  }
  return fail("Unbekanntes Math-Preset: '{}'", preset_id);
}

MathReport run_math_v2_showcase(MathDemoState& state, std::string_view showcase_id) {
  // Started before the scenario so that the latency covers its run. A run of 5 µs is still
  // reported as 12, the floor.
  const Stopwatch stopwatch;
  const MathScenarioRun run = run_math_v2_scenario(showcase_id, state.registry.list());
  MathReport report{.action_performed = fmt::format("showcase_5b_{}", showcase_id),
                    .input_expression = run.report.active_feature_badge,
                    .target_variable = "y",
                    .is_valid_and_consistent = run.is_valid,
                    .result_quantity_de = run.report.active_feature_badge,
                    .result_dimension_vector = "[8D-SI + EUR]",
                    .compute_latency_us = std::max(stopwatch.elapsed_us(), kLeastShowcaseLatencyUs),
                    .controlled_verbalization_de = run.verbalization_de,
                    .engine_v2_report = run.report};
  adopt_main_result(report, run.report);
  if (!run.is_valid) report.error_diagnosis_de = run.verbalization_de;
  return publish_math_report(state, std::move(report));
}

Result<MathReport> load_math_example(MathDemoState& state, std::string_view id) {
  // The prefix alone is enough, so an id that begins with "5b_" never falls through to the search
  // of the presets.
  if (is_math_scenario_id(id) || id.starts_with("5b_")) return run_math_v2_showcase(state, id);
  return load_math_preset(state, id);
}

}  // namespace oxel
