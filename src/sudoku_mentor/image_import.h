#pragma once

/// From the cell readings of a photographed sudoku to a board. Finding the grid in the picture and cutting it into
/// cells is the client's work.

#include "sudoku_mentor/glyph.h"
#include "sudoku_mentor/view.h"

namespace oxel {

/// A digit with its confidence, a glyph to classify, or both.
struct SudokuRawCellOcrInput {
  std::uint64_t row_1based = 0;
  std::uint64_t col_1based = 0;
  float confidence = 0;
  std::uint8_t primary_digit = 0;
  std::optional<std::uint8_t> runner_up_digit;
  std::optional<sudoku::Glyph> bitmap_rows_u16;

  static constexpr std::array kDefaulted{"confidence", "primary_digit"};
};
BOOST_DESCRIBE_STRUCT(SudokuRawCellOcrInput, (),
                      (row_1based, col_1based, confidence, primary_digit, runner_up_digit, bitmap_rows_u16))

/// Starts the session afresh on the board that was read. A doubtful digit that clashes with a reliable one gives way to
/// its runner-up, or to a blank when it has none. Readings outside the board are skipped; of two for one cell the later
/// counts.
SudokuMentorView import_sudoku_ocr_cells(SudokuMentorState& session, std::string source_label,
                                         std::string image_dimensions, std::span<const SudokuRawCellOcrInput> readings);

/// Imports the first preset with two misread cells, both of which are healed.
SudokuMentorView simulate_sudoku_camera_scan(SudokuMentorState& session);

}  // namespace oxel
