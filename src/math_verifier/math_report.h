/*
 * Defines the one report that the maths actions fill, together with the records that it holds. An
 * action sets the fields it has an answer for and leaves the rest at their defaults;
 * publish_math_report then adds the formula count, the catalogue and the presets. The
 * Boost.Describe lists repeat the member names for reflection, so a new member stays invisible to
 * it until it is added to its list as well.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "math_engine_v2/formula_catalogue.h"
#include "math_engine_v2/report.h"

namespace oxel {

/// One worded step of a solution.
struct DerivationStep {
  std::uint64_t step_index = 0;
  std::string operation_label_de;
  std::string equation_before;
  std::string equation_after;
  std::string explanation_de;
};
BOOST_DESCRIBE_STRUCT(DerivationStep, (),
                      (step_index, operation_label_de, equation_before, equation_after, explanation_de))

/// Whether two neighbouring steps of a chain have the same solutions.
struct TransformationCheck {
  std::uint64_t step_from_index = 0;
  std::uint64_t step_to_index = 0;
  std::string equation_from;
  std::string equation_to;
  bool is_equivalent = false;
  std::vector<double> expected_roots;
  std::vector<double> actual_roots;
  std::string diagnostic_de;
};
BOOST_DESCRIBE_STRUCT(TransformationCheck, (),
                      (step_from_index, step_to_index, equation_from, equation_to, is_equivalent, expected_roots,
                       actual_roots, diagnostic_de))

/// A solution, put back into its equation.
struct ReverseProof {
  std::string variable;
  double root_value = 0;
  std::string unit_symbol;
  double lhs_evaluated = 0;
  double rhs_evaluated = 0;
  double abs_delta = 0;
  bool verified = false;
};
BOOST_DESCRIBE_STRUCT(ReverseProof, (),
                      (variable, root_value, unit_symbol, lhs_evaluated, rhs_evaluated, abs_delta, verified))

/// A built-in example for the verifier.
struct MathPreset {
  std::string preset_id;
  std::string title_de;
  std::string category_badge;
  std::string input_expression;
  std::string target_variable;
  // Values as text, still unparsed, in the form in which load_math_preset hands them to the
  // verifier.
  SymbolTexts bindings_raw;
};
// The presets are read from a JSON asset into this type.
BOOST_DESCRIBE_STRUCT(MathPreset, (),
                      (preset_id, title_de, category_badge, input_expression, target_variable, bindings_raw))

/// The result of every mathematical action, whether it succeeded or not.
struct MathReport {
  std::string action_performed;
  std::string input_expression;
  // A showcase reports "y" here unless its uncertain result names another variable.
  std::string target_variable;
  // Stays empty for showcases; a blocked formula is still named here although it was not
  // registered.
  std::optional<FormulaCatalogEntry> matched_formula;
  // False by default, so a report counts as failed until an action says otherwise.
  bool is_valid_and_consistent = false;
  /// The verifier's are in ascending order.
  std::vector<double> solutions;
  std::string result_unit_symbol;
  std::string result_quantity_de;
  // Bracketed text for display. It can also hold a verdict, such as "[Widerspruch]", instead of a
  // dimension.
  std::string result_dimension_vector;
  std::vector<DerivationStep> derivation_steps;
  std::vector<TransformationCheck> transformation_checks;
  std::vector<ReverseProof> reverse_proofs;
  // Absent on a valid showcase; an invalid one repeats its verbalization here.
  std::optional<std::string> error_diagnosis_de;
  // Size of the registry at the time of publishing, so it matches the catalogue in the next field.
  std::uint64_t ingested_formulas_count = 0;
  FormulaList formulas_catalog;
  std::vector<MathPreset> presets;
  // Not always a measurement: a blocked formula reports a fixed 15, and showcases never report
  // less than 12.
  std::uint64_t compute_latency_us = 0;
  /// The answer for the user, in Markdown.
  std::string controlled_verbalization_de;
  // Set by showcases and by formula ingestion, and added afterwards to the report of the default
  // state.
  std::optional<MathEngineV2Report> engine_v2_report;
};
BOOST_DESCRIBE_STRUCT(MathReport, (),
                      (action_performed, input_expression, target_variable, matched_formula, is_valid_and_consistent,
                       solutions, result_unit_symbol, result_quantity_de, result_dimension_vector, derivation_steps,
                       transformation_checks, reverse_proofs, error_diagnosis_de, ingested_formulas_count,
                       formulas_catalog, presets, compute_latency_us, controlled_verbalization_de, engine_v2_report))

}  // namespace oxel
