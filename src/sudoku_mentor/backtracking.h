#pragma once

#include "sudoku_mentor/board.h"
#include "support/describe.h"

namespace oxel {

/// How many more positions a search may visit. Hard puzzles take thousands; a sparse board without a solution can take
/// a hundred million.
struct SudokuSearchBudget {
  std::uint64_t nodes = 2'000'000;
};

enum class SudokuSearchOutcome { Solved, Unsolvable, OutOfBudget };

/// Fills a board that has no duplicates with its first solution: always at the first cell with the fewest candidates,
/// digits ascending. Unless it is solved, the board stays as it was.
SudokuSearchOutcome solve_sudoku_backtracking(SudokuBoard& board, SudokuSearchBudget& budget);

/// Takes any board, and leaves it solved when the answer is true.
bool is_sudoku_solvable(SudokuBoard& board, SudokuSearchBudget& budget);

BOOST_DEFINE_ENUM_CLASS(SudokuSolutions, None, Unique, Several, Unknown)

/// Whether a board without duplicates has no solution, one, or more than one; `Unknown` when the budget ran out first.
/// A board with duplicates has none.
SudokuSolutions count_sudoku_solutions(const SudokuBoard& board, SudokuSearchBudget& budget);

}  // namespace oxel
