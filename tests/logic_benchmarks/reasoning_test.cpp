/*
 * Runs the zebra, polyhedron and route code on known puzzles and compares the reports with fixed
 * answers. The zebra tests go from whole puzzles, whose deduction log is pinned, down to single
 * clues that narrow sets of houses held as bit masks. The solid tests check counts for fully and
 * partly truncated solids and expect an unknown answer when a prompt doesn't fit. The route test
 * needs its order of calls, since a GET shows what the request before it left behind.
 */
#include <gmock/gmock.h>

#include "logic_benchmarks/routes.h"
#include "logic_benchmarks/spatial_solver.h"
#include "logic_benchmarks/zebra_propagation.h"
#include "logic_benchmarks/zebra_puzzles.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

TEST(Zebra, SolvesTheClassicStepByStep) {
  const ReasoningBenchmarkReport report = solve_einstein_zebra_5x5();
  // Joining the steps into one text pins their order as well as their wording, so a solver that
  // reaches the same solution by another path fails here.
  EXPECT_EQ(join(report.zebra_csp_report->deduction_steps, "\n"),
            R"(Fixpunkt-Constraint (Im mittleren Haus (Haus #3) wird Milch getrunken): Milch (Getränk) → Haus #3
Fixpunkt-Constraint (Der Norweger wohnt im ersten Haus (Haus #1)): Norweger (Nation) → Haus #1
Äquivalenz (Der Bewohner des grünen Hauses trinkt Kaffee): Grün = Kaffee → Haus #4
Äquivalenz (Der Bewohner des grünen Hauses trinkt Kaffee): Kaffee = Grün → Haus #4
AllDifferent-Ausschluss (Farbe): Nur 'Gelb' passt noch in Haus #1
Äquivalenz (Der Brite lebt im roten Haus): Brite = Rot → Haus #3
Äquivalenz (Der Bewohner des gelben Hauses spielt Tennis): Tennis = Gelb → Haus #1
AllDifferent-Ausschluss (Getränk): Nur 'Wasser' passt noch in Haus #1
Ziel-Abfrage aufgelöst: In Position #4 gilt Tier = 'Zebra' → Nation = 'Japaner'.)");
  EXPECT_THAT(report.controlled_verbalization_de, HasSubstr("`14` Hinweise • `5` AC-3 Propagations-Runden • `2` MRV"));
  EXPECT_THAT(report.controlled_verbalization_de,
              HasSubstr("#4:** Nation: Japaner | Farbe: Grün | Getränk: Kaffee | Sport: Schach | Tier: Zebra\n"));
}

TEST(Zebra, SolvesFourHousesWithoutAGuess) {
  const ZebraCspReport run = solve_zebra_4x4_en().zebra_csp_report.value();
  // Zero backtracking nodes means that propagation alone settled the puzzle. Comparing one tuple
  // shows all three numbers when one of them differs.
  EXPECT_EQ(std::tuple(run.ac3_propagation_rounds, run.backtrack_nodes_visited, run.deduction_steps.size()),
            std::tuple(4u, 0u, 11u));
  EXPECT_TRUE(run.uniquely_solved);
}

TEST(Zebra, EachKindOfClueNarrowsTheHouses) {
  using enum ZebraClueKind;
  using Masks = std::vector<zebra::Houses>;
  // Without a result the clue is a contradiction. The first house is the rightmost digit.
  const std::tuple<ZebraClueKind, std::uint64_t, Masks, Masks> cases[] = {
      {AtPosition, 17, {0b11111}, {0b00001}},
      {AtPosition, 0, {0b11111}, {}},
      {LeftOf, 0, {0b11110, 0b01011}, {0b00110, 0b01000}},
      {LeftOf, 0, {0b11111, 0b00001}, {}},
      {Distance, 3, {0b00110, 0b11111}, {0b00010, 0b10000}},
      {Between, 0, {0b11111, 0b00100, 0b10011}, {0b01010, 0b00100, 0b10001}},
      {NotSameHouse, 0, {0b00110, 0b00100}, {0b00010, 0b00100}},
      {NotSameHouse, 0, {0b00110, 0b00110}, {0b00110, 0b00110}},
  };
  // In the second LeftOf row... the Between row, the first entity lies between the other two: with
  // the second in house 3, the third in house 1 or 5 puts it in 2 or 4, while the third in house 2
  // leaves no room and is struck out. LeftOf does not ask for neighbours: house 2 stays possible
  // beside house 4.
  for (const auto& [kind, number, before, after] : cases) {
    ZebraClue clue{.kind = kind, .number = number};
    zebra::Domains domains;
    // The entities are named "0", "1", "2" by the number of domains so far, so that reading the
    // domains back by name gives the order of the masks in the table.
    for (const zebra::Houses houses : before)
      domains[clue.entities.emplace_back(ZebraEntity{"a", std::to_string(domains.size())})] = houses;
    // The clue stands alone, without attributes, so no other rule of the puzzle can narrow the
    // domains. They are changed in place.
    const bool consistent =
        zebra_csp_propagate({.houses = 5, .clues = {clue}}, domains, zebra::Tracing::Off).consistent;
    const auto narrowed = std::views::values(domains);
    // A contradiction is compared as an empty list, so whatever the domains hold after a failed
    // propagation does not matter.
    EXPECT_EQ(consistent ? Masks(narrowed.begin(), narrowed.end()) : Masks(), after) << variant_name(kind);
  }
}

TEST(Zebra, LeavesAContradictoryPuzzleUnanswered) {
  // Two values of one attribute can't share a house, so the SameHouse clue on "a" and "b" cannot
  // be met.
  const ZebraCspReport run = run_zebra_csp({.houses = 4,
                                            .attributes = {{"n", {"a", "b", "c", "d"}}},
                                            .clues = {{"", ZebraClueKind::SameHouse, {{"n", "a"}, {"n", "b"}}}},
                                            .target = {"n", "a"},
                                            .answer_attribute = "n"});
  EXPECT_FALSE(run.uniquely_solved);
  EXPECT_THAT(zebra_csp_verbalization(run), EndsWith("n: ?\n- **Zielfrage:**  → **Unbekannt**"));
}

TEST(SpatialSolver, KnowsTheFiveTruncatedSolids) {
  // Cutting all corners turns V, E and F into 2E, 3E and F + V. The cube's 8, 12 and 6 become 24,
  // 36 and 14: its squares turn into 6 octagons, and its corners leave 8 triangles.
  const std::tuple<std::string, std::string_view, std::string_view> cases[] = {
      {"tetrahedron", "**8 faces, 18 edges, 12 vertices**", R"({"3":4,"6":4})"},
      {"cube", "**14 faces, 36 edges, 24 vertices**", R"({"3":8,"8":6})"},
      {"octahedron", "**14 faces, 36 edges, 24 vertices**", R"({"4":6,"6":8})"},
      {"dodecahedron", "**32 faces, 90 edges, 60 vertices**", R"({"10":12,"3":20})"},
      {"icosahedron", "**32 faces, 90 edges, 60 vertices**", R"({"5":12,"6":20})"},
  };
  for (const auto& [solid, counts, polygons] : cases) {
    const ReasoningBenchmarkReport report = solve_truncated_polyhedron("Truncate all corners of a " + solid);
    EXPECT_EQ(report.livebench_final_answer, counts);
    // The keys come out in text order, which is why "10" stands before "3" for the dodecahedron.
    EXPECT_EQ(to_json(to_value(report.spatial_solid_report->face_polygons_by_sides)), polygons);
    EXPECT_TRUE(report.spatial_solid_report->euler_invariant_verified);
  }
}

TEST(SpatialSolver, AnswersWhatIsAskedAndGuessesNothing) {
  // A cut corner where k edges meet adds k edges and k - 1 vertices. Two corners of an octahedron
  // give 12 + 2 * 4 = 20 edges, one corner of a cube gives 8 + 2 = 10 vertices. A cube has no 10
  // corners to cut, so that prompt gets no answer.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Bei einem Oktaeder werden 2 Ecken abgeschnitten. Wie viele Kanten hat der Körper?", "**20**"},
      {"How many edges does an icosahedron have?", "**30**"},
      {"Cut off 1 corner of a small cube. How many vertices remain?", "**10**"},
      {"Truncate 10 vertices of a cube", "**Unbekannt**"},
      {"How many faces has a truncated icosahedron?", "**Unbekannt**"},
      {"Wie viele Flächen hat ein abgestumpftes Ikosaeder?", "**Unbekannt**"},
      {"Wie viele Flächen hat ein Kuboktaeder?", "**Unbekannt**"},
  };
  for (const auto& [prompt, answer] : cases) {
    const ReasoningBenchmarkReport report = solve_truncated_polyhedron(prompt);
    EXPECT_EQ(report.livebench_final_answer, answer) << prompt;
    // The solid report must be missing when the answer is unknown, so a caller can't find counts
    // for a solid that was not recognised.
    EXPECT_EQ(report.spatial_solid_report.has_value(), answer != "**Unbekannt**") << prompt;
  }
}

TEST(ReasoningRoute, DispatchesAndRemembers) {
  constexpr std::string_view kPath = "/api/benchmark/reasoning";
  Guarded<LastReasoningReport> last{LockRank::ReasoningBenchmark};
  Router router;
  mount_reasoning_routes(router, last);

  // Nothing has been solved yet, and the GET still has to return an answer.
  EXPECT_EQ(get(router, kPath)["livebench_final_answer"], "**no, yes, no**");
  EXPECT_EQ(post(router, kPath, {{"action", "run_suite"}})["passed_cases"], 4);
  EXPECT_EQ(get(router, kPath)["preset_id"], "livebench_spatial_truncated_polyhedron");
  // The prompt names both a zebra and a polyhedron; the zebra solver must win, and upper case must
  // not hide the word.
  const Json zebra = post(router, kPath, {{"action", "solve"}, {"prompt", "A ZEBRA polyhedron with four houses"}});
  EXPECT_EQ(zebra["livebench_final_answer"], "**Grove**");
  EXPECT_THAT(get(router, kPath)["controlled_verbalization_de"].get<std::string>(), StartsWith("⚠️ Die Hinweise"));
  // Action names are case-sensitive: "solve" was accepted above, "Solve" must give status 400.
  EXPECT_EQ(post(router, kPath, {{"action", "Solve"}}, 400)["error"], "Unknown /api/benchmark/reasoning action: Solve");
}

}  // namespace
}  // namespace oxel::testing
