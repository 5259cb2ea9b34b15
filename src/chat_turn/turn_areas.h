#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/guarded.h"
#include "support/result.h"

namespace oxel {

// Only named here: a step includes the header of each area that it locks, so that it compiles against those alone.

struct BenchmarkSuiteArea;
struct ChessMentorSession;
struct ConnectionConfigArea;
struct DataBenchmarkReport;
struct EntropyRouterState;
struct EvidenceAnchorRecord;
struct GeoEngineState;
struct GoalsArea;
struct GraphCacheArea;
struct HabitState;
struct IfevalGuardState;
struct LlmArea;
struct ManagerSuiteState;
struct MathDemoState;
struct MerchantOffer;
struct ModelResidency;
struct OpenLoopsArea;
struct PolicyArea;
class PuzzleLexiconState;
struct ReasoningBenchmarkReport;
struct RelationshipCadenceEngine;
struct SphereSession;
struct SudokuMentorState;
struct VerbalizerState;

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
  GuardedView<std::vector<MerchantOffer>> household_merchants;
  GuardedView<std::map<std::string, EvidenceAnchorRecord, std::less<>>> evidence_anchors;
  GuardedView<GeoEngineState> geo;
  GuardedView<EntropyRouterState> entropy_router;
  GuardedView<PuzzleLexiconState> puzzle_lexicon;
  GuardedView<SudokuMentorState> sudoku;
  GuardedView<MathDemoState> math;
  GuardedView<ChessMentorSession> chess;
  GuardedView<HabitState> habits;
  GuardedView<std::optional<ReasoningBenchmarkReport>> reasoning_benchmark;
  GuardedView<std::optional<DataBenchmarkReport>> data_benchmark;
  GuardedView<BenchmarkSuiteArea> benchmark_suite;
  GuardedView<IfevalGuardState> ifeval_benchmark;
  GuardedView<VerbalizerState> verbalizer;
  GuardedView<ManagerSuiteState> manager_suite;
  /// Writes the personal context to disk, taking the locks it needs; a turn calls it before it says that it has
  /// remembered something. Without it nothing outlasts the process.
  std::function<Result<void>()> keep_personal_context;
};

}  // namespace oxel
