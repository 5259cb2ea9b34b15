#pragma once

#include <cstdint>
#include <vector>

#include "halvo_bridge/node_map.h"
#include "support/text.h"

namespace oxel {

/// The `graph_cache` area: the facts that let a chat turn answer without the network.
struct GraphCacheArea {
  /// Accepted, but not visible before `commit_pending_batch`.
  std::vector<LocalGraphNode> pending_batch;
  /// The `kw_uuid`s of stale facts that were asked for. A record, not work: nothing runs in the background.
  Texts delta_refresh_queue;
  /// The vault saves `node_map.entries()`, and restores them with `node_map = GraphNodeMap(entries)`.
  GraphNodeMap node_map;
  std::uint64_t incremental_vacuum_runs = 0;
  std::uint64_t batch_commits_count = 0;
};

/// The area at start-up, with the two demonstration facts.
GraphCacheArea seed_graph_cache();

/// Moves the pending nodes into the map, where a later one replaces an earlier one, and says how many they were.
/// An empty batch does not count as a commit.
std::uint64_t commit_pending_batch(GraphCacheArea& cache);

/// Removes what `is_placeholder_synced_answer` names.
void purge_placeholder_answers(GraphNodeMap& node_map);

/// Without the pending batch.
inline std::uint64_t graph_cache_effective_bytes(const GraphCacheArea& cache) {
  return cache.node_map.effective_bytes();
}

}  // namespace oxel
