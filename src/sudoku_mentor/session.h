#pragma once

#include <optional>
#include <span>

#include "sudoku_mentor/import_report.h"
#include "sudoku_mentor/solving_step.h"

namespace oxel {

/// The one sudoku that the routes and the chat work on. It is not saved.
struct SudokuMentorState {
  SudokuBoard board{};
  /// The board as it was loaded.
  SudokuBoard given_grid{};
  /// The steps applied since then, oldest first.
  std::vector<SudokuSolvingStep> history;
  std::optional<SudokuImageImportReport> image_import_report;

  static SudokuMentorState starting_from(const SudokuBoard& board) { return {.board = board, .given_grid = board}; }
  std::uint64_t next_step_index() const { return history.size() + 1; }
};

struct SudokuPreset {
  std::string preset_id;
  std::string title_de;
  std::string difficulty_badge;
  std::string description_de;
  std::string board_81;
};
BOOST_DESCRIBE_STRUCT(SudokuPreset, (), (preset_id, title_de, difficulty_badge, description_de, board_81))

std::span<const SudokuPreset> sudoku_presets();

/// On the first preset.
SudokuMentorState default_sudoku_session();

/// Both start the session afresh, or fail and leave it as it is.
Result<void> load_sudoku_preset(SudokuMentorState& session, std::string_view preset_id);
Result<void> load_sudoku_board_text(SudokuMentorState& session, std::string_view text);

/// Row and column count from 1, and the digit 0 empties the cell. Writes whatever the rules say, and nothing when a
/// number is out of range.
void set_sudoku_cell(SudokuMentorState& session, std::uint64_t row, std::uint64_t col, std::uint64_t digit);

}  // namespace oxel
