#pragma once

/// From what a chat turn has found to the verbalizer's payload. The records below hold the little that is needed of
/// the engines' reports, so that this library depends on no engine.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "halvo_bridge/graph_node.h"
#include "llm_verbalizer/payload.h"

namespace oxel {

struct CaseCount {
  std::uint64_t passed = 0;
  std::uint64_t total = 0;
};

struct SuiteFinding {
  CaseCount cases;
  double overall_pass_rate_pct = 0;
  /// In the suite's order: instruction following, reasoning, tables, and then those of the demonstrators.
  std::vector<CaseCount> category_scorecards;
  std::string executive_summary_de;
};

/// Of a reasoning report or a table task's report.
struct SolverFinding {
  std::string active_solver;
  std::string livebench_final_answer;
  std::string controlled_verbalization_de;
  /// False when the solver's own check did not confirm the answer: a puzzle read only in part or not at all, a
  /// contradiction, or a table that did not come back whole.
  bool verified = true;
};

struct DemonstratorFinding {
  /// Names the engine by containing "Sudoku", "Math" or "Puzzle"; anything else is chess.
  std::string active_demonstrator;
  std::string summary_markdown_de;
  /// False when the engine's report shows a failure.
  bool verified = false;
};

struct HabitFinding {
  std::string habit_id;
  std::string habit_title_de;
  std::string summary_markdown_de;
};

struct TurnFindings {
  std::string query;
  /// The answer as it stands before the verbalizer.
  std::string reply_text;
  /// The draft that came with the request.
  std::optional<std::string> draft_llm_output;

  // The first of these five that is present becomes the solver proof.
  std::optional<SuiteFinding> suite;
  std::optional<SolverFinding> reasoning;
  std::optional<SolverFinding> table_task;
  std::optional<DemonstratorFinding> demonstrator;
  std::optional<HabitFinding> habit;

  /// The variant name of the router's output mode.
  std::string entropy_output_mode;
  bool zero_llm_fast_path = false;
  std::vector<LocalGraphNode> matched_nodes;

  Sphere active_sphere = Sphere::InnerSelf;
  CadenceReport cadence;
  AdvisorIntervention advisor;
  EpisodicStatus episodic;
  std::optional<ToneRegister> forced_tone_override;
};

/// The payload together with the draft and model that `run_closed_world_verbalizer` is to audit.
VerbalizerJob build_turn_verbalizer_payload(const TurnFindings& turn);

}  // namespace oxel
