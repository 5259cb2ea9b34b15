/*
 * Runs one of several prepared showcases, picked by id or alias from a table of function pointers.
 * The runner creates the report with badge and manifest, and the chosen function fills in its own
 * members and returns a text. That text arrives as a value or as an error, and this alone decides
 * whether the run is valid. Fixed inputs come from one asset that is read on first use, while the
 * formulas come from the caller. A failed run still delivers what the report held by then.
 */
#include "math_engine_v2/scenarios.h"

#include "math_engine_v2/catalog_solver.h"
#include "math_engine_v2/dimensional_guard.h"
#include "math_engine_v2/formula_chain.h"
#include "math_engine_v2/house_cooling.h"
#include "math_engine_v2/monte_carlo.h"
#include "math_engine_v2/ocr_healing.h"
#include "math_engine_v2/texts.h"
#include "math_engine_v2/visualization.h"

namespace oxel {
namespace {

struct ShowcaseRecords {
  // Both energy cost sets are solved for the same variable, "K_strom": this one for the tolerance
  // showcase, the exact one for the tutor.
  SymbolTexts energy_cost_with_tolerances;
  SymbolTexts energy_cost_exact;
  // Inputs for the voltage drop "dU"; the next set serves the same formula when it is solved for
  // "A_q".
  SymbolTexts cable_as_laid;
  SymbolTexts cable_at_limit;
  LlmProofAudit proof_audit;
  ContinuousStreamReport battery_stream;
  DimensionedEntityBinding living_room;
  BitemporalComparison sales_tax;
  SocraticTutorState general_tutor;
};
BOOST_DESCRIBE_STRUCT(ShowcaseRecords, (),
                      (energy_cost_with_tolerances, energy_cost_exact, cable_as_laid, cable_at_limit, proof_audit,
                       battery_stream, living_room, sales_tax, general_tutor))

const ShowcaseRecords& records() {
  // Read once and kept until the program ends, so references into the records stay valid.
  // Scenarios copy from them and never change them.
  static const auto records = read_asset<ShowcaseRecords>("math_engine_v2/showcase_records.json");
  return records;
}

// A scenario fills its members of the report and returns its text: as the value when it is valid, else as the error.

Result<std::string> chain_energy_cost(MathEngineV2Report& report, const FormulaList& formulas) {
  // The threshold that the risk analysis compares the cost with.
  constexpr double kBudgetEuro = 1.25;
  // A failed chain leaves the function here with its error, so the lines below may use back() on
  // the hops.
  OXEL_ASSIGN(report.multi_hop_chain, solve_formula_chain(formulas, records().energy_cost_with_tolerances, "K_strom"));
  report.uncertain_result = report.multi_hop_chain.back().solved_value;
  report.monte_carlo_risk = analyse_monte_carlo_risk(*report.uncertain_result, kBudgetEuro);
  report.visualization_suite = build_visualization_suite(report.multi_hop_chain);

  Texts lines;
  for (const ChainHop& hop : report.multi_hop_chain) {
    const UncertainResult& value = hop.solved_value;
    lines.push_back(kMathEngineTexts.fill("chain_hop", hop.hop_index, hop.formula_title_de, hop.rearranged_equation,
                                          hop.solved_variable, format_number(value.nominal), value.unit_symbol,
                                          value.relative_sigma_pct, value.min_worst_case, value.max_worst_case));
  }
  return kMathEngineTexts.fill("chain", lines.size(), join(lines, "\n"), report.monte_carlo_risk->summary_de);
}

FormulaCatalogEntry cable_formula(const FormulaList& formulas) {
  const auto found = std::ranges::find(formulas, "voltage_drop_cable", &FormulaCatalogEntry::formula_id);
  // Falls back to the built-in catalogue when the caller's list lacks the formula. That catalogue
  // must contain it, because nothing else ends the recursion. The entry is returned by value and
  // so outlives the list it was found in.
  return found != formulas.end() ? *found : cable_formula(build_formula_catalogue());
}

Result<std::string> solve_cable_both_ways(MathEngineV2Report& report, const FormulaList& formulas) {
  const FormulaCatalogEntry cable = cable_formula(formulas);
  // Both directions are solved before the report is touched, so a failure in either leaves
  // `uncertain_result` empty. Only the voltage drop is stored there; the cross section appears in
  // the text alone.
  OXEL_ASSIGN(const CatalogSolution drop, solve_catalog_formula(cable, "dU", records().cable_as_laid, NormCheck::On));
  OXEL_ASSIGN(const CatalogSolution section, solve_catalog_formula(cable, "A_q", records().cable_at_limit));
  const UncertainResult& volts = report.uncertain_result.emplace(drop.result);
  return kMathEngineTexts.fill("cable", cable.formula_id, drop.rearranged_equation, format_number(volts.nominal),
                               volts.relative_sigma_pct, volts.min_worst_case, volts.max_worst_case,
                               volts.tolerance_warning_de.value_or(""), section.rearranged_equation,
                               format_number(section.result.nominal));
}

Result<std::string> block_incomplete_formula(MathEngineV2Report& report, const FormulaList&) {
  // Energy is kg·m²/s², but m * v gives kg·m/s, so the right side lacks m/s. The failure is the
  // point of this showcase, hence the error return.
  report.dimensional_guard = check_dimensional_homogeneity("E = m * v", {{"E", "J"}, {"m", "kg"}, {"v", "m/s"}});
  return fail(report.dimensional_guard->diagnostic_de);
}

Result<std::string> audit_false_proof(MathEngineV2Report& report, const FormulaList&) {
  // The verdict is a stored record about a false proof, so this run too ends as not valid.
  report.llm_proof_audit = records().proof_audit;
  return fail(report.llm_proof_audit->detailed_verdict_de);
}

Result<std::string> simulate_night(MathEngineV2Report& report, const FormulaList&) {
  report.ode_simulation = simulate_house_cooling();
  report.continuous_stream = records().battery_stream;
  // Without hops no graph nodes are added, and the simulation takes the place of the sample
  // parabola.
  report.visualization_suite = build_visualization_suite({}, report.ode_simulation);
  return report.ode_simulation->summary_de + "\n\n" + report.continuous_stream->proactive_recommendation_de;
}

Result<std::string> heat_living_room(MathEngineV2Report& report, const FormulaList& formulas) {
  // A reference to the copy inside the report, which stays in place until the function returns.
  const DimensionedEntityBinding& room = report.spatial_anchor.emplace(records().living_room);
  report.bitemporal_comparison = records().sales_tax;
  const auto hops = solve_formula_chain(formulas, room.bound_dimensions, "P_heiz");
  // The result is checked by hand because the visualization must be built even if the chain fails;
  // it then shows the room without a graph. The error is returned only afterwards.
  if (hops) report.multi_hop_chain = *hops;
  report.visualization_suite = build_visualization_suite(report.multi_hop_chain, {}, room);
  if (!hops) return fail(hops.error());
  return kMathEngineTexts.fill(
      "room", room.entity_title_de, room.provenance_anchor, format_symbol_texts(room.bound_dimensions),
      format_number(room.calculated_volume_m3.value()), format_number(room.calculated_wall_area_m2.value()),
      format_number(hops->back().solved_value.nominal), report.bitemporal_comparison->explanation_de);
}

Result<std::string> tutor_from_photo(MathEngineV2Report& report, const FormulaList& formulas) {
  // Ohm and ampere cannot be added, so this input does not pass the dimension check as it stands.
  report.vision_ocr = heal_ocr_expression("U = R + I", {{"U", "V"}, {"R", "Ohm"}, {"I", "A"}});
  // Starts from the general record and overwrites what depends on the chain. If the chain fails,
  // the general wording remains in the report.
  SocraticTutorState& tutor = report.socratic_tutor.emplace(records().general_tutor);
  OXEL_ASSIGN(report.multi_hop_chain, solve_formula_chain(formulas, records().energy_cost_exact, "K_strom"));

  const ChainHop& first = report.multi_hop_chain.front();
  tutor.total_hops = report.multi_hop_chain.size();
  tutor.guiding_question_de =
      kMathEngineTexts.fill("tutor_question", tutor.total_hops, format_symbol_texts(first.input_bindings_used),
                            first.formula_title_de, first.symbolic_equation);
  tutor.next_expected_variable = first.solved_variable;
  tutor.next_expected_formula_hint = first.rearranged_equation;
  // The last hop holds the final result, whereas question and hint deal with the first hop only.
  tutor.hidden_truth_anchor_value = report.multi_hop_chain.back().solved_value.nominal;
  return report.vision_ocr->healing_reason_de.value_or("") + "\n\n" + tutor.guiding_question_de;
}

struct Scenario {
  std::string_view id;
  std::optional<std::string_view> alias;
  std::string_view badge_key;
  Result<std::string> (*run)(MathEngineV2Report&, const FormulaList&);
};

// The first row is also the fallback for unknown ids, so the default scenario must stay there. The
// search stops at the first match, so ids and aliases must not repeat.
constexpr Scenario kScenarios[] = {
    {kDefaultMathScenario, "multi_hop_tolerance_monte_carlo", "chain_badge", chain_energy_cost},
    {"bidirectional_cable_aq", "solve_for_any_variable_cable", "cable_badge", solve_cable_both_ways},
    {"dimensional_guard_block", {}, "guard_badge", block_incomplete_formula},
    {"llm_proof_auditor", {}, "proof_badge", audit_false_proof},
    {"ode_thermal_stream", "ode_and_continuous_stream", "cooling_badge", simulate_night},
    {"spatial_bitemporal_vault", "spatial_vault_and_bitemporal", "room_badge", heat_living_room},
    {"vision_socratic_tutor", "vision_ocr_and_socratic_pimo", "tutor_badge", tutor_from_photo},
};

const Scenario& scenario_named(std::string_view id) {
  // A row without an alias holds an empty optional, which equals no string, not even an empty one.
  for (const Scenario& scenario : kScenarios)
    if (id == scenario.id || id == scenario.alias) return scenario;
  return kScenarios[0];
}

}  // namespace

// The lookup also succeeds for aliases and unknown ids, so the id found is compared again.
// "spatial_vault_and_bitemporal" finds the row "spatial_bitemporal_vault" and yields false.
bool is_math_scenario_id(std::string_view id) { return scenario_named(id).id == id; }

MathScenarioRun run_math_v2_scenario(std::string_view id, const FormulaList& formulas) {
  const Scenario& scenario = scenario_named(id);
  MathEngineV2Report report{.active_feature_badge = kMathEngineTexts.text(scenario.badge_key),
                            .kaac_manifest = build_math_container_manifest(formulas.size())};
  // Must run before the next line, which moves the report away.
  const Result<std::string> text = scenario.run(report, formulas);
  return {.report = std::move(report), .verbalization_de = text ? *text : text.error(), .is_valid = text.has_value()};
}

KaacManifest build_math_container_manifest(std::uint64_t formulas_count) {
  auto manifest = read_asset<KaacManifest>("math_engine_v2/manifest.json");
  manifest.formulas_count = formulas_count;
  return manifest;
}

}  // namespace oxel
