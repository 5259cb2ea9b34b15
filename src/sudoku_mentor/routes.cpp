#include "sudoku_mentor/routes.h"

#include "routing/list_member.h"
#include "sudoku_mentor/image_import.h"
#include "sudoku_mentor/mentor.h"

namespace oxel {
namespace {

Result<SudokuMentorView> import_image(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  OXEL_ASSIGN(const auto readings, read_list_member<SudokuRawCellOcrInput>(body, {"cells"}));
  if (readings.empty()) return simulate_sudoku_camera_scan(*sudoku.lock());
  return import_sudoku_ocr_cells(*sudoku.lock(),
                                 body["source_label"].text_or("Uploaded Sudoku Image (9x9 Grid Extract)"),
                                 body["image_dimensions"].text_or("144x144 (9x9 @ 16x16px)"), readings);
}

Result<SudokuMentorView> run_action(GuardedView<SudokuMentorState> sudoku, JsonView body) {
  const std::string action = body["action"].text_or("next_step");
  if (action == kSudokuImportImage) return import_image(sudoku, body);

  const auto session = sudoku.lock();
  if (action == "load_preset") {
    OXEL_TRY(load_sudoku_preset(*session, body["preset_id"].text_or("beginner_mentor")));
    return sudoku_status_view(*session, action);
  }
  if (action == "set_board") {
    OXEL_TRY(load_sudoku_board_text(*session, body.first_of("board_81", "board").text_or("")));
    return sudoku_status_view(*session, action);
  }
  if (is_one_of(action, {"set_cell", "explain_cell", "inspect_cell"})) {
    const std::uint64_t row = body["row"].count().value_or(1), col = body["col"].count().value_or(1);
    if (action == "set_cell") set_sudoku_cell(*session, row, col, body["digit"].count().value_or(0));
    return explain_sudoku_cell(*session, row, col);
  }
  if (action == "simulate_scan") return simulate_sudoku_camera_scan(*session);
  if (action == kSudokuSolveAll) return solve_sudoku_all_steps(*session);
  return apply_next_sudoku_step(*session);
}

}  // namespace

void mount_sudoku_routes(Router& router, GuardedView<SudokuMentorState> sudoku) {
  router.get("/api/demo/sudoku", [sudoku](const Request&) {
    const SudokuMentorView view = sudoku_status_view(*sudoku.lock(), "status");
    return json_reply(view);
  });
  router.post("/api/demo/sudoku",
              [sudoku](const Request& request) { return json_reply(run_action(sudoku, request.body())); });
}

}  // namespace oxel
