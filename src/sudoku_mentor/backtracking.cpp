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

/// The 27 rows, columns and boxes, by their cells.
constexpr auto kUnitCells = [] {
  std::array<std::array<Cell, 9>, 27> units{};
  for (std::size_t index = 0; index < 9; ++index)
    for (std::size_t step = 0; step < 9; ++step) {
      units[index][step] = cell_at(index, step);
      units[9 + index][step] = cell_at(step, index);
      units[18 + index][step] = cell_at(index / 3 * 3 + step / 3, index % 3 * 3 + step % 3);
    }
  return units;
}();

void fill(SudokuBoard& board, PlacedDigits& placed, Cell cell, CandidateMask digit_bit) {
  board[cell] = static_cast<std::uint8_t>(std::countr_zero(digit_bit));
  placed.place(cell, board[cell]);
}

/// Fills every cell that allows one digit only, and every cell that is the only one of its unit to allow a digit,
/// until there is none. False when that leaves a cell without a digit or a digit without a cell: no solution.
bool fill_singles(SudokuBoard& board, PlacedDigits& placed) {
  for (bool filled_one = true; filled_one;) {
    filled_one = false;
    for (Cell cell = 0; cell < kCellCount; ++cell) {
      if (board[cell] != 0) continue;
      const CandidateMask allowed = placed.allowed_in(cell);
      if (allowed == 0) return false;
      if ((allowed & (allowed - 1)) == 0) fill(board, placed, cell, allowed), filled_one = true;
    }
    for (const std::array<Cell, 9>& unit : kUnitCells) {
      CandidateMask somewhere = 0, twice = 0, standing = 0;
      for (const Cell cell : unit) {
        if (board[cell] != 0) {
          standing |= bit_of(board[cell]);
          continue;
        }
        const CandidateMask allowed = placed.allowed_in(cell);
        twice |= somewhere & allowed;
        somewhere |= allowed;
      }
      if ((somewhere | standing) != kAllDigits) return false;
      const CandidateMask once = somewhere & ~twice;
      if (once == 0) continue;
      for (const Cell cell : unit) {
        if (board[cell] != 0) continue;
        const CandidateMask only_here = placed.allowed_in(cell) & once;
        if (only_here == 0) continue;
        if ((only_here & (only_here - 1)) != 0) return false;  // Two digits that have no other cell.
        fill(board, placed, cell, only_here);
        filled_one = true;
      }
    }
  }
  return true;
}

/// Adds the solutions below this position to `found`, and stops at two. The singles that a position forces are filled
/// before it branches, so a hard board takes dozens of positions rather than thousands.
bool count(SudokuBoard board, PlacedDigits placed, SudokuSearchBudget& budget, int& found) {
  if (budget.nodes == 0) return false;
  --budget.nodes;
  if (!fill_singles(board, placed)) return true;
  const std::optional<Cell> cell = most_constrained_cell(board, placed);
  if (!cell) return ++found < 2;
  for (unsigned untried = placed.allowed_in(*cell); untried != 0; untried &= untried - 1) {
    SudokuBoard with_digit = board;
    PlacedDigits placed_with_digit = placed;
    fill(with_digit, placed_with_digit, *cell, static_cast<CandidateMask>(untried & -untried));
    if (!count(with_digit, placed_with_digit, budget, found)) return false;
  }
  return true;
}

}  // namespace

SudokuSolutions count_sudoku_solutions(const SudokuBoard& board, SudokuSearchBudget& budget) {
  if (!validate_sudoku_board(board).is_valid) return SudokuSolutions::None;
  int found = 0;
  const bool finished = count(board, PlacedDigits(board), budget, found);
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
