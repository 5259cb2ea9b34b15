#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "halvo_bridge/cache_reports.h"
#include "halvo_bridge/connection_config.h"
#include "halvo_bridge/graph_cache.h"
#include "support/guarded.h"

namespace oxel {

inline constexpr std::uint64_t kOnDeviceBudgetBytes = std::uint64_t{2} << 30;

struct GraphCachePhase {
  /// After a sync, `matched_nodes` holds its one node, which may be no fact at all: see `is_local_fallback`.
  LocalCacheResolution resolution;
  /// Only after a cache miss.
  std::optional<HalvoSyncReport> sync_report;
  std::uint64_t effective_used_bytes = 0;
};

/// A chat turn's step of knowledge: answers `query` from fresh cached facts, else from stale ones, else asks the
/// gateway and caches what it says. A stale answer of the gateway is served once and then dropped, so that the next
/// asking syncs again.
///
/// Cannot fail. Takes the two locks itself, one at a time, and holds neither while the gateway is asked.
GraphCachePhase run_graph_cache_phase(GuardedView<GraphCacheArea> graph_cache,
                                      GuardedView<ConnectionConfigArea> connection_config, std::string_view query,
                                      std::uint64_t now_epoch_sec);

}  // namespace oxel
