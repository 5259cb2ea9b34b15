#pragma once

/// The sudoku board, its units and its candidates. Rows, columns and cells count from 0 here; whatever is shown to a
/// person counts from 1.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/result.h"

namespace oxel {

/// Row by row; 0 is an empty cell, and no cell holds more than 9.
using SudokuBoard = std::array<std::uint8_t, 81>;
using SudokuDigits = std::vector<std::uint8_t>;
/// Row and column, from 1.
using SudokuPosition = std::array<std::uint64_t, 2>;

/// Bit d is set while the digit d is allowed; a filled cell has none.
using CandidateMask = std::uint16_t;
using CandidateMasks = std::array<CandidateMask, 81>;

/// '1' to '9' are digits and "0.*?_" empty cells; everything else is skipped. Fails unless that makes 81 cells.
Result<SudokuBoard> parse_sudoku_grid(std::string_view text);
/// 81 characters, with '0' for an empty cell.
std::string sudoku_board_text(const SudokuBoard& board);

CandidateMasks compute_candidate_masks(const SudokuBoard& board);
/// Ascending.
SudokuDigits candidate_digits_from_mask(CandidateMask mask);
/// "1··4····9"
std::string candidate_mask_pattern(CandidateMask mask);
SudokuDigits digits_without(SudokuDigits digits, std::uint8_t digit);

namespace sudoku {

using Cell = std::uint8_t;
inline constexpr Cell kCellCount = 81;
inline constexpr CandidateMask kAllDigits = 0x3FE;

constexpr Cell cell_at(std::size_t row, std::size_t col) { return static_cast<Cell>(row * 9 + col); }
constexpr std::size_t row_of(Cell cell) { return cell / 9; }
constexpr std::size_t col_of(Cell cell) { return cell % 9; }
constexpr std::size_t box_of(Cell cell) { return row_of(cell) / 3 * 3 + col_of(cell) / 3; }
constexpr SudokuPosition position_of(Cell cell) { return {row_of(cell) + 1, col_of(cell) + 1}; }
constexpr CandidateMask bit_of(std::uint8_t digit) { return static_cast<CandidateMask>(1U << digit); }

enum class UnitKind { Row, Column, Box };
inline constexpr std::array kUnitKinds{UnitKind::Row, UnitKind::Column, UnitKind::Box};

/// Nine cells that must hold nine different digits.
struct Unit {
  UnitKind kind;
  std::size_t index;

  /// In reading order.
  std::array<Cell, 9> cells() const;
  /// "Zeile 4", "Spalte 7" or "3×3-Block (2, 3)"
  std::string label() const;
};

Unit unit_of(Cell cell, UnitKind kind);

/// The digits that stand in each row, column and box.
class PlacedDigits {
 public:
  explicit PlacedDigits(const SudokuBoard& board);

  CandidateMask allowed_in(Cell cell) const {
    return kAllDigits & ~(rows_[row_of(cell)] | cols_[col_of(cell)] | boxes_[box_of(cell)]);
  }

  void place(Cell cell, std::uint8_t digit) {
    rows_[row_of(cell)] |= bit_of(digit);
    cols_[col_of(cell)] |= bit_of(digit);
    boxes_[box_of(cell)] |= bit_of(digit);
  }

 private:
  std::array<CandidateMask, 9> rows_{}, cols_{}, boxes_{};
};

}  // namespace sudoku
}  // namespace oxel
