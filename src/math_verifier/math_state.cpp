/*
 * Builds the default state, serves the presets and publishes reports. Publishing is the step that
 * ties a report to the state: it stamps the report with the current registry and keeps a copy as
 * the last one.
 */
#include "math_verifier/math_state.h"

#include "math_engine_v2/scenarios.h"
#include "math_verifier/verifier.h"
#include "support/assets.h"

namespace oxel {
namespace {

MathDemoState seed_state() {
  MathDemoState state;
  for (const auto& formula : read_asset<FormulaList>("math_verifier/core_formulas.json"))
    state.registry.insert(formula);
  // Inserted second, so an entry of the catalogue replaces a core formula with the same id.
  for (const auto& formula : build_formula_catalogue()) state.registry.insert(formula);
  run_math_verifier(state, kDefaultMathEquation);
  // Relies on the verifier run above, which has set last_report; before it the optional is empty.
  state.last_report->engine_v2_report = run_math_v2_scenario(kDefaultMathScenario, state.registry.list()).report;
  return state;
}

}  // namespace

MathDemoState build_default_math_state() {
  // Start-up asks twice, for the application and for the self-audit, and the seed holds a Monte-Carlo run.
  static const MathDemoState seed = seed_state();
  return seed;
}

MathReport current_math_report(const MathDemoState& state) {
  return state.last_report ? *state.last_report : *build_default_math_state().last_report;
}

std::vector<MathPreset> math_verifier_presets() {
  static const auto presets = read_asset<std::vector<MathPreset>>("math_verifier/presets.json");
  return presets;
}

MathReport publish_math_report(MathDemoState& state, MathReport report) {
  report.ingested_formulas_count = state.registry.count();
  // A snapshot: a formula registered later does not appear in a report already published.
  report.formulas_catalog = state.registry.list();
  report.presets = math_verifier_presets();
  state.last_report = report;
  return report;
}

}  // namespace oxel
