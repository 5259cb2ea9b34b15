#pragma once

/// What the mentor does for a learner. However hard the board, each action ends within a fraction of a second.

#include "sudoku_mentor/view.h"

namespace oxel {

/// Shows the board and the step that would come next, under the given action label.
SudokuMentorView sudoku_status_view(const SudokuMentorState& session, SudokuAction action);

/// Row and column count from 1 and are clamped to the board.
SudokuMentorView explain_sudoku_cell(const SudokuMentorState& session, std::uint64_t row, std::uint64_t col);

SudokuMentorView apply_next_sudoku_step(SudokuMentorState& session);

/// Applies steps until there is none.
SudokuMentorView solve_sudoku_all_steps(SudokuMentorState& session);

}  // namespace oxel
