/*
 * Builds the reply to one action of the mentor from a session and what the action found.
 * `build_sudoku_view` first fills in the board data and its validation, then the number of
 * solutions, and last the German text, which reads both. The text is picked by precedence:
 * contradictions come before everything else, then an inspected cell, a solved board, an import,
 * and finally the general progress. The helpers pass everything on by return value and leave the
 * session unchanged.
 */
#include "sudoku_mentor/view.h"

#include <ranges>

#include "sudoku_mentor/texts.h"

namespace oxel {
namespace {

using namespace sudoku;

// Limits only the lines quoted in the solution text; its step count still covers the whole
// history.
constexpr std::size_t kStepsInExcerpt = 4;

SudokuRows rows_of(const SudokuBoard& board) {
  SudokuRows rows{};
  for (Cell cell = 0; cell < kCellCount; ++cell) rows[row_of(cell)][col_of(cell)] = board[cell];
  return rows;
}

// Lists every cell in index order, the empty ones and the filled ones alike. The masks are
// computed once for the whole board and then read per cell.
std::vector<SudokuCellCandidates> candidates_of_cells(const SudokuMentorState& session) {
  const CandidateMasks masks = compute_candidate_masks(session.board);
  std::vector<SudokuCellCandidates> cells;
  cells.reserve(kCellCount);
  for (Cell cell = 0; cell < kCellCount; ++cell) {
    const std::uint8_t value = session.board[cell];
    // A value of 0 marks an empty cell, and only that one takes its digits from the computed mask;
    // a filled cell lists its own digit. The hex text shows the computed mask in both cases,
    // padded to three digits, so a mask of 5 reads "0x005".
    cells.push_back({.row_1based = row_of(cell) + 1,
                     .col_1based = col_of(cell) + 1,
                     .value = value,
                     .is_given = session.given_grid[cell] != 0,
                     .candidates = candidate_digits_from_mask(value != 0 ? bit_of(value) : masks[cell]),
                     .bitmask_hex = fmt::format("0x{:03X}", masks[cell])});
  }
  return cells;
}

NamedValues values_of_step(const SudokuSolvingStep& step) {
  return {{"index", step.step_index},
          {"row", step.row_1based},
          {"col", step.col_1based},
          {"digit", step.digit},
          {"strategy", step.strategy_label_de}};
}

std::string contradiction_summary(const SudokuMentorView& view) {
  Texts lines;
  for (const SudokuContradiction& found : view.validation.contradictions)
    lines.push_back("- ⚠️ " + found.explanation_de);
  return kTexts.fill_named("summary.contradiction",
                           {{"latency", view.compute_latency_us}, {"contradictions", join(lines, "\n")}});
}

// The inspection counts rows and columns from 1 and `cell_at` from 0, so row 1, column 1 is looked
// up as (0, 0). The filled and the empty text get the same set of values.
std::string inspection_summary(const SudokuBoard& board, const SudokuCellInspection& inspection) {
  const Cell cell = cell_at(inspection.target_row_1based - 1, inspection.target_col_1based - 1);
  NamedValues values = values_of_cell(cell, board[cell]);
  add_blockers(values, inspection);
  values.emplace_back("candidates", digit_list(inspection.remaining_candidates));
  return kTexts.fill_named(board[cell] != 0 ? "summary.filled_cell" : "summary.empty_cell", values);
}

// Without choices every step was proven, so no search is needed. Otherwise the search starts from
// the givens, because the solved board is full and could no longer show a second solution. A
// search that ends as `Unknown` gets the same text as a unique solution: only `Several` claims
// that there are more.
std::string_view solution_summary_key(const SudokuMentorState& session, std::size_t choices) {
  if (choices == 0) return "summary.solved_all";
  SudokuSearchBudget budget;
  return count_sudoku_solutions(session.given_grid, budget) == SudokuSolutions::Several
             ? "summary.solved_all_several"
             : "summary.solved_all_with_choices";
}

// The choices are the steps that `is_proven_step` rejects, counted over the whole history and not
// just the excerpt. With 50 steps of which 3 are unproven, the text reports 50 and 3 and quotes
// the first 4.
std::string solution_summary(const SudokuMentorState& session, const SudokuMentorView& view) {
  Texts excerpt;
  for (const SudokuSolvingStep& step : view.applied_steps_history | std::views::take(kStepsInExcerpt))
    excerpt.push_back(kTexts.fill_named("summary.excerpt_line", values_of_step(step)));
  const auto choices = std::ranges::count_if(view.applied_steps_history, std::not_fn(is_proven_step));
  return kTexts.fill_named(solution_summary_key(session, choices), {{"steps", view.applied_steps_history.size()},
                                                                    {"latency", view.compute_latency_us},
                                                                    {"choices", choices},
                                                                    {"excerpt", join(excerpt, "\n")}});
}

// Needs the session's import report; without one a fixed text is the whole answer.
std::string import_summary(const SudokuMentorView& view) {
  if (!view.image_import_report) return kTexts.text("summary.import_without_report");
  const SudokuImageImportReport& report = *view.image_import_report;
  Texts notes;
  for (const std::string& note : report.auto_healed_notes_de) notes.push_back("- 🛠️ " + note);
  if (notes.empty()) notes.push_back(kTexts.text("summary.nothing_healed"));
  // The hint words a proven first step differently from a mere choice, and has a text of its own
  // when there is no next step.
  const std::string hint = view.next_step ? kTexts.fill_named(is_proven_step(*view.next_step) ? "summary.first_step"
                                                                                              : "summary.first_choice",
                                                              values_of_step(*view.next_step))
                                          : kTexts.text("summary.no_first_step");
  return kTexts.fill_named("summary.import", {{"latency", view.compute_latency_us},
                                              {"source", report.source_label},
                                              {"dimensions", report.image_dimensions},
                                              {"digits", report.recognized_digits_count},
                                              {"confidence", report.average_confidence_pct},
                                              {"doubtful", report.low_confidence_cells_1based.size()},
                                              {"healed", report.auto_healed_count},
                                              {"notes", join(notes, "\n")},
                                              {"hint", hint}});
}

// A step takes precedence over completeness, so the step that fills the last cell is still
// explained instead of being replaced by the text for a complete board.
std::string progress_summary(const SudokuMentorView& view) {
  if (const auto& step = view.next_step)
    return kTexts.fill_named(
        "summary.step",
        {{"index", step->step_index}, {"latency", view.compute_latency_us}, {"explanation", step->explanation_de}});
  if (view.validation.is_complete) return kTexts.text("summary.complete");
  // "Valide" says that the board can be solved, which only the search can show.
  const std::string_view key = view.solutions == SudokuSolutions::None      ? "summary.unsolvable"
                               : view.solutions == SudokuSolutions::Unknown ? "summary.loaded_unsearched"
                                                                            : "summary.loaded";
  // `Several` and `Unique` share "summary.loaded"; `summary` adds the notice that tells them
  // apart.
  return kTexts.fill_named(
      key, {{"filled", view.validation.filled_cells_count}, {"empty", view.validation.empty_cells_count}});
}

// The order matters: an inspection wins over the action. A `SolveAll` that left cells empty has no
// solution to describe and falls through to the progress text.
std::string summary_of_valid_board(const SudokuMentorState& session, const SudokuMentorView& view) {
  if (view.cell_inspection) return inspection_summary(session.board, *view.cell_inspection);
  if (view.action_performed == SudokuAction::SolveAll && view.validation.is_complete)
    return solution_summary(session, view);
  if (view.action_performed == SudokuAction::ImportImage) return import_summary(view);
  return progress_summary(view);
}

// Contradictions return early, without a notice, although `solutions` is `None` for such a board.
std::string summary(const SudokuMentorState& session, const SudokuMentorView& view) {
  if (!view.validation.is_valid) return contradiction_summary(view);
  std::string text = summary_of_valid_board(session, view);
  // With neither a step nor an inspection, a valid board without a solution gets no further
  // notice. If a step is shown, the same result is added below it, since the explanation of a step
  // does not mention it.
  const bool says_it_already = !view.next_step && !view.cell_inspection && view.solutions == SudokuSolutions::None;
  // The key ends in the variant's name as declared, such as "notice.Several", so renaming a
  // variant means renaming its text as well.
  if (view.solutions != SudokuSolutions::Unique && !says_it_already)
    text.append("\n\n").append(kTexts.view(fmt::format("notice.{}", variant_name(view.solutions))));
  return text;
}

/// Complete boards are their own one solution.
SudokuSolutions solutions_of(const SudokuBoard& board, const SudokuBoardValidation& validation) {
  // A duplicate or a cell without candidates already rules out a solution, so the search is spent
  // only on valid boards with empty cells.
  if (!validation.is_valid) return SudokuSolutions::None;
  if (validation.is_complete) return SudokuSolutions::Unique;
  SudokuSearchBudget budget;
  return count_sudoku_solutions(board, budget);
}

}  // namespace

// Takes the step and the inspection over by value and moves them into the view, while the history
// and the import report are copied from the session.
SudokuMentorView build_sudoku_view(const SudokuMentorState& session, SudokuAction action,
                                   std::optional<SudokuSolvingStep> next_step,
                                   std::optional<SudokuCellInspection> inspection, std::uint64_t latency_us) {
  // A latency of 0 is raised to 1, the same lower bound that `Stopwatch::elapsed_us` keeps.
  SudokuMentorView view{.action_performed = action,
                        .board_grid = rows_of(session.board),
                        .initial_given_grid = rows_of(session.given_grid),
                        .board_81 = sudoku_board_text(session.board),
                        .validation = validate_sudoku_board(session.board),
                        .next_step = std::move(next_step),
                        .applied_steps_history = session.history,
                        .cell_inspection = std::move(inspection),
                        .cell_candidates = candidates_of_cells(session),
                        .image_import_report = session.image_import_report,
                        .compute_latency_us = std::max<std::uint64_t>(latency_us, 1),
                        .presets = sudoku_presets()};
  // Has to follow the validation and precede the summary: `solutions_of` reads the first, and the
  // summary would otherwise still see the default `Unknown`.
  view.solutions = solutions_of(session.board, view.validation);
  view.controlled_verbalization_de = summary(session, view);
  return view;
}

}  // namespace oxel
