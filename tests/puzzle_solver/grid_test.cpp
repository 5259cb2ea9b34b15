/*
 * Sends crossword slots to the puzzle route and checks the chosen words, the rendered board, the
 * proof text and the size limits. A slot lists its id, direction, start row and column, length,
 * mask and clue; slots that share cells restrict each other's candidates before a search picks the
 * words.
 */
#include "puzzle_solver/grid_layout.h"
#include "puzzle_solver/puzzle_routes.h"

namespace oxel::testing {
namespace {

using Slots = std::vector<CrosswordGridSlot>;

class CrosswordGrid : public PuzzleRoutes {
 protected:
  Json solve(const Slots& slots, int expected_status = 200) {
    return act("solve_grid_ac3", {{"slots", slots}}, expected_status);
  }
};

TEST_F(CrosswordGrid, WithoutSlotsSolvesTheExample) {
  const Json report = solve({});
  const Json& grid = report["grid_solution"];
  // A dot is a cell that no slot covers. ATHENE runs down column 2 and STERNE down column 5, and
  // each crosses three words across, which gives the six crossings below.
  EXPECT_EQ(grid["rendered_board_rows"],
            (Json{".PARIS..", "..T..T..", ".THESEUS", "..E..R..", ".ANTENNE", "..E..E.."}));
  EXPECT_EQ(column(grid["intersections"], "slot_a_id"), "H1 H1 V1 V1 H2 V2");
  EXPECT_EQ(column(grid["intersections"], "resolved_char"), "A S H N E N");
  EXPECT_THAT(report["explanation_markdown_de"], HasSubstr("Alle 6 Kreuzungszellen stimmen"));
}

TEST_F(CrosswordGrid, CrossingsOutweighCluesAndCluesChooseAmongTheRest) {
  // KAIRO would suit the clue of H, but no six-letter word in the lexicon begins with K. The
  // shared first letter can only be A or S, which leaves H two candidates and V four, without
  // NEWTON.
  const Json report = solve({{"H", " vertical", 0, 0, 5, "too long", "Hauptstadt von Ägypten am Nil"},
                             {"V", "Senkrecht", 0, 0, 6, "", "Ringplanet"}});
  EXPECT_EQ(column(report["grid_solution"]["solved_slots"], "solved_word"), "ATHEN ATHENE");
  EXPECT_EQ(column(report["grid_solution"]["solved_slots"], "remaining_candidates_count"), "2 4");
  EXPECT_EQ(report["proof_steps_de"][2],
            "AC-3 Runde 1: Kreuzung (0, 0) zwischen `H` und `V` reduziert `H` von 6 auf 2 Kandidaten.");
  // A length of 0 with an empty mask leaves the length open, so the clue decides.
  EXPECT_EQ(solve({{"Z", "h", 9, 9, 0, "", "Nil-Metropole"}})["grid_solution"]["solved_slots"][0]["solved_word"],
            "KAIRO");
}

TEST_F(CrosswordGrid, UnsolvedGridClaimsNoProof) {
  // Both slots start in the same cell, where one mask demands P and the other K.
  const Json report = solve({{"H", "h", 0, 0, 5, "P____"}, {"V", "v", 0, 0, 5, "K____"}});
  EXPECT_EQ(report["grid_solution"]["fully_solved"], false);
  EXPECT_EQ(report["grid_solution"]["rendered_board_rows"][0], "_____..");
  EXPECT_EQ(column(report["grid_solution"]["solved_slots"], "g_fact_uri"), "unresolved unresolved");
  EXPECT_EQ(report["proof_steps_de"].size(), 4);
  EXPECT_THAT(report["explanation_markdown_de"],
              ::testing::AllOf(HasSubstr("keine widerspruchsfreie Belegung"), ::testing::Not(HasSubstr("100%"))));
}

TEST_F(CrosswordGrid, HopelessSearchEnds) {
  Slots free_slots;
  // These 19 slots cross nothing, and six five-letter words fit each. Trying every combination
  // would mean 6^19 attempts, so the search has to give up sooner.
  for (std::uint64_t row = 10; row < 29; ++row) free_slots.push_back({"free", "h", row, 0, 5});
  // Each of the two words has a partner at each of the two crossings, but not the same one.
  for (const char* word : {"XAB", "XBA", "AAYY", "BBYY"}) ingest(to_json(Json{{"raw_word", word}}));
  // In the second case b starts on the second letter of a. XAB needs a partner beginning with AB,
  // but the lexicon offers AAYY for the A and BBYY for the B, so checking crossings one by one
  // removes nothing.
  for (const Slots& impossible : {Slots{{"none", "h", 0, 0, 30}}, Slots{{"a", "h", 0, 0, 3}, {"b", "h", 0, 1, 4}}}) {
    Slots slots = free_slots;
    slots.insert(slots.end(), impossible.begin(), impossible.end());
    EXPECT_EQ(solve(slots)["grid_solution"]["fully_solved"], false);
  }
}

TEST_F(CrosswordGrid, SizeIsBounded) {
  // Rows 123 to 127 just fit into 128 rows; one row further down is refused.
  EXPECT_EQ(solve({{"corner", "v", 123, 127, 5}})["grid_solution"]["rows"], 128);
  solve({{"long", "v", 124, 0, 5}}, 400);
  solve({{"far", "h", 1'000'000'000'000, 0, 5}}, 400);
  // 2 + UINT64_MAX wraps around to 1, so a plain sum would pass for a small board.
  solve({{"wraps", "h", 0, 2, UINT64_MAX}}, 400);
  solve(Slots(401), 400);
  // The board is small and the slots are fewer than above, but 200 slots on the same cells form
  // 19900 crossing pairs.
  solve(Slots(200, {"stacked", "h", 0, 0, 64}), 400);
}

}  // namespace
}  // namespace oxel::testing
