/*
 * Collects the digits that a cell's row, column and box already hold, along with the cells that
 * hold them, and derives what the cell may still take. The board is only read.
 */
#include "sudoku_mentor/inspection.h"

namespace oxel {

using namespace sudoku;

SudokuCellInspection inspect_sudoku_cell(const SudokuBoard& board, std::size_t row, std::size_t col) {
  const Cell target = cell_at(row, col);
  SudokuCellInspection inspection{.target_row_1based = row + 1, .target_col_1based = col + 1};
  // The mask merges equal digits, so one that stands twice in a unit is returned once, while
  // `detailed_blockers` gets an entry for each of the two cells.
  const auto collect_blockers = [&](UnitKind kind) {
    const Unit unit = unit_of(target, kind);
    const std::string label = unit.label();
    CandidateMask blocked = 0;
    for (const Cell peer : unit.cells()) {
      if (peer == target || board[peer] == 0) continue;
      blocked |= bit_of(board[peer]);
      inspection.detailed_blockers.push_back({board[peer], label, row_of(peer) + 1, col_of(peer) + 1});
    }
    return candidate_digits_from_mask(blocked);
  };
  inspection.row_blockers = collect_blockers(UnitKind::Row);
  inspection.col_blockers = collect_blockers(UnitKind::Column);
  inspection.box_blockers = collect_blockers(UnitKind::Box);
  inspection.remaining_candidates =
      candidate_digits_from_mask(board[target] != 0 ? bit_of(board[target]) : PlacedDigits(board).allowed_in(target));
  return inspection;
}

}  // namespace oxel
