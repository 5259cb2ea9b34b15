#include "sudoku_mentor/backtracking.h"

#include <bit>
#include <optional>

#include "sudoku_mentor/validation.h"

namespace oxel {
namespace {

using namespace sudoku;
using enum SudokuSearchOutcome;

/// Looked up, because baseline x86-64 has no instruction for it.
constexpr auto kCandidateCounts = [] {
  std::array<std::uint8_t, kAllDigits + 1> counts{};
  for (unsigned mask = 0; mask < counts.size(); ++mask) counts[mask] = static_cast<std::uint8_t>(std::popcount(mask));
  return counts;
}();

/// Nothing on a full board.
std::optional<Cell> most_constrained_cell(const SudokuBoard& board, const PlacedDigits& placed) {
  std::optional<Cell> best;
  int fewest = 10;
#pragma GCC unroll 81  // Makes each cell's row, column and box a constant.
  for (Cell cell = 0; cell < kCellCount; ++cell) {
    if (board[cell] != 0) continue;
    const int count = kCandidateCounts[placed.allowed_in(cell)];
    if (count <= 1) return cell;
    if (count < fewest) {
      best = cell;
      fewest = count;
    }
  }
  return best;
}

SudokuSearchOutcome search(SudokuBoard& board, const PlacedDigits& placed, SudokuSearchBudget& budget) {
  if (budget.nodes == 0) return OutOfBudget;
  --budget.nodes;
  const std::optional<Cell> cell = most_constrained_cell(board, placed);
  if (!cell) return Solved;

  SudokuSearchOutcome outcome = Unsolvable;
  for (unsigned untried = placed.allowed_in(*cell); untried != 0 && outcome == Unsolvable; untried &= untried - 1) {
    board[*cell] = static_cast<std::uint8_t>(std::countr_zero(untried));
    PlacedDigits with_digit = placed;
    with_digit.place(*cell, board[*cell]);
    outcome = search(board, with_digit, budget);
  }
  if (outcome != Solved) board[*cell] = 0;
  return outcome;
}

/// Adds the solutions below this position to `found`, and stops at two.
bool count(SudokuBoard& board, const PlacedDigits& placed, SudokuSearchBudget& budget, int& found) {
  if (budget.nodes == 0) return false;
  --budget.nodes;
  const std::optional<Cell> cell = most_constrained_cell(board, placed);
  if (!cell) return ++found < 2;
  for (unsigned untried = placed.allowed_in(*cell); untried != 0; untried &= untried - 1) {
    board[*cell] = static_cast<std::uint8_t>(std::countr_zero(untried));
    PlacedDigits with_digit = placed;
    with_digit.place(*cell, board[*cell]);
    if (!count(board, with_digit, budget, found)) {
      board[*cell] = 0;
      return false;
    }
  }
  board[*cell] = 0;
  return true;
}

}  // namespace

SudokuSolutions count_sudoku_solutions(const SudokuBoard& board, SudokuSearchBudget& budget) {
  if (!validate_sudoku_board(board).is_valid) return SudokuSolutions::None;
  SudokuBoard work = board;
  int found = 0;
  const bool finished = count(work, PlacedDigits(work), budget, found);
  if (found >= 2) return SudokuSolutions::Several;
  if (!finished) return SudokuSolutions::Unknown;
  return found == 1 ? SudokuSolutions::Unique : SudokuSolutions::None;
}

SudokuSearchOutcome solve_sudoku_backtracking(SudokuBoard& board, SudokuSearchBudget& budget) {
  return search(board, PlacedDigits(board), budget);
}

bool is_sudoku_solvable(SudokuBoard& board, SudokuSearchBudget& budget) {
  return validate_sudoku_board(board).is_valid && solve_sudoku_backtracking(board, budget) == Solved;
}

}  // namespace oxel
