/*
 * Defines the record of everything the process remembers and the functions that pass parts of it
 * on. Each area sits in a `Guarded` with its own rank, and its initial value comes from the
 * initialiser beside it. Code outside gets at the areas through views, so the record has to live
 * as long as the routes and turns that use them.
 */
#pragma once

#include <memory>

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "benchmark_suite/suite_report.h"
#include "chat_turn/merchants.h"
#include "chat_turn/turn_areas.h"
#include "chess_mentor/session.h"
#include "code_intelligence_engine/overview.h"
#include "data_benchmark_engine/data_report.h"
#include "edition_updater/active_edition.h"
#include "entropy/router_state.h"
#include "geo_engine/geo_state.h"
#include "geo_engine/pack_store.h"
#include "habits/habit_state.h"
#include "halvo_bridge/connection_config.h"
#include "halvo_bridge/graph_cache.h"
#include "ifeval_guard/guard.h"
#include "legal/legal_area.h"
#include "llm_verbalizer/llm_area.h"
#include "llm_verbalizer/verbalizer_state.h"
#include "logic_benchmarks/reasoning_report.h"
#include "math_verifier/math_state.h"
#include "openai_gateway/manager_suite.h"
#include "os_integration/keystore.h"
#include "pimo_math_arena/arena_core/arena_state.h"
#include "policy/policy_area.h"
#include "puzzle_solver/lexicon.h"
#include "sudoku_mentor/session.h"
#include "support/guarded.h"
#include "ui_protocol/evidence.h"
#include "ui_protocol/sphere.h"
#include "ui_protocol/surface.h"
#include "vault/vault.h"

namespace oxel {

/// The states of the demonstrators, which share one lock. Each feature is handed a view of its own member.
struct Demos {
  // Because the lock is shared, work on one demonstrator holds up the others: while a chess reply
  // is computed under it, a sudoku request waits.
  SudokuMentorState sudoku = default_sudoku_session();
  MathDemoState math = build_default_math_state();
  PuzzleLexiconState puzzle_lexicon = build_puzzle_lexicon();
  ChessMentorSession chess = build_default_chess_session();
  /// Empty until the arena's first request.
  std::optional<PimoArenaState> arena;
};

/// Everything the process remembers: one area for each feature, each behind its own lock, listed in lock order.
/// No feature sees this record; `build_router` hands each the areas it needs.
struct AppState {
  // Areas given only a rank start from their type's defaults; the others are seeded here. A new
  // area belongs at the place of its rank, as the order of this list is the order in which locks
  // are taken.
  Guarded<SphereSession> sphere_session{LockRank::SphereSession};
  Guarded<GraphCacheArea> graph_cache{LockRank::GraphCache, seed_graph_cache()};
  Guarded<PolicyArea> policy{LockRank::Policy, seed_policy()};
  Guarded<ModelResidency> model_residency{LockRank::ModelResidency};
  Guarded<OpenLoopsArea> open_loops{LockRank::OpenLoops, seed_open_loops()};
  Guarded<GoalsArea> north_star_goals{LockRank::NorthStarGoals, seed_north_star_goals()};
  Guarded<RelationshipCadenceEngine> relationship_cadence{LockRank::RelationshipCadence, seed_relationship_cadence()};
  Guarded<ConnectionConfigArea> connection_config{LockRank::ConnectionConfig, connection_config_from_env()};
  Guarded<LlmArea> llm{LockRank::Llm};
  Guarded<KeystoreHandle> keystore{LockRank::Keystore, load_keystore()};
  Guarded<UiSurfaceView> ui_surface{LockRank::UiSurface, seed_ui_surface()};
  // Holds the type's default until `build_app_state` applies the universal edition.
  Guarded<ActiveEdition> edition{LockRank::Edition};
  Guarded<HouseholdMerchants> household_merchants{LockRank::HouseholdMerchants, seed_household_merchants()};
  Guarded<EvidenceAnchors> evidence_anchors{LockRank::EvidenceAnchors, seed_evidence_anchors()};
  Guarded<GeoEngineState> geo{LockRank::Geo, build_geo_state()};
  Guarded<EntropyRouterState> entropy_router{LockRank::EntropyRouter};

  // Needs no seed of its own, since the initialisers in `Demos` build the sessions.
  Guarded<Demos> demos{LockRank::Demos};
  Guarded<HabitState> habits{LockRank::Habits};
  Guarded<LastReasoningReport> reasoning_benchmark{LockRank::ReasoningBenchmark};
  Guarded<LastDataReport> data_benchmark{LockRank::DataBenchmark};
  Guarded<BenchmarkSuiteArea> benchmark_suite{LockRank::BenchmarkSuite};
  Guarded<IfevalGuardState> ifeval_benchmark{LockRank::IfevalBenchmark};
  Guarded<VerbalizerState> verbalizer{LockRank::Verbalizer};
  // Members are initialised in the order of declaration, so `keystore` must stay above this line:
  // its loaded value is read here. The lock on it is held just for this initialiser.
  Guarded<ManagerSuiteState> manager_suite{LockRank::ManagerSuite, seed_manager_suite(*keystore.lock())};
  Guarded<LegalArea> legal{LockRank::Legal};
  Guarded<CodeIntelArea> code_intel{LockRank::CodeIntel};
};

/// Seeds every area. Runs once, before any other thread exists.
std::shared_ptr<AppState> build_app_state();

// Both functions return views into `state`, not copies of the areas, so the result must not be
// used after `state` is gone.
VaultAreas vault_areas(AppState& state);
TurnAreas turn_areas(AppState& state);

}  // namespace oxel
