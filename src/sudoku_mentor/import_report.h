#pragma once

#include <optional>

#include "sudoku_mentor/board.h"
#include "support/describe.h"
#include "support/example_mark.h"

namespace oxel {

struct SudokuCellOcrResult {
  std::uint64_t row_1based = 0;
  std::uint64_t col_1based = 0;
  std::uint8_t raw_ocr_digit = 0;
  std::uint8_t final_digit = 0;
  float confidence = 0;
  /// As the reading gave it, so not always a digit.
  std::optional<std::uint8_t> runner_up_digit;
  bool auto_healed = false;
  bool needs_user_review = false;
  /// Always absent; the notes are in the report.
  std::optional<std::string> healing_note_de;
};
BOOST_DESCRIBE_STRUCT(SudokuCellOcrResult, (),
                      (row_1based, col_1based, raw_ocr_digit, final_digit, confidence, runner_up_digit, auto_healed,
                       needs_user_review, healing_note_de))

/// How a photographed sudoku became a board.
struct SudokuImageImportReport {
  std::string source_label;
  std::string image_dimensions;
  bool grid_rectified = true;
  std::uint64_t recognized_digits_count = 0;
  float average_confidence_pct = 0;
  std::uint64_t auto_healed_count = 0;
  std::vector<std::string> auto_healed_notes_de;
  std::vector<SudokuPosition> low_confidence_cells_1based;
  std::vector<SudokuCellOcrResult> cell_ocr_results;
  /// Set for the built-in sample readings, which stand for no photo.
  ExampleMark example;
};
BOOST_DESCRIBE_STRUCT(SudokuImageImportReport, (),
                      (source_label, image_dimensions, grid_rectified, recognized_digits_count, average_confidence_pct,
                       auto_healed_count, auto_healed_notes_de, low_confidence_cells_1based, cell_ocr_results, example))

}  // namespace oxel
