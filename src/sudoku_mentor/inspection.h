#pragma once

#include "sudoku_mentor/board.h"
#include "support/describe.h"

namespace oxel {

struct SudokuDetailedBlocker {
  std::uint8_t digit = 0;
  std::string source_unit;
  std::uint64_t blocker_row_1based = 0;
  std::uint64_t blocker_col_1based = 0;
};
BOOST_DESCRIBE_STRUCT(SudokuDetailedBlocker, (), (digit, source_unit, blocker_row_1based, blocker_col_1based))

/// Why a cell may hold only certain digits.
struct SudokuCellInspection {
  std::uint64_t target_row_1based = 0;
  std::uint64_t target_col_1based = 0;
  SudokuDigits row_blockers;
  SudokuDigits col_blockers;
  SudokuDigits box_blockers;
  /// The filled peers of the row, the column and the box; one that lies in two of them is listed twice.
  std::vector<SudokuDetailedBlocker> detailed_blockers;
  /// For a filled cell, its own digit.
  SudokuDigits remaining_candidates;
};
BOOST_DESCRIBE_STRUCT(SudokuCellInspection, (),
                      (target_row_1based, target_col_1based, row_blockers, col_blockers, box_blockers,
                       detailed_blockers, remaining_candidates))

/// `row` and `col` are 0 to 8.
SudokuCellInspection inspect_sudoku_cell(const SudokuBoard& board, std::size_t row, std::size_t col);

}  // namespace oxel
