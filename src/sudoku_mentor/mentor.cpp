/*
 * Runs the learner's actions on a session and answers each with a view of it. Status and
 * explanation only search for the next step, whereas applying writes the digit to the board and
 * the step to the history, then searches again on the changed board if more steps are wanted.
 */
#include "sudoku_mentor/mentor.h"

#include "support/clock.h"

namespace oxel {
namespace {

/// Takes one step, and further ones while the history holds at most `history_limit`.
SudokuMentorView apply_steps(SudokuMentorState& session, SudokuAction action, std::size_t history_limit) {
  const Stopwatch stopwatch;
  // Shared by all steps of the run, so that the searching does not grow with their number.
  SudokuStepBudget budget;
  std::optional<SudokuSolvingStep> last;
  while (auto step = find_next_sudoku_step(session.board, session.next_step_index(), budget)) {
    set_sudoku_cell(session, step->row_1based, step->col_1based, step->digit);
    // The next search takes its step index from the size of the history, so the step must be in it
    // by then.
    session.history.push_back(*step);
    last = std::move(step);
    // Tested after the push: with a limit of 0 the first step already ends the loop.
    if (session.history.size() > history_limit) break;
  }
  return build_sudoku_view(session, action, std::move(last), std::nullopt, stopwatch.elapsed_us());
}

// Clamps before it subtracts, so 0 becomes index 0 instead of wrapping round, and 12 becomes 8.
std::size_t clamped_index(std::uint64_t from_one) { return std::clamp<std::uint64_t>(from_one, 1, 9) - 1; }

}  // namespace

SudokuMentorView sudoku_status_view(const SudokuMentorState& session, SudokuAction action) {
  const Stopwatch stopwatch;
  auto step = find_next_sudoku_step(session.board, session.next_step_index());
  return build_sudoku_view(session, action, std::move(step), std::nullopt, stopwatch.elapsed_us());
}

SudokuMentorView explain_sudoku_cell(const SudokuMentorState& session, std::uint64_t row, std::uint64_t col) {
  const Stopwatch stopwatch;
  auto inspection = inspect_sudoku_cell(session.board, clamped_index(row), clamped_index(col));
  auto step = find_next_sudoku_step(session.board, session.next_step_index());
  return build_sudoku_view(session, SudokuAction::ExplainCell, std::move(step), std::move(inspection),
                           stopwatch.elapsed_us());
}

SudokuMentorView apply_next_sudoku_step(SudokuMentorState& session) {
  return apply_steps(session, SudokuAction::NextStep, 0);
}

SudokuMentorView solve_sudoku_all_steps(SudokuMentorState& session) {
  return apply_steps(session, SudokuAction::SolveAll, sudoku::kCellCount);
}

}  // namespace oxel
