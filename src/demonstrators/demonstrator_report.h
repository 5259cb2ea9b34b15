#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "chess_mentor/mentor_report.h"
#include "math_verifier/math_report.h"
#include "puzzle_solver/puzzle_report.h"
#include "sudoku_mentor/view.h"
#include "support/json.h"

namespace oxel {

/// The part of a chat turn's reply that one of the four mentors fills. Exactly one of the four reports is present.
struct DemonstratorReport {
  std::string active_demonstrator;
  std::uint64_t compute_latency_us = 0;
  /// No language model had a part in the result, and the engine's own check of it ran and passed.
  bool zero_hallucination_verified = true;
  std::string summary_markdown_de;
  std::optional<SudokuMentorView> sudoku_report;
  std::optional<MathReport> math_report;
  std::optional<LexicalPuzzleReport> puzzle_report;
  std::optional<ChessMentorReport> chess_report;
};
BOOST_DESCRIBE_STRUCT(DemonstratorReport, (),
                      (active_demonstrator, compute_latency_us, zero_hallucination_verified, summary_markdown_de,
                       sudoku_report, math_report, puzzle_report, chess_report))

}  // namespace oxel
