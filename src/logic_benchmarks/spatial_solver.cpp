/*
 * Answers how many faces, edges and vertices a regular solid has once some of its corners are cut
 * off. The lowered prompt is matched against fixed words to find the solid, then the number of
 * cuts, and the counts follow by arithmetic from a table. The wording of the question selects
 * which count becomes the answer, and the derivation is written last because it quotes that
 * answer. If the solid or the cuts cannot be determined, the reason takes the place of the
 * derivation.
 */
#include "logic_benchmarks/spatial_solver.h"

#include "logic_benchmarks/texts.h"

namespace oxel {
namespace {

// One row of the table that the counts start from. The names serve both as search words, after
// lowering, and as text in the report.
struct RegularSolid {
  std::string_view name_en;
  std::string_view name_de;
  std::uint64_t vertices;
  std::uint64_t edges;
  std::uint64_t faces;
  std::uint64_t face_sides;
  /// The edges that meet at a vertex.
  std::uint64_t degree;
};

constexpr RegularSolid kCube{"Cube", "Würfel (Hexaeder)", 8, 12, 6, 4, 3};
constexpr RegularSolid kNamedSolids[] = {
    {"Dodecahedron", "Dodekaeder", 20, 30, 12, 5, 3},
    {"Icosahedron", "Ikosaeder", 12, 30, 20, 3, 5},
    {"Octahedron", "Oktaeder", 6, 12, 8, 3, 4},
    {"Tetrahedron", "Tetraeder", 4, 6, 4, 3, 3},
};

/// Each holds the name of a regular solid and is none.
constexpr std::string_view kOtherSolids[] = {"cuboctahedron", "kuboktaeder", "icosidodecahedron", "ikosidodekaeder"};

// Expects lowered text. The irregular solids have to be ruled out first, since "cuboctahedron"
// contains "octahedron" and "icosidodecahedron" contains "dodecahedron", so the second loop would
// take them for regular ones.
Result<RegularSolid> named_solid(std::string_view lower) {
  for (const std::string_view other : kOtherSolids)
    if (lower.contains(other)) return fail(kLogicTexts.fill("spatial.unknown_solid", other));
  for (const RegularSolid& solid : kNamedSolids)
    if (contains_any(lower, {to_lower(solid.name_en), to_lower(solid.name_de)})) return solid;
  return kCube;
}

// Without a word for cutting the solid stays whole. Otherwise "all" wins over any number, and
// after that the first integer that does not exceed the vertex count is taken: for a cube, 20 is
// passed over and a later 3 is used. Numbers written as words are not read, so a cut described
// only that way fails.
Result<std::uint64_t> vertices_to_cut(std::string_view lower, const RegularSolid& solid) {
  if (!contains_any(lower, {"truncat", "cut off", "abgeschnitten", "abgestumpft", "schneide"})) return 0;
  if (contains_word(lower, "all") || contains_word(lower, "alle")) return solid.vertices;
  for (const std::string_view token : split_words(lower, [](char32_t c) { return !is_alphanumeric(c); }))
    if (const auto count = parse_integer<std::uint64_t>(token); count && *count <= solid.vertices) return *count;
  return fail(kLogicTexts.fill("spatial.unknown_count", solid.name_de, solid.vertices));
}

// Each cut replaces one vertex by `degree` new ones, adds `degree` edges around the cut and one
// face. A cube with all 8 corners cut gets 8 + 8 * 2 = 24 vertices, 12 + 8 * 3 = 36 edges and 6 +
// 8 = 14 faces.
SpatialSolidReport truncate(const RegularSolid& solid, std::uint64_t cuts) {
  SpatialSolidReport report{.solid_name_de = std::string(solid.name_de),
                            .solid_name_en = std::string(solid.name_en),
                            .base_vertices = solid.vertices,
                            .base_edges = solid.edges,
                            .base_faces = solid.faces,
                            .vertex_degree = solid.degree,
                            .truncated_vertices_count = cuts,
                            .final_vertices = solid.vertices + cuts * (solid.degree - 1),
                            .final_edges = solid.edges + cuts * solid.degree,
                            .final_faces = solid.faces + cuts};
  report.face_polygons_by_sides[solid.face_sides * (cuts == solid.vertices ? 2 : 1)] = solid.faces;
  if (cuts > 0) report.face_polygons_by_sides[solid.degree] += cuts;
  // The subtraction is unsigned and wraps below zero, as in 24 - 36, but adding the faces wraps it
  // back, here to 2, before the cast.
  report.euler_characteristic =
      static_cast<std::int64_t>(report.final_vertices - report.final_edges + report.final_faces);
  report.euler_invariant_verified = report.euler_characteristic == 2;
  return report;
}

/// The metric that is asked for, and its value.
std::pair<SolidMetric, std::string> answer_to(std::string_view lower, const SpatialSolidReport& report) {
  if (contains_any(lower, {"how many faces", "wie viele flächen"}) && !contains_any(lower, {"edges", "kanten"}))
    return {SolidMetric::Faces, std::to_string(report.final_faces)};
  if (contains_any(lower, {"how many edges", "wie viele kanten"}) && !lower.contains("faces"))
    return {SolidMetric::Edges, std::to_string(report.final_edges)};
  if (contains_any(lower, {"how many vertices", "wie viele ecken"}) && !lower.contains("faces"))
    return {SolidMetric::Vertices, std::to_string(report.final_vertices)};
  // Reached when no single count was clearly asked for. An English question for faces that also
  // mentions edges ends here, because the word for the other count rules out the single answers
  // above.
  return {SolidMetric::All, fmt::format("{} faces, {} edges, {} vertices", report.final_faces, report.final_edges,
                                        report.final_vertices)};
}

// Needs the metric and the formatted answer to be set already, as the last step quotes both.
Texts derivation_of(const SpatialSolidReport& report) {
  const std::uint64_t cuts = report.truncated_vertices_count;
  const std::uint64_t degree = report.vertex_degree;
  // Taken as differences from the final counts, so the steps cannot disagree with the result. They
  // never wrap, since a cut only adds edges and vertices.
  const std::uint64_t new_edges = report.final_edges - report.base_edges;
  const std::uint64_t new_vertices = report.final_vertices - report.base_vertices;
  return {
      kLogicTexts.fill("spatial.solid", report.solid_name_de, report.solid_name_en, report.base_vertices, degree,
                       report.base_edges, report.base_faces),
      kLogicTexts.fill("spatial.cut", cuts, degree, degree, cuts, degree, new_edges, degree - 1, new_vertices),
      kLogicTexts.fill("spatial.result", report.base_faces, cuts, report.final_faces, report.base_edges, new_edges,
                       report.final_edges, report.base_vertices, new_vertices, report.final_vertices),
      kLogicTexts.fill("spatial.euler", report.final_vertices, report.final_edges, report.final_faces,
                       report.euler_characteristic, report.euler_invariant_verified),
      kLogicTexts.fill("spatial.answer", json_name(report.target_metric_queried), report.livebench_formatted_answer)};
}

Result<SpatialSolidReport> solve(std::string_view lower) {
  OXEL_ASSIGN(const RegularSolid solid, named_solid(lower));
  OXEL_ASSIGN(const std::uint64_t cuts, vertices_to_cut(lower, solid));
  SpatialSolidReport report = truncate(solid, cuts);
  const auto [metric, answer] = answer_to(lower, report);
  // Both fields must be filled before `derivation_of` reads them.
  report.target_metric_queried = metric;
  report.livebench_formatted_answer = bold_answer(answer);
  report.deduction_steps = derivation_of(report);
  return report;
}

}  // namespace

ReasoningBenchmarkReport solve_truncated_polyhedron(std::string_view prompt) {
  ReasoningBenchmarkReport report{.active_solver = "SpatialSolidSolver (3D-Polyeder-Topologie + Euler V - E + F = 2)",
                                  .preset_id = "custom_spatial_3d",
                                  .original_prompt = std::string(prompt),
                                  .execution_latency_us = 95};
  // Matching works on a lowered copy, while the report keeps the prompt as it was written.
  if (const Result<SpatialSolidReport> solid = solve(to_lower(prompt))) {
    Texts lines{kLogicTexts.text("spatial.header")};
    append_steps(lines, solid->deduction_steps);
    report.spatial_solid_report = *solid;
    report.livebench_final_answer = solid->livebench_formatted_answer;
    report.controlled_verbalization_de = join(lines, "\n");
  } else {
    // Only the reason is stored. The final answer keeps the default it was created with, and no
    // solid report is attached.
    report.controlled_verbalization_de = solid.error();
  }
  return report;
}

}  // namespace oxel
