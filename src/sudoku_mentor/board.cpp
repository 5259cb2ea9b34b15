/*
 * Converts between grid text, boards, candidate masks and the cells of a unit. Candidates are
 * worked out by `PlacedDigits`, which takes in the filled cells of a board one by one and then
 * answers for any cell from its row, column and box. None of these functions checks a board for
 * duplicates.
 */
#include "sudoku_mentor/board.h"

#include "sudoku_mentor/texts.h"

namespace oxel {

using namespace sudoku;

Result<SudokuBoard> parse_sudoku_grid(std::string_view text) {
  SudokuBoard board{};
  std::size_t count = 0;
  for (const char character : text) {
    const bool is_digit = is_ascii_digit(character);
    if (!is_digit && !std::string_view(".*?_").contains(character)) continue;
    // Cells beyond the 81st are counted but not stored, so nothing is written past the board and
    // the error can tell the full count. Placeholders need no store, as the board starts out
    // zeroed.
    if (is_digit && count < kCellCount) board[count] = static_cast<std::uint8_t>(character - '0');
    ++count;
  }
  if (count != kCellCount) return fail(kTexts.fill_named("wrong_cell_count", {{"count", count}}));
  return board;
}

std::string sudoku_board_text(const SudokuBoard& board) { return fmt::format("{}", fmt::join(board, "")); }

CandidateMasks compute_candidate_masks(const SudokuBoard& board) {
  const PlacedDigits placed(board);
  CandidateMasks masks{};
  for (Cell cell = 0; cell < kCellCount; ++cell)
    if (board[cell] == 0) masks[cell] = placed.allowed_in(cell);
  return masks;
}

SudokuDigits candidate_digits_from_mask(CandidateMask mask) {
  SudokuDigits digits;
  for (std::uint8_t digit = 1; digit <= 9; ++digit)
    if (mask & bit_of(digit)) digits.push_back(digit);
  return digits;
}

std::string candidate_mask_pattern(CandidateMask mask) {
  std::string pattern;
  // A mask of 0x212 has bits 1, 4 and 9 set and gives "1··4····9". The dot takes more than one
  // byte in UTF-8, so the length in bytes varies.
  for (std::uint8_t digit = 1; digit <= 9; ++digit) append_utf8(pattern, mask & bit_of(digit) ? U'0' + digit : U'·');
  return pattern;
}

SudokuDigits digits_without(SudokuDigits digits, std::uint8_t digit) {
  std::erase(digits, digit);
  return digits;
}

namespace sudoku {

std::array<Cell, 9> Unit::cells() const {
  std::array<Cell, 9> cells{};
  for (std::size_t n = 0; n < cells.size(); ++n) {
    // For a box, `index` gives the top left corner and `n` the step inside: box 5 starts at row 3,
    // column 6, so its `n` = 4 is row 4, column 7.
    cells[n] = kind == UnitKind::Row      ? cell_at(index, n)
               : kind == UnitKind::Column ? cell_at(n, index)
                                          : cell_at(index / 3 * 3 + n / 3, index % 3 * 3 + n % 3);
  }
  return cells;
}

std::string Unit::label() const {
  if (kind == UnitKind::Box) return fmt::format("3×3-Block ({}, {})", index / 3 + 1, index % 3 + 1);
  return fmt::format("{} {}", kind == UnitKind::Row ? "Zeile" : "Spalte", index + 1);
}

Unit unit_of(Cell cell, UnitKind kind) {
  return {kind, kind == UnitKind::Row ? row_of(cell) : kind == UnitKind::Column ? col_of(cell) : box_of(cell)};
}

PlacedDigits::PlacedDigits(const SudokuBoard& board) {
  for (Cell cell = 0; cell < kCellCount; ++cell)
    if (board[cell] != 0) place(cell, board[cell]);
}

}  // namespace sudoku
}  // namespace oxel
