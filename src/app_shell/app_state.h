#pragma once

#include <memory>

#include "halvo_bridge/connection_config.h"
#include "halvo_bridge/graph_cache.h"
#include "llm_verbalizer/llm_area.h"
#include "llm_verbalizer/verbalizer_state.h"
#include "support/guarded.h"
#include "ui_protocol/sphere.h"

namespace oxel {

/// The states of the demonstrators, which share one lock. Each feature is handed a view of its own member.
struct Demos {};

/// Everything the process remembers: one area for each feature, each behind its own lock, listed in lock order.
/// No feature sees this record; `build_router` hands each the areas it needs.
struct AppState {
  Guarded<SphereSession> sphere_session{LockRank::SphereSession};
  Guarded<GraphCacheArea> graph_cache{LockRank::GraphCache, seed_graph_cache()};
  Guarded<ConnectionConfigArea> connection_config{LockRank::ConnectionConfig, connection_config_from_env()};
  Guarded<ModelResidency> model_residency{LockRank::ModelResidency};
  Guarded<LlmArea> llm{LockRank::Llm};

  Guarded<Demos> demos{LockRank::Demos};
  Guarded<VerbalizerState> verbalizer{LockRank::Verbalizer};
};

/// Seeds every area. Runs once, before any other thread exists.
std::shared_ptr<AppState> build_app_state();

}  // namespace oxel
