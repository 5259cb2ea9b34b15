/*
 * Holds the text catalogue of the sudoku code and builds the named values that fill its texts.
 * Callers start with the values of a cell and append what their own text needs.
 */
#pragma once

#include <fmt/ranges.h>

#include "sudoku_mentor/inspection.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel::sudoku {

inline constinit const TextCatalogue kTexts("sudoku_mentor/texts.txt");

/// "[1, 5, 9]"
inline std::string digit_list(const SudokuDigits& digits) { return fmt::format("[{}]", fmt::join(digits, ", ")); }

/// What a text may say about a cell: {row}, {col}, {box_row}, {box_col} and {digit}.
inline NamedValues values_of_cell(Cell cell, std::uint8_t digit) {
  // Everything counts from 1: row index 4 and column index 7 give row 5, column 8, box row 2 and
  // box column 3.
  return {{"row", row_of(cell) + 1},
          {"col", col_of(cell) + 1},
          {"box_row", row_of(cell) / 3 + 1},
          {"box_col", col_of(cell) / 3 + 1},
          {"digit", digit}};
}

inline void add_blockers(NamedValues& values, const SudokuCellInspection& inspection) {
  values.emplace_back("row_blockers", digit_list(inspection.row_blockers));
  values.emplace_back("col_blockers", digit_list(inspection.col_blockers));
  values.emplace_back("box_blockers", digit_list(inspection.box_blockers));
}

}  // namespace oxel::sudoku
