#include "chat_turn/steps.h"
#include "demonstrators/demonstrator_report.h"
#include "sudoku_mentor/chat_text.h"
#include "sudoku_mentor/image_import.h"
#include "sudoku_mentor/mentor.h"
#include "sudoku_mentor/session.h"

namespace oxel::steps {
namespace {

/// More digits and dots than this were meant as a board.
constexpr std::size_t kMostStrayCells = 40;
/// No sudoku with fewer digits has just one solution.
constexpr std::size_t kFewestGivens = 17;

/// Of several cues in one message the first counts.
constexpr std::pair<std::string_view, std::string_view> kPresetOfCue[] = {
    {"sudoku.contradiction", "contradiction_trap"},
    {"sudoku.hard", "hard_mrv_challenge"},
    {"sudoku.beginner", "beginner_mentor"},
};

bool may_stand_in_a_board(char character) {
  return is_ascii_digit(character) || std::string_view(". \t\r\n|-+").contains(character);
}

/// The digits and points of the whole message, which is how a bare board arrives; failing 81 of them, those of a
/// stretch that holds nothing else. "Mein Sudoku: 53..7…79. Was kommt in Zeile 1, Spalte 3?" closes its board with a
/// full stop and has numbers of its own.
std::string board_in(std::string_view message) {
  std::string whole = extract_sudoku_grid_from_text(message);
  if (whole.size() == sudoku::kCellCount) return whole;
  for (std::size_t start = 0, end = 0; start < message.size(); start = end + 1) {
    end = start;
    while (end < message.size() && may_stand_in_a_board(message[end])) ++end;
    const std::string_view stretch = message.substr(start, end - start);
    std::string grid = extract_sudoku_grid_from_text(stretch);
    if (grid.size() == sudoku::kCellCount + 1 && trim_end(stretch).ends_with('.')) grid.pop_back();
    if (grid.size() == sudoku::kCellCount) return grid;
  }
  return whole;
}

/// Other numbers all but never make 81 cells that keep the rules.
bool is_recognisable_board(std::string_view grid) {
  const Result<SudokuBoard> board = parse_sudoku_grid(grid);
  if (!board) return false;
  const SudokuBoardValidation validation = validate_sudoku_board(*board);
  return validation.is_valid && validation.filled_cells_count >= kFewestGivens;
}

bool is_about_sudoku(const Message& message, std::string_view grid) {
  return (message.mentions("sudoku.topic") && !message.mentions("pastimes.small_talk")) ||
         is_recognisable_board(grid) ||
         (message.mentions("sudoku.about_a_digit") && find_sudoku_cell_reference(message.lower()));
}

Result<void> load_requested_preset(SudokuMentorState& session, const Message& message) {
  for (const auto& [cue, preset] : kPresetOfCue)
    if (message.mentions(cue)) return load_sudoku_preset(session, preset);
  return {};
}

SudokuMentorView take_requested_action(SudokuMentorState& session, const Message& message) {
  if (message.mentions("sudoku.solve_all")) return solve_sudoku_all_steps(session);
  if (const auto cell = find_sudoku_cell_reference(message.lower()))
    return explain_sudoku_cell(session, (*cell)[0], (*cell)[1]);
  return apply_next_sudoku_step(session);
}

/// A result is verified when it holds on a board with exactly one solution and no digit of it was a mere choice.
bool is_verified(const SudokuMentorView& view) {
  const bool has_result = view.next_step || view.cell_inspection || view.validation.is_complete;
  const bool has_choice = (view.next_step && !is_proven_step(*view.next_step)) ||
                          (view.action_performed == SudokuAction::SolveAll &&
                           !std::ranges::all_of(view.applied_steps_history, is_proven_step));
  return view.validation.is_valid && has_result && view.solutions == SudokuSolutions::Unique && !has_choice;
}

void answer(Turn& turn, std::string engine, const SudokuMentorView& view, std::string summary) {
  turn.answer_from_demonstrator({.active_demonstrator = std::move(engine),
                                 .compute_latency_us = view.compute_latency_us,
                                 .summary_markdown_de = std::move(summary),
                                 .sudoku_report = view},
                                is_verified(view));
}

}  // namespace

void mentor_sudoku(Turn& turn) {
  if (turn.is_taken()) return;
  const Message& message = turn.message;
  const std::string grid = board_in(message.text());
  if (!is_about_sudoku(message, grid)) return;

  const auto session = turn.areas.sudoku.lock();
  const bool has_own_board = grid.size() > kMostStrayCells;
  if (!has_own_board && message.mentions("sudoku.camera")) {
    const SudokuMentorView view = simulate_sudoku_camera_scan(*session);
    return answer(turn, "SudokuMentorEngine (Sub-Paket 2A • Image-to-Sudoku OCR)", view,
                  view.controlled_verbalization_de);
  }
  const Result<void> loaded =
      has_own_board ? load_sudoku_board_text(*session, grid) : load_requested_preset(*session, message);
  // The board that was there before is not the one asked about; nothing of it is shown, let alone as verified.
  if (!loaded)
    return turn.answer_from_engine("SudokuMentorEngine (Sub-Paket 2A)",
                                   kTurnTexts.fill("sudoku.board_refused", loaded.error()));
  const SudokuMentorView view = take_requested_action(*session, message);
  answer(turn, "SudokuMentorEngine (Sub-Paket 2A)", view, view.controlled_verbalization_de);
}

}  // namespace oxel::steps
