#pragma once

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "benchmark_suite/suite_report.h"
#include "chat_turn/merchants.h"
#include "chess_mentor/session.h"
#include "data_benchmark_engine/data_report.h"
#include "entropy/router_state.h"
#include "geo_engine/geo_state.h"
#include "habits/habit_state.h"
#include "halvo_bridge/connection_config.h"
#include "halvo_bridge/graph_cache.h"
#include "ifeval_guard/guard.h"
#include "llm_verbalizer/llm_area.h"
#include "llm_verbalizer/verbalizer_state.h"
#include "logic_benchmarks/reasoning_report.h"
#include "math_verifier/math_state.h"
#include "openai_gateway/manager_suite.h"
#include "policy/policy_area.h"
#include "puzzle_solver/lexicon.h"
#include "sudoku_mentor/session.h"
#include "support/guarded.h"
#include "ui_protocol/evidence.h"
#include "ui_protocol/sphere.h"

namespace oxel {

/// The areas that a turn reads and changes, in lock order.
struct TurnAreas {
  GuardedView<SphereSession> sphere_session;
  GuardedView<GraphCacheArea> graph_cache;
  GuardedView<PolicyArea> policy;
  GuardedView<ModelResidency> model_residency;
  GuardedView<OpenLoopsArea> open_loops;
  GuardedView<GoalsArea> north_star_goals;
  GuardedView<RelationshipCadenceEngine> relationship_cadence;
  GuardedView<ConnectionConfigArea> connection_config;
  GuardedView<LlmArea> llm;
  GuardedView<HouseholdMerchants> household_merchants;
  GuardedView<EvidenceAnchors> evidence_anchors;
  GuardedView<GeoEngineState> geo;
  GuardedView<EntropyRouterState> entropy_router;
  GuardedView<PuzzleLexiconState> puzzle_lexicon;
  GuardedView<SudokuMentorState> sudoku;
  GuardedView<MathDemoState> math;
  GuardedView<ChessMentorSession> chess;
  GuardedView<HabitState> habits;
  GuardedView<LastReasoningReport> reasoning_benchmark;
  GuardedView<LastDataReport> data_benchmark;
  GuardedView<BenchmarkSuiteArea> benchmark_suite;
  GuardedView<IfevalGuardState> ifeval_benchmark;
  GuardedView<VerbalizerState> verbalizer;
  GuardedView<ManagerSuiteState> manager_suite;
};

}  // namespace oxel
