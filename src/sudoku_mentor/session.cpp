/*
 * Reads the presets and puts boards into a session. Loading replaces the whole session, so history
 * and import report go with the old board, whereas setting a cell changes the board alone.
 */
#include "sudoku_mentor/session.h"

#include "support/assets.h"

namespace oxel {

std::span<const SudokuPreset> sudoku_presets() {
  // Read on the first call and then kept, so the returned span stays valid.
  static const auto presets = read_asset<std::vector<SudokuPreset>>("sudoku_mentor/presets.json");
  return presets;
}

SudokuMentorState default_sudoku_session() {
  // Relies on at least one preset, and on the first one having a board that parses.
  return SudokuMentorState::starting_from(parse_sudoku_grid(sudoku_presets().front().board_81).value());
}

Result<void> load_sudoku_preset(SudokuMentorState& session, std::string_view preset_id) {
  for (const SudokuPreset& preset : sudoku_presets())
    if (preset.preset_id == preset_id) return load_sudoku_board_text(session, preset.board_81);
  return fail("Unbekanntes Sudoku-Preset '{}'", preset_id);
}

Result<void> load_sudoku_board_text(SudokuMentorState& session, std::string_view text) {
  OXEL_ASSIGN(const SudokuBoard board, parse_sudoku_grid(text));
  session = SudokuMentorState::starting_from(board);
  return {};
}

void set_sudoku_cell(SudokuMentorState& session, std::uint64_t row, std::uint64_t col, std::uint64_t digit) {
  if (row < 1 || row > 9 || col < 1 || col > 9 || digit > 9) return;
  session.board[sudoku::cell_at(row - 1, col - 1)] = static_cast<std::uint8_t>(digit);
}

}  // namespace oxel
