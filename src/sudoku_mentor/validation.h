#pragma once

#include <optional>

#include "sudoku_mentor/board.h"
#include "support/describe.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(SudokuContradictionKind, DuplicateInRow, DuplicateInCol, DuplicateInBox, ZeroCandidatesDeadEnd)
constexpr auto json_spelling(SudokuContradictionKind) { return Spelling::ScreamingSnake; }

struct SudokuContradiction {
  SudokuContradictionKind kind;
  std::string unit_label_de;
  /// Absent for a dead end.
  std::optional<std::uint8_t> digit;
  /// The digit's first occurrence and its repetition, or the one dead cell.
  std::vector<SudokuPosition> cells_1based;
  std::string explanation_de;
};
BOOST_DESCRIBE_STRUCT(SudokuContradiction, (), (kind, unit_label_de, digit, cells_1based, explanation_de))

struct SudokuBoardValidation {
  /// No contradiction can be seen. Such a board may still have no solution.
  bool is_valid = false;
  bool is_complete = false;
  std::uint64_t filled_cells_count = 0;
  std::uint64_t empty_cells_count = 0;
  std::vector<SudokuContradiction> contradictions;
};
BOOST_DESCRIBE_STRUCT(SudokuBoardValidation, (),
                      (is_valid, is_complete, filled_cells_count, empty_cells_count, contradictions))

/// Lists the duplicates of rows, of columns and of boxes, and then the cells without a candidate. Two equal digits that
/// share a row and a box are reported for both.
SudokuBoardValidation validate_sudoku_board(const SudokuBoard& board);

}  // namespace oxel
