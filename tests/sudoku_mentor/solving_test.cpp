/*
 * Covers the path of a board from text to solution: parsing, validation, the look at one cell, the
 * single steps with their explanations, and the search behind them. Boards come from the presets,
 * from short texts padded with empty cells, and from a fixture solved by another program. Search
 * budgets are passed by reference and used up by the calls, so tests set them anew between
 * searches. The last test reads cell references out of chat messages.
 */
#include <gmock/gmock.h>

#include <set>

#include "sudoku_mentor/chat_text.h"
#include "sudoku_mentor/mentor.h"
#include "support/json.h"
#include "support/text.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using enum SudokuStrategy;

/// The cells that `start` does not reach are empty.
SudokuBoard board_from(std::string start) {
  // Pads a short text with empty cells, so a case spells out only the rows that matter; a text
  // beyond 81 characters would be cut.
  start.resize(81, '0');
  return parse_sudoku_grid(start).value();
}

SudokuBoard preset_board(std::size_t index) { return board_from(sudoku_presets()[index].board_81); }

TEST(SudokuParser, SkipsLayoutAndCountsEveryCell) {
  // The signs up to the second 0 already fill the nine cells of row 1, with `.`, `*`, `?` and `_`
  // as empty ones. The wide ５ after them has to be skipped, or the board would have 82 cells.
  EXPECT_EQ(parse_sudoku_grid("5 3 . | * 7 ?\n_ 0 0 ５" + sudoku_presets()[0].board_81.substr(9)), preset_board(0));
  // The message gives the full count also above 81, so the parser has to read on to the end before
  // it refuses.
  for (const std::size_t cells : {0, 80, 95})
    EXPECT_THAT(parse_sudoku_grid(std::string(cells, '1')).error(),
                HasSubstr(fmt::format("gefunden: {} Zellen.", cells)));
}

TEST(SudokuValidation, ReportsEachClashAgainstTheFirstOccurrence) {
  // Each later copy is paired with the first one only, so three 7s in a row give two entries and
  // not three. A pair that shares row and box is reported for both, the row first. In the dead
  // end, row 1 holds 1 to 8 and the 9 below blocks the last digit for its column and box.
  const std::pair<const char*, Texts> cases[] = {
      {"505", {R"(DUPLICATE_IN_ROW Zeile 1 [[1,1],[1,3]])", R"(DUPLICATE_IN_BOX 3×3-Block (1, 1) [[1,1],[1,3]])"}},
      {"700700700", {"DUPLICATE_IN_ROW Zeile 1 [[1,1],[1,4]]", "DUPLICATE_IN_ROW Zeile 1 [[1,1],[1,7]]"}},
      {"020000000"
       "000000000"
       "000000000"
       "020000000",
       {"DUPLICATE_IN_COL Spalte 2 [[1,2],[4,2]]"}},
      {"123456780"
       "000000009",
       {"ZERO_CANDIDATES_DEAD_END Zelle (Zeile 1, Spalte 9) [[1,9]]"}},
      {"", {}},
  };
  for (const auto& [start, expected] : cases) {
    const SudokuBoardValidation validation = validate_sudoku_board(board_from(start));
    Texts found;
    for (const SudokuContradiction& clash : validation.contradictions)
      found.push_back(fmt::format("{} {} {}", json_name(clash.kind), clash.unit_label_de, to_json(clash.cells_1based)));
    EXPECT_EQ(found, expected) << start;
    // A dead end makes a board invalid just as a duplicate does, while an empty board is valid.
    EXPECT_EQ(validation.is_valid, expected.empty()) << start;
  }
}

TEST(SudokuInspection, ListsTheBlockersOfRowColumnAndBox) {
  // The arguments count from 0, so this is row 1, column 3; the blockers listed further down count
  // from 1.
  const SudokuCellInspection cell = inspect_sudoku_cell(preset_board(0), 0, 2);
  // The three lists together hold 3, 5, 6, 7, 8 and 9, which leaves 1, 2 and 4.
  EXPECT_EQ(to_json(std::tie(cell.row_blockers, cell.col_blockers, cell.box_blockers, cell.remaining_candidates)),
            "[[3,5,7],[8],[3,5,6,8,9],[1,2,4]]");
  Texts blockers;
  for (const auto& [digit, unit, row, col] : cell.detailed_blockers)
    blockers.push_back(fmt::format("{}{}{}", unit[0], row, col));
  EXPECT_EQ(join(blockers, " "), "Z11 Z12 Z15 S33 311 312 321 332 333");
  // A filled cell reports its own digit as the one candidate.
  EXPECT_EQ(inspect_sudoku_cell(preset_board(0), 0, 0).remaining_candidates, SudokuDigits{5});
}

TEST(SudokuSteps, ReachTheSolutionsOfAnotherSolver) {
  // Each line: the difficulty, a board and its solution, from `qqwing --generate --one-line --solution`.
  const std::string fixture = read_fixture("sudoku_mentor/fixtures/qqwing_boards.txt");
  std::set<SudokuStrategy> strategies;
  for (const std::string_view line : split_lines(fixture)) {
    const auto columns = split_words(line);
    auto session = SudokuMentorState::starting_from(parse_sudoku_grid(columns[1]).value());
    EXPECT_EQ(solve_sudoku_all_steps(session).board_81, columns[2]) << line;
    for (const SudokuSolvingStep& step : session.history) {
      strategies.insert(step.strategy);
      // The text `{1..9}` is a legitimate set and is removed first; any other brace would be a
      // placeholder that was never filled in. No step on these boards may admit that its digit is
      // unproven.
      EXPECT_FALSE(contains_any(replace_all(step.explanation_de, "{1..9}", ""), {"{", "nicht bewiesen"}))
          << step.explanation_de;
    }
  }
  // Every strategy has to occur somewhere in the fixture, so a new enumerator needs a board that
  // makes the solver use it.
  EXPECT_EQ(strategies.size(), kVariants<SudokuStrategy>.size());
}

TEST(SudokuSteps, FallBackOnTheSolverOnlyWhenNoTechniqueApplies) {
  auto session = SudokuMentorState::starting_from(preset_board(3));
  solve_sudoku_all_steps(session);
  // `n` counts from 0 and `step_index` from 1, so `outline(2)` shows step 3.
  const auto outline = [&](std::size_t n) {
    const SudokuSolvingStep& step = session.history.at(n);
    return to_json(std::tie(step.step_index, step.strategy, step.row_1based, step.col_1based, step.digit));
  };
  EXPECT_EQ(outline(0), R"([1,"HiddenSingleBox",2,5,5])");
  EXPECT_EQ(outline(2), R"([3,"MrvUniquenessProof",6,2,5])");
  // One place per digit from 1 to 9: the cell allows 5 and 9, and as 5 is placed, 9 is the
  // alternative to refute.
  EXPECT_EQ(session.history[2].candidate_mask_bits, "····5···9");
  EXPECT_THAT(session.history[2].explanation_de,
              ::testing::AllOf(HasSubstr("Alternativen `[9]`"), HasSubstr("zwingend")));
}

TEST(SudokuSteps, CallNoDigitForcedThatIsNot) {
  // On an empty board any digit could stand in the first cell, so the solver's choice must be
  // presented as a choice and not as a proof.
  const auto choice = find_next_sudoku_step(SudokuBoard{}, 1).value();
  EXPECT_EQ(std::tuple(choice.strategy, choice.row_1based, choice.col_1based, choice.digit),
            std::tuple(MrvUniquenessProof, 1, 1, 1));
  EXPECT_THAT(choice.explanation_de, ::testing::AllOf(HasSubstr("nicht bewiesen"), Not(HasSubstr("zwingend"))));

  auto session = SudokuMentorState::starting_from(preset_board(3));
  apply_next_sudoku_step(session);
  apply_next_sudoku_step(session);
  // Only the refutations get no budget. This is the step that the test above sees called forced
  // under the default budget; without the proof, the wording has to change.
  SudokuStepBudget no_time_for_proofs{.for_refutations = {0}};
  EXPECT_THAT(find_next_sudoku_step(session.board, 3, no_time_for_proofs).value().explanation_de,
              HasSubstr("nicht bewiesen"));
}

TEST(SudokuBacktracking, StopsWhenItsBudgetIsSpent) {
  SudokuBoard board = preset_board(3);
  SudokuSearchBudget budget{500};
  EXPECT_EQ(solve_sudoku_backtracking(board, budget), SudokuSearchOutcome::OutOfBudget);
  // A search that gives up must undo its guesses; the next search also relies on this, as it
  // continues with the same board.
  EXPECT_EQ(board, preset_board(3));
  // The board needs more than 500 and at most 1000 nodes, so a change to the search order can move
  // it out of this range.
  budget = {1000};
  EXPECT_EQ(solve_sudoku_backtracking(board, budget), SudokuSearchOutcome::Solved);
  EXPECT_TRUE(validate_sudoku_board(board).is_complete);

  const SudokuBoard hopeless = board_from("000005080000601043000000000010500000000106000300000005530000061000000004");
  SudokuStepBudget step_budget{.for_solutions = {50'000}};
  // Without a solution inside the budget there is no step at all, not a guessed one. The count of
  // nodes runs down and must end at exactly 0.
  EXPECT_FALSE(find_next_sudoku_step(hopeless, 1, step_budget));
  EXPECT_EQ(step_budget.for_solutions.nodes, 0);
}

// A count fills the singles that each position forces, so that even a board of 17 clues takes few positions.
TEST(SudokuBacktracking, CountsSolutionsAsAnotherSolverDoesInFewPositions) {
  constexpr std::uint64_t kFewPositions = 2000;
  // Each board has one solution, by `qqwing --solve --count-solutions`, which also finds 507,806 for the board of 17
  // clues without its first one.
  const std::string fixture = read_fixture("sudoku_mentor/fixtures/qqwing_boards.txt");
  Texts boards{"000000010400000000020000000000050407008000300001090000300400200050100000000806000"};
  for (const std::string_view line : split_lines(fixture)) boards.emplace_back(split_words(line)[1]);
  for (const std::string& text : boards) {
    SudokuSearchBudget budget{kFewPositions};
    EXPECT_EQ(count_sudoku_solutions(parse_sudoku_grid(text).value(), budget), SudokuSolutions::Unique) << text;
  }
  SudokuBoard sparse = parse_sudoku_grid(boards[0]).value();
  // Index 7 holds the first clue, a 1. With so many solutions and so few positions, the count has
  // to stop as soon as it knows of a second one.
  sparse[7] = 0;
  SudokuSearchBudget budget{kFewPositions};
  EXPECT_EQ(count_sudoku_solutions(sparse, budget), SudokuSolutions::Several);
  SudokuBoard wrong = parse_sudoku_grid(boards[0]).value();
  wrong[0] = 5;  // Clashes with no clue, but the one solution has 6 here.
  // The search before this one has drawn on the same budget.
  budget = {kFewPositions};
  EXPECT_EQ(count_sudoku_solutions(wrong, budget), SudokuSolutions::None);
}

TEST(SudokuChatText, FindsTheCellThatAMessageNames) {
  // Row and column may come in either order, and the result is always row first. Of two rows the
  // later one counts. A number outside 1 to 9 gives no cell instead of the nearest one, and the
  // word has to be singular and apart from its number.
  const std::pair<const char*, const char*> cases[] = {
      {"spalte 7 zeile 3", "[3,7]"}, {"zeile +4 spalte 05", "[4,5]"}, {"zeile 2 und zeile 6, spalte 1", "[6,1]"},
      {"zeile 10 spalte 2", "null"}, {"zeile 0 spalte 2", "null"},    {"zeile3 spalte4", "null"},
      {"zeilen 3 spalten 4", "null"}};
  for (const auto& [message, cell] : cases) EXPECT_EQ(to_json(find_sudoku_cell_reference(message)), cell) << message;
}

}  // namespace
}  // namespace oxel::testing
