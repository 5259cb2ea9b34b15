/*
 * Holds plain records that carry results from the engine's solvers, simulations and fixed assets
 * to whoever reads a report. MathEngineV2Report gathers them: a scenario fills the members it
 * needs, and the others stay empty. Each struct is followed by a description of its members, which
 * lets generic code such as the asset reader walk them by name. Texts in members ending in `_de`
 * are German.
 */
#pragma once

/// What the formula engine reports.

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "math_engine_v2/notation.h"
#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// Whether both sides of an equation have the same dimension.
struct DimensionalGuardReport {
  // Starts as false, so a report that no check has filled does not count as a pass.
  bool passed = false;
  std::string equation_checked;
  std::string lhs_dimension_vector;
  std::string lhs_quantity_de;
  std::string rhs_dimension_vector;
  std::string rhs_quantity_de;
  /// The factor that the right side lacks.
  std::optional<std::string> missing_dimension_vector;
  std::optional<std::string> missing_quantity_de;
  // Doubles as the error text of the guard showcase and as the reason in an OCR report that could
  // not be healed.
  std::string diagnostic_de;
};
// The list repeats the members by hand. A member that is added to the struct but not here stays
// invisible to code that walks the description.
BOOST_DESCRIBE_STRUCT(DimensionalGuardReport, (),
                      (passed, equation_checked, lhs_dimension_vector, lhs_quantity_de, rhs_dimension_vector,
                       rhs_quantity_de, missing_dimension_vector, missing_quantity_de, diagnostic_de))

/// A value with its tolerance, all in `unit_symbol`.
struct UncertainResult {
  std::string variable;
  double nominal = 0;
  double std_dev_sigma = 0;
  // In percent, unlike its neighbours; the graph prints it as "±2.0%" for a value of 2.
  double relative_sigma_pct = 0;
  double min_worst_case = 0;
  double max_worst_case = 0;
  std::string unit_symbol;
  // Empty when there is no limit to compare with, which differs from a limit of zero.
  std::optional<double> norm_limit_max;
  bool norm_limit_exceeded_in_worst_case = false;
  // May be absent; the cable showcase then puts an empty string into its text.
  std::optional<std::string> tolerance_warning_de;
};
BOOST_DESCRIBE_STRUCT(UncertainResult, (),
                      (variable, nominal, std_dev_sigma, relative_sigma_pct, min_worst_case, max_worst_case,
                       unit_symbol, norm_limit_max, norm_limit_exceeded_in_worst_case, tolerance_warning_de))

/// One formula of a chain, solved for its only missing variable.
struct ChainHop {
  std::uint64_t hop_index = 0;
  // The graph builds the node id "fn_" plus this id without looking for duplicates, so two hops
  // with the same formula would share an id.
  std::string formula_id;
  std::string formula_title_de;
  std::string symbolic_equation;
  std::string rearranged_equation;
  // Links the hops: when a later hop lists this name among its inputs, the graph draws the edge
  // from the node of this result.
  std::string solved_variable;
  UncertainResult solved_value;
  // Symbol and value text for each input. The graph goes through these pairs to create input nodes
  // and edges.
  SymbolTexts input_bindings_used;
  // Shown on the formula's node in scientific notation, after "Δ=".
  double reverse_verification_delta = 0;
};
BOOST_DESCRIBE_STRUCT(ChainHop, (),
                      (hop_index, formula_id, formula_title_de, symbolic_equation, rearranged_equation, solved_variable,
                       solved_value, input_bindings_used, reverse_verification_delta))

struct MonteCarloRiskReport {
  std::uint64_t iterations_run = 0;
  std::string target_variable;
  std::string unit_symbol;
  double mean_value = 0;
  /// Of the distribution that the samples were drawn from.
  double std_dev = 0;
  // The five percentiles rise from here: 5 % of the outcomes lie below the first, half below the
  // median, and 5 % above the last.
  double p5_optimistic_or_low = 0;
  double p10_value = 0;
  double p50_median = 0;
  double p90_value = 0;
  double p95_pessimistic_or_high = 0;
  // The limit that both shares below refer to. The energy cost showcase passes its budget of 1.25
  // euro here.
  std::optional<double> threshold_value;
  double probability_below_threshold_pct = 0;
  double risk_above_threshold_pct = 0;
  /// Label and count.
  std::vector<std::pair<std::string, std::uint64_t>> histogram_bins;
  // Ready to show; the energy cost showcase appends it to the text of its chain.
  std::string summary_de;
};
BOOST_DESCRIBE_STRUCT(MonteCarloRiskReport, (),
                      (iterations_run, target_variable, unit_symbol, mean_value, std_dev, p5_optimistic_or_low,
                       p10_value, p50_median, p90_value, p95_pessimistic_or_high, threshold_value,
                       probability_below_threshold_pct, risk_above_threshold_pct, histogram_bins, summary_de))

/// Time, value, rate of change, and the edges of the 90 % band.
struct OdeTrajectoryPoint {
  // Counted in the report's `time_unit`, while `y` is in its `state_unit`.
  double t = 0;
  double y = 0;
  // Becomes the third coordinate of a phase space point, next to time and value.
  double dy_dt = 0;
  // With `y_p95` it encloses the middle 90 %: 5 % lie below this edge and 5 % above the other.
  double y_p5 = 0;
  double y_p95 = 0;
};
BOOST_DESCRIBE_STRUCT(OdeTrajectoryPoint, (), (t, y, dy_dt, y_p5, y_p95))

struct OdeSimulationReport {
  std::string model_id;
  std::string title_de;
  std::string differential_equation;
  std::string time_unit;
  std::string state_variable;
  std::string state_unit;
  double initial_value = 0;
  double final_value = 0;
  double step_dt = 0;
  // In time order for plotting: the visualization copies the points one by one into its curves
  // without sorting them.
  std::vector<OdeTrajectoryPoint> trajectory;
  std::optional<double> critical_threshold;
  // Empty means that there is no such time, whereas zero would be a time right at the start.
  std::optional<double> time_to_threshold;
  std::string summary_de;
};
BOOST_DESCRIBE_STRUCT(OdeSimulationReport, (),
                      (model_id, title_de, differential_equation, time_unit, state_variable, state_unit, initial_value,
                       final_value, step_dt, trajectory, critical_threshold, time_to_threshold, summary_de))

/// A formula chain over the readings of a sensor.
struct ContinuousStreamReport {
  // The night showcase copies this whole record from its fixed records, so there the output and
  // the recommendation are stored values, not computed ones.
  std::string stream_id;
  std::string sensor_source_node;
  SymbolTexts live_telemetry_inputs;
  double evaluated_chain_output = 0;
  std::string output_unit;
  std::optional<double> predicted_threshold_breach_in_minutes;
  bool alert_triggered = false;
  std::string proactive_recommendation_de;
};
BOOST_DESCRIBE_STRUCT(ContinuousStreamReport, (),
                      (stream_id, sensor_source_node, live_telemetry_inputs, evaluated_chain_output, output_unit,
                       predicted_threshold_breach_in_minutes, alert_triggered, proactive_recommendation_de))

/// One rule, evaluated at two dates.
struct BitemporalComparison {
  // The room showcase takes this record ready-made as well. Its two halves, a and b, have the same
  // shape, so that the dates can be set side by side.
  std::string rule_or_law_title_de;
  std::string requested_date_a;
  std::string active_version_a;
  std::string parameter_value_a;
  double result_at_date_a = 0;
  std::string requested_date_b;
  std::string active_version_b;
  std::string parameter_value_b;
  double result_at_date_b = 0;
  double delta_value = 0;
  std::string unit_symbol;
  std::string explanation_de;
};
BOOST_DESCRIBE_STRUCT(BitemporalComparison, (),
                      (rule_or_law_title_de, requested_date_a, active_version_a, parameter_value_a, result_at_date_a,
                       requested_date_b, active_version_b, parameter_value_b, result_at_date_b, delta_value,
                       unit_symbol, explanation_de))

/// A thing in space whose measures feed the formulas.
struct DimensionedEntityBinding {
  std::string entity_id;
  std::string entity_title_de;
  std::string provenance_anchor;
  // Used directly as the given values of the heating chain, so the names must be the symbols that
  // the formulas use.
  SymbolTexts bound_dimensions;
  /// Length, width and height.
  std::optional<std::array<double, 3>> room_dims_m;
  // The room showcase reads the area and the volume with value(), which throws on an empty
  // optional. A record used there needs both.
  std::optional<double> calculated_wall_area_m2;
  std::optional<double> calculated_volume_m3;
};
BOOST_DESCRIBE_STRUCT(DimensionedEntityBinding, (),
                      (entity_id, entity_title_de, provenance_anchor, bound_dimensions, room_dims_m,
                       calculated_wall_area_m2, calculated_volume_m3))

/// A formula read from an image.
struct VisionOcrReport {
  // The input with only the outer white space removed; the healing reason quotes it beside the
  // repaired formula.
  std::string raw_ocr_latex;
  std::string normalized_expression;
  // One of three fixed steps, not a measurement: 97.5 when the dimensions fit at once, 84 after a
  // repair, 65 when no repair helps.
  double ocr_confidence_pct = 0;
  bool dimensional_self_healed = false;
  // Equal to `normalized_expression` unless a repair was applied, so it is filled in either case.
  std::string healed_expression;
  // Empty only when the first check passes. Its presence alone does not mean that the formula was
  // healed; `dimensional_self_healed` tells that.
  std::optional<std::string> healing_reason_de;
};
BOOST_DESCRIBE_STRUCT(VisionOcrReport, (),
                      (raw_ocr_latex, normalized_expression, ocr_confidence_pct, dimensional_self_healed,
                       healed_expression, healing_reason_de))

/// A tutor who knows the result and asks for the next step.
struct SocraticTutorState {
  bool active = false;
  bool solution_withheld = false;
  // The tutor showcase leaves this as its record has it and sets `total_hops` from the solved
  // chain.
  std::uint64_t current_hop_index = 0;
  std::uint64_t total_hops = 0;
  std::string guiding_question_de;
  // The variable and the hint come from the first hop of the chain, the hidden value from the
  // last.
  std::string next_expected_variable;
  std::string next_expected_formula_hint;
  double hidden_truth_anchor_value = 0;
};
BOOST_DESCRIBE_STRUCT(SocraticTutorState, (),
                      (active, solution_withheld, current_hop_index, total_hops, guiding_question_de,
                       next_expected_variable, next_expected_formula_hint, hidden_truth_anchor_value))

struct LlmProofAudit {
  std::string submitted_proof_title;
  std::uint64_t total_steps_inspected = 0;
  bool proof_is_valid = false;
  // Empty when no step is singled out, which keeps index 0 usable for a real step.
  std::optional<std::uint64_t> fallacious_step_index;
  std::optional<std::string> fallacious_transition;
  std::string fallacy_category;
  // Variable names with the numbers that make the claim fail, sorted by name because of the map.
  std::map<std::string, double> counterexample_assignment;
  std::string detailed_verdict_de;
};
BOOST_DESCRIBE_STRUCT(LlmProofAudit, (),
                      (submitted_proof_title, total_steps_inspected, proof_is_valid, fallacious_step_index,
                       fallacious_transition, fallacy_category, counterexample_assignment, detailed_verdict_de))

struct VisualizationSlider {
  std::string variable;
  std::string label_de;
  std::string unit;
  double current_val = 0;
  double min_val = 0;
  double max_val = 0;
  double step_val = 0;
  double tolerance_pct = 0;
};
BOOST_DESCRIBE_STRUCT(VisualizationSlider, (),
                      (variable, label_de, unit, current_val, min_val, max_val, step_val, tolerance_pct))

struct PlotMarker {
  std::string kind;
  std::string label_de;
  double x = 0;
  double y = 0;
};
BOOST_DESCRIBE_STRUCT(PlotMarker, (), (kind, label_de, x, y))

/// A given value, a formula, a value that a formula computes for the next, or the value asked for.
BOOST_DEFINE_ENUM_CLASS(DagNodeKind, Input, Formula, Intermediate, Output)
constexpr auto json_spelling(DagNodeKind) { return Spelling::Snake; }

// Edges refer to nodes by id, so an id must be unique in its suite. The prefix "var_" marks
// variables and "fn_" formulas, which keeps equal names apart.
struct DagNode {
  std::string node_id;
  // Empty braces give the first enumerator, Input.
  DagNodeKind kind{};
  std::string label;
  // Depends on the kind: the value text of an input, the rearranged equation of a formula, or the
  // number and unit of a result.
  std::string value_badge;
  std::string tolerance_badge;
  // Column in the drawing. The hop at index 1 puts its new inputs into column 1, its formula into
  // 2 and its result into 3.
  std::uint64_t layer_col = 0;
};
BOOST_DESCRIBE_STRUCT(DagNode, (), (node_id, kind, label, value_badge, tolerance_badge, layer_col))

struct DagEdge {
  std::string from_id;
  std::string to_id;
  std::string label;
};
BOOST_DESCRIBE_STRUCT(DagEdge, (), (from_id, to_id, label))

/// What a page needs to draw a showcase.
struct VisualizationSuite {
  std::vector<VisualizationSlider> sliders;
  /// Time, median, then the lower and upper edge of the 80 % and of the 90 % band.
  std::vector<std::array<double, 6>> probability_cone_points;
  // Pairs of x and y: time and value when there is a simulation, otherwise the sample parabola.
  std::vector<std::array<double, 2>> function_plot_points;
  std::vector<PlotMarker> special_markers;
  std::string x_axis_label;
  std::string y_axis_label;
  std::vector<DagNode> dag_nodes;
  std::vector<DagEdge> dag_edges;
  /// Time, value and rate of change.
  std::vector<std::array<double, 3>> phase_space_points;
  // Overwritten on every build, so a value in the asset would have no effect.
  std::optional<DimensionedEntityBinding> spatial_overlay;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(VisualizationSuite, (),
                      (sliders, probability_cone_points, function_plot_points, special_markers, x_axis_label,
                       y_axis_label, dag_nodes, dag_edges, phase_space_points, spatial_overlay))

/// Describes the knowledge container that the formulas belong to.
struct KaacManifest {
  std::string container_id;
  std::string version;
  std::string merkle_root_blake3;
  Texts domains_included;
  // Replaced by the number of formulas that the caller has; the other members stay as the asset
  // gives them.
  std::uint64_t formulas_count = 0;
  std::uint64_t bitemporal_rules_count = 0;
  std::string file_path;
};
BOOST_DESCRIBE_STRUCT(KaacManifest, (),
                      (container_id, version, merkle_root_blake3, domains_included, formulas_count,
                       bitemporal_rules_count, file_path))

/// A run fills only the members that it is about.
struct MathEngineV2Report {
  // Set for every scenario run, as is `kaac_manifest`; the members between them depend on the
  // scenario.
  std::string active_feature_badge;
  std::optional<DimensionalGuardReport> dimensional_guard;
  std::optional<UncertainResult> uncertain_result;
  // Has no optional around it: an empty vector stands for no chain, also when solving it failed.
  std::vector<ChainHop> multi_hop_chain;
  std::optional<MonteCarloRiskReport> monte_carlo_risk;
  std::optional<OdeSimulationReport> ode_simulation;
  std::optional<ContinuousStreamReport> continuous_stream;
  std::optional<BitemporalComparison> bitemporal_comparison;
  std::optional<DimensionedEntityBinding> spatial_anchor;
  std::optional<VisionOcrReport> vision_ocr;
  std::optional<SocraticTutorState> socratic_tutor;
  std::optional<LlmProofAudit> llm_proof_audit;
  std::optional<VisualizationSuite> visualization_suite;
  std::optional<KaacManifest> kaac_manifest;
};
BOOST_DESCRIBE_STRUCT(MathEngineV2Report, (),
                      (active_feature_badge, dimensional_guard, uncertain_result, multi_hop_chain, monte_carlo_risk,
                       ode_simulation, continuous_stream, bitemporal_comparison, spatial_anchor, vision_ocr,
                       socratic_tutor, llm_proof_audit, visualization_suite, kaac_manifest))

}  // namespace oxel
