#pragma once

/// What the three reasoning solvers report.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

struct WebOfLiesReport {
  /// Without the questions.
  std::uint64_t total_sentences_parsed = 0;
  /// From place to person, and back.
  std::map<std::string, std::string> location_bindings;
  std::map<std::string, std::string> entity_locations;
  std::uint64_t active_inference_count = 0;
  std::uint64_t pruned_red_herring_count = 0;
  /// The claims that have nothing to do with the people asked about.
  Texts pruned_red_herrings;
  Texts deduction_steps;
  std::map<std::string, bool> solved_truth_table;
  Texts target_entities;
  Texts target_answers;
  std::string livebench_formatted_answer;
  bool consistent_solution_found = false;
};
BOOST_DESCRIBE_STRUCT(WebOfLiesReport, (),
                      (total_sentences_parsed, location_bindings, entity_locations, active_inference_count,
                       pruned_red_herring_count, pruned_red_herrings, deduction_steps, solved_truth_table,
                       target_entities, target_answers, livebench_formatted_answer, consistent_solution_found))

struct ZebraHouse {
  std::uint64_t position_1based = 0;
  std::map<std::string, std::string> attributes;
};
BOOST_DESCRIBE_STRUCT(ZebraHouse, (), (position_1based, attributes))

struct ZebraCspReport {
  std::uint64_t num_positions = 0;
  Texts categories;
  std::uint64_t clues_applied = 0;
  /// Before the search.
  std::uint64_t ac3_propagation_rounds = 0;
  std::uint64_t backtrack_nodes_visited = 0;
  Texts deduction_steps;
  std::vector<ZebraHouse> solved_houses;
  std::string target_question;
  std::string target_answer = "Unbekannt";
  std::string livebench_formatted_answer;
  /// Every value ended in exactly one house.
  bool uniquely_solved = true;
};
BOOST_DESCRIBE_STRUCT(ZebraCspReport, (),
                      (num_positions, categories, clues_applied, ac3_propagation_rounds, backtrack_nodes_visited,
                       deduction_steps, solved_houses, target_question, target_answer, livebench_formatted_answer,
                       uniquely_solved))

/// What a question about a cut solid asks for: one of the three counts, or all of them.
BOOST_DEFINE_ENUM_CLASS(SolidMetric, Faces, Edges, Vertices, All)
constexpr auto json_spelling(SolidMetric) { return Spelling::Snake; }

struct SpatialSolidReport {
  std::string solid_name_de;
  std::string solid_name_en;
  std::uint64_t base_vertices = 0;
  std::uint64_t base_edges = 0;
  std::uint64_t base_faces = 0;
  std::uint64_t vertex_degree = 0;
  std::uint64_t truncated_vertices_count = 0;
  std::uint64_t final_vertices = 0;
  std::uint64_t final_edges = 0;
  std::uint64_t final_faces = 0;
  /// How many faces have that many sides. Unless every vertex is cut, the old faces count with their old sides,
  /// because the prompt does not say which vertices are meant.
  std::map<std::uint64_t, std::uint64_t> face_polygons_by_sides;
  std::int64_t euler_characteristic = 0;
  bool euler_invariant_verified = false;
  Texts deduction_steps;
  SolidMetric target_metric_queried{};
  std::string livebench_formatted_answer;
};
BOOST_DESCRIBE_STRUCT(SpatialSolidReport, (),
                      (solid_name_de, solid_name_en, base_vertices, base_edges, base_faces, vertex_degree,
                       truncated_vertices_count, final_vertices, final_edges, final_faces, face_polygons_by_sides,
                       euler_characteristic, euler_invariant_verified, deduction_steps, target_metric_queried,
                       livebench_formatted_answer))

/// Holds the report of the solver that ran, or none when a question about a solid was not understood.
struct ReasoningBenchmarkReport {
  std::string active_solver;
  std::string preset_id;
  std::string original_prompt;
  std::optional<WebOfLiesReport> web_of_lies_report;
  std::optional<ZebraCspReport> zebra_csp_report;
  std::optional<SpatialSolidReport> spatial_solid_report;
  /// A nominal figure for each solver, so that equal prompts give equal reports.
  std::uint64_t execution_latency_us = 0;
  std::string livebench_final_answer = "**Unbekannt**";
  std::string controlled_verbalization_de;
};
BOOST_DESCRIBE_STRUCT(ReasoningBenchmarkReport, (),
                      (active_solver, preset_id, original_prompt, web_of_lies_report, zebra_csp_report,
                       spatial_solid_report, execution_latency_us, livebench_final_answer, controlled_verbalization_de))

/// All that the reasoning solvers remember. Empty stands for the report of the default preset.
using LastReasoningReport = std::optional<ReasoningBenchmarkReport>;

}  // namespace oxel
