/*
 * Drives the Sudoku demo through its HTTP routes and checks the JSON view that each action
 * returns. Actions go by POST to one path and change a shared session, while a GET shows the
 * session without changing it. The tests follow the solver's steps, cells set by hand, refused
 * input and the import of scanned cells, where doubtful digits are healed by the rules of the
 * game.
 */
#include "sudoku_mentor/routes.h"

#include <gmock/gmock.h>

#include "sudoku_mentor/glyph.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// GoogleTest builds a new fixture for each test, so every test starts from the default session and
// may change it freely.
class SudokuRoutes : public ::testing::Test {
 protected:
  SudokuRoutes() { mount_sudoku_routes(router, session); }

  Json status() { return get(router, "/api/demo/sudoku"); }
  Json act(std::string_view action, Json body = Json::object(), int expected_status = 200) {
    // The body was taken by value, so the added key does not reach the caller's object.
    body["action"] = action;
    return post(router, "/api/demo/sudoku", body, expected_status);
  }
  static std::string summary_of(const Json& view) { return view["controlled_verbalization_de"]; }

  // Declared before the router and so destroyed after it, which keeps the session alive as long as
  // any handler that refers to it.
  Guarded<SudokuMentorState> session{LockRank::Demos, default_sudoku_session()};
  Router router;
  const std::string beginner = sudoku_presets()[0].board_81;
};

TEST_F(SudokuRoutes, StatusShowsTheStepThatNextStepApplies) {
  const Json before = status();
  EXPECT_EQ(before["board_81"], beginner);
  EXPECT_EQ(before["validation"]["filled_cells_count"], 30);
  // Index 2 is row 1, column 3. 0x016 has bits 1, 2 and 4 set, and bit n stands for digit n:
  // counted from digit 1 at bit 0, the mask would offer 5, which row 1 already holds.
  EXPECT_EQ(before["cell_candidates"][2]["bitmask_hex"], "0x016");
  EXPECT_THAT(
      summary_of(before),
      HasSubstr("**Naked Single in Zeile 5, Spalte 5 → Ziffer 5:**\n- In **Zeile 5** stehen bereits `[1, 3, 4, 8]`"));

  // A body that cannot be parsed names no action, and the route then applies the next step.
  const Json after = post_text(router, "/api/demo/sudoku", "not JSON");
  EXPECT_EQ(after["applied_steps_history"], Json::array({before["next_step"]}));
  EXPECT_EQ(after["board_grid"][4][4], 5);
  // The solved cell stays 0 in the initial grid and is not marked as given; index 40 is 4 · 9 + 4,
  // the same cell.
  EXPECT_EQ(after["initial_given_grid"][4][4], 0);
  EXPECT_EQ(after["cell_candidates"][40]["is_given"], false);
}

TEST_F(SudokuRoutes, SolveAllSummarisesTheWholeHistory) {
  act("next_step");
  const Json solved = act("solve_all");
  // 30 of 81 cells are given, which leaves 51 steps. The one applied before solve_all counts among
  // them, and the summary lists only the first four.
  EXPECT_EQ(solved["next_step"]["step_index"], 51);
  EXPECT_THAT(summary_of(solved),
              ::testing::AllOf(HasSubstr("`51 Schritte`"), HasSubstr("\n1. **(5, 5) = 5** via *Naked"),
                               HasSubstr("\n4. "), ::testing::Not(HasSubstr("\n5. "))));
  EXPECT_EQ(act("solve_all")["next_step"], nullptr);
  EXPECT_THAT(summary_of(act("next_step")), HasSubstr("81/81 Felder verifiziert"));
  EXPECT_EQ(act("load_preset")["applied_steps_history"], Json::array());
}

TEST_F(SudokuRoutes, SetsAndExplainsCells) {
  // inspect_cell counts from 0 and clamps: column 12 becomes 8, shown as "Spalte 9". set_cell
  // below counts from 1 and ignores what is out of range, such as row 0.
  EXPECT_THAT(summary_of(act("inspect_cell", {{"row", 0}, {"col", 12}})),
              HasSubstr("(Zeile 1, Spalte 9) • Erlaubte Kandidaten `[2, 4, 8]`"));
  // 260 cut to eight bits would be 4, a digit that fits this cell, so an unchanged board shows
  // that the range is checked before any narrowing.
  EXPECT_EQ(act("set_cell", {{"row", 1}, {"col", 3}, {"digit", 260}})["board_81"], beginner);
  EXPECT_EQ(act("set_cell", {{"row", 0}, {"col", 3}, {"digit", 4}})["board_81"], beginner);
  EXPECT_THAT(summary_of(act("set_cell", {{"row", 1}, {"col", 3}, {"digit", 4}})), HasSubstr("Gesetzte Ziffer `4`"));
  // A digit that breaks the rules is still set and reported, and as long as it stands no next step
  // is offered.
  EXPECT_THAT(summary_of(act("set_cell", {{"row", 1}, {"col", 3}, {"digit", 5}})),
              HasSubstr("- ⚠️ Regelverstoß in Zeile 1: Ziffer 5 steht doppelt in Spalte 1 und Spalte 3.\n"
                        "- ⚠️ Regelverstoß im 3×3-Block (1, 1): Ziffer 5 steht doppelt auf (1, 1) und (1, 3)."));
  EXPECT_EQ(act("next_step")["next_step"], nullptr);
}

TEST_F(SudokuRoutes, RefusedInputLeavesTheSessionAlone) {
  // One step is applied first, so that a reset to the default board would show up in the last
  // check.
  const Json board = act("next_step")["board_81"];
  EXPECT_EQ(act("load_preset", {{"preset_id", "nope"}}, 400)["error"], "Unbekanntes Sudoku-Preset 'nope'");
  // A board_81 that is present but null is not replaced by the valid board under the other key.
  EXPECT_THAT(act("set_board", {{"board_81", nullptr}, {"board", beginner}}, 400)["error"],
              HasSubstr("gefunden: 0 Zellen"));
  // In turn: no list at all, an object lacking its other fields, a digit of 256 that eight bits
  // would turn into 0, and a glyph with a single row.
  for (const char* cells :
       {R"("x")", R"([{"row_1based":1}])", R"([[1,1,0.5,256,null,null]])", R"([[1,1,0.5,1,null,[0]]])"})
    EXPECT_THAT(act("import_image", {{"cells", *parse_json(cells)}}, 400)["error"],
                StartsWith("'cells' ist nicht lesbar"));
  EXPECT_EQ(status()["board_81"], board);
}

TEST_F(SudokuRoutes, SimulatedScanHealsItsTwoMisreadCells) {
  // An import with an empty list of cells gives the same result as the simulated scan.
  for (const Json& view : {act("simulate_scan"), act("import_image", {{"cells", Json::array()}})}) {
    EXPECT_EQ(view["board_81"], beginner);
    EXPECT_THAT(summary_of(view),
                ::testing::AllOf(HasSubstr("**`30/81`**"), HasSubstr("`97.8%`"), HasSubstr("geheilt: **`2`**"),
                                 HasSubstr("`'5'` (61% Konfidenz)"), HasSubstr("auf **Ziffer '6'**"),
                                 HasSubstr("Setze **`5`** in **(Zeile 5, Spalte 5)**")));
    EXPECT_EQ(to_json(view["image_import_report"]["cell_ocr_results"][2]),
              R"({"auto_healed":true,"col_1based":3,"confidence":0.94,"final_digit":0,"healing_note_de":null,)"
              R"("needs_user_review":false,"raw_ocr_digit":5,"row_1based":1,"runner_up_digit":0})");
  }
}

// A doubtful digit gives way to its runner-up only if a reliable one contradicts it: 0.9 is
// reliable and 0.87 is not, 0.5 is doubtful and 0.86 is not. The runner-up must be a digit that
// fits, so 3 is refused where the row already has one; without any runner-up the cell is emptied.
// In the last case 200 is clamped to 9, the later reading of the same cell wins, and row 0 and
// column 10 are dropped.
TEST_F(SudokuRoutes, ImportHealsOnlyWhatAReliableDigitDisproves) {
  // A reading is [row, column, confidence, digit, runner-up, glyph].
  const std::pair<const char*, const char*> cases[] = {
      {"[[1,1,0.9,7,null,null], [1,2,0.5,7,1,null]]", "710"},
      {"[[1,1,0,7,null,null], [1,2,0.5,7,null,null]]", "700"},
      {"[[1,1,0.87,7,null,null], [1,2,0.5,7,1,null]]", "770"},
      {"[[1,1,0.9,7,null,null], [1,2,0.86,7,1,null]]", "770"},
      {"[[1,1,0.9,7,null,null], [1,2,0.5,7,3,null], [1,3,0.9,3,null,null]]", "773"},
      {"[[1,1,0.9,7,null,null], [1,2,0.5,7,255,null]]", "770"},
      {"[[1,1,0.9,4,null,null], [1,1,0.9,200,null,null], [0,2,0.9,1,null,null], [1,10,0.9,1,null,null]]", "900"},
  };
  // Three digits and 78 zeros make the 81 cells, so the import must leave nothing of the earlier
  // board.
  for (const auto& [cells, first_three] : cases)
    EXPECT_EQ(act("import_image", {{"cells", *parse_json(cells)}})["board_81"], first_three + std::string(78, '0'))
        << cells;
}

TEST_F(SudokuRoutes, ImportClassifiesGlyphsThatComeWithoutADigit) {
  const sudoku::Glyph three{0, 0, 0x07E0, 0x0FF0, 0x1830, 0x30, 0x03E0, 0x03E0, 0x30, 0x30, 0x1830, 0x0FF0, 0x07E0};
  sudoku::Glyph smudged_eight = sudoku::glyph_template(8);
  // One damaged row must lower the confidence without changing the digit that is read.
  smudged_eight[5] = 0x1800;
  Json cells;
  for (const sudoku::Glyph& glyph : {three, sudoku::Glyph{0x01FF}, smudged_eight})
    cells.push_back({{"row_1based", 1}, {"col_1based", cells.size() + 1}, {"bitmap_rows_u16", glyph}});
  // The glyph shows a 3 but the reading says 7, and the digit that comes with the reading wins.
  cells.push_back(
      {{"row_1based", 2}, {"col_1based", 1}, {"primary_digit", 7}, {"confidence", 0.5}, {"bitmap_rows_u16", three}});

  const Json view = act("import_image", {{"cells", cells}});
  const Json& report = view["image_import_report"];
  // The stray bar in column 2 is read as empty. The tenth character is row 2, column 1.
  EXPECT_THAT(view["board_81"], StartsWith("3080000007"));
  EXPECT_EQ(report["cell_ocr_results"][0]["confidence"], 0.99);
  EXPECT_LT(report["cell_ocr_results"][2]["confidence"], 0.99);
  EXPECT_EQ(to_json(report["low_confidence_cells_1based"]), "[[2,1]]");
}

}  // namespace
}  // namespace oxel::testing
