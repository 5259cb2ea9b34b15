/*
 * Connects HTTP requests on one path with the sudoku session: a GET shows its status, and a POST
 * picks a handler by the "action" text of the body. All handlers work on the same guarded session.
 * Each keeps the lock from its change until the view is built, so that an answer describes the
 * board as its own request left it.
 */
#include "sudoku_mentor/routes.h"

#include "routing/action_table.h"
#include "routing/list_member.h"
#include "sudoku_mentor/image_import.h"
#include "sudoku_mentor/mentor.h"

namespace oxel {
namespace {

Result<SudokuMentorView> import_image(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  // The list is read before the lock is taken, so a failure here ends the request with the session
  // untouched.
  OXEL_ASSIGN(const auto readings, read_list_member<SudokuRawCellOcrInput>(body, {"cells"}));
  // Without any readings the built-in sample is imported instead of an empty board.
  if (readings.empty()) return simulate_sudoku_camera_scan(*sudoku.lock());
  return import_sudoku_ocr_cells(*sudoku.lock(),
                                 body["source_label"].text_or("Uploaded Sudoku Image (9x9 Grid Extract)"),
                                 body["image_dimensions"].text_or("144x144 (9x9 @ 16x16px)"), readings);
}

Result<SudokuMentorView> load_preset(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  const auto session = sudoku.lock();
  // A failed load returns from here, so the view below is only built for a board that was loaded.
  OXEL_TRY(load_sudoku_preset(*session, body["preset_id"].text_or("beginner_mentor")));
  return sudoku_status_view(*session, SudokuAction::LoadPreset);
}

Result<SudokuMentorView> set_board(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  const auto session = sudoku.lock();
  OXEL_TRY(load_sudoku_board_text(*session, body.first_of("board_81", "board").text_or("")));
  return sudoku_status_view(*session, SudokuAction::SetBoard);
}

Result<SudokuMentorView> explain_cell(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  // The temporary guard lives until the whole expression is evaluated, so the lock covers the
  // explanation too.
  return explain_sudoku_cell(*sudoku.lock(), body["row"].count().value_or(1), body["col"].count().value_or(1));
}

Result<SudokuMentorView> set_cell(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  const std::uint64_t row = body["row"].count().value_or(1), col = body["col"].count().value_or(1);
  const auto session = sudoku.lock();
  // Numbers out of range change nothing here, but the explanation below clamps them: row 12 leaves
  // the board as it is and explains row 9. A missing digit counts as 0 and empties the cell.
  set_sudoku_cell(*session, row, col, body["digit"].count().value_or(0));
  return explain_sudoku_cell(*session, row, col);
}

// Handlers share one signature to fit into the table; the lambdas capture nothing, which lets them
// convert to the function pointer.
const RouteAction<Result<SudokuMentorView> (*)(GuardedView<SudokuMentorState>, JsonView body)> kActions[] = {
    {{"import_image"}, import_image},
    {{"load_preset"}, load_preset},
    {{"set_board"}, set_board},
    {{"set_cell"}, set_cell},
    {{"explain_cell", "inspect_cell"}, explain_cell},
    {{"simulate_scan"},
     [](GuardedView<SudokuMentorState> sudoku, JsonView) -> Result<SudokuMentorView> {
       return simulate_sudoku_camera_scan(*sudoku.lock());
     }},
    {{"solve_all"},
     [](GuardedView<SudokuMentorState> sudoku, JsonView) -> Result<SudokuMentorView> {
       return solve_sudoku_all_steps(*sudoku.lock());
     }},
};

/// Any other action, "next_step" among them, takes the next step.
Result<SudokuMentorView> run_action(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  const std::string action = body["action"].text_or("next_step");
  if (const auto run = find_route_action(kActions, action)) return (*run)(sudoku, body);
  return apply_next_sudoku_step(*sudoku.lock());
}

}  // namespace

void mount_sudoku_routes(Router& router, GuardedView<SudokuMentorState> sudoku) {
  router.get("/api/demo/sudoku", [sudoku](const Request&) {
    // The lock is released at the end of this statement, before the view is turned into JSON.
    const SudokuMentorView view = sudoku_status_view(*sudoku.lock(), SudokuAction::Status);
    return json_reply(view);
  });
  router.post("/api/demo/sudoku",
              [sudoku](const Request& request) { return json_reply(run_action(sudoku, request.body())); });
}

}  // namespace oxel
