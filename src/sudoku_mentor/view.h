#pragma once

#include "sudoku_mentor/backtracking.h"
#include "sudoku_mentor/session.h"
#include "sudoku_mentor/validation.h"

namespace oxel {

/// What the mentor did for a view. `SolveAll` and `ImportImage` have a summary of their own.
BOOST_DEFINE_ENUM_CLASS(SudokuAction, Status, LoadPreset, SetBoard, ExplainCell, NextStep, SolveAll, ImportImage)
constexpr auto json_spelling(SudokuAction) { return Spelling::Snake; }

struct SudokuCellCandidates {
  std::uint64_t row_1based = 0;
  std::uint64_t col_1based = 0;
  std::uint8_t value = 0;
  bool is_given = false;
  /// For a filled cell, its own digit.
  SudokuDigits candidates;
  std::string bitmask_hex;
};
BOOST_DESCRIBE_STRUCT(SudokuCellCandidates, (), (row_1based, col_1based, value, is_given, candidates, bitmask_hex))

using SudokuRows = std::array<std::array<std::uint8_t, 9>, 9>;

/// The reply to every action of the mentor.
struct SudokuMentorView {
  SudokuAction action_performed = SudokuAction::Status;
  SudokuRows board_grid{};
  SudokuRows initial_given_grid{};
  std::string board_81;
  SudokuBoardValidation validation;
  /// The step that the action applied last; for an action that applies none, the step that would come next.
  std::optional<SudokuSolvingStep> next_step;
  std::vector<SudokuSolvingStep> applied_steps_history;
  std::optional<SudokuCellInspection> cell_inspection;
  std::vector<SudokuCellCandidates> cell_candidates;
  std::optional<SudokuImageImportReport> image_import_report;
  std::uint64_t compute_latency_us = 1;
  /// The answer in German Markdown.
  std::string controlled_verbalization_de;
  std::span<const SudokuPreset> presets;
  /// How many ways there are to complete the board, as far as a bounded search can tell.
  SudokuSolutions solutions = SudokuSolutions::Unknown;
};
BOOST_DESCRIBE_STRUCT(SudokuMentorView, (),
                      (action_performed, board_grid, initial_given_grid, board_81, validation, next_step,
                       applied_steps_history, cell_inspection, cell_candidates, image_import_report, compute_latency_us,
                       controlled_verbalization_de, presets, solutions))

SudokuMentorView build_sudoku_view(const SudokuMentorState& session, SudokuAction action,
                                   std::optional<SudokuSolvingStep> next_step,
                                   std::optional<SudokuCellInspection> inspection, std::uint64_t latency_us);

}  // namespace oxel
