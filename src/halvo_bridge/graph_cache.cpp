/*
 * Fills the fact cache at start-up, moves waiting nodes into it and clears out placeholder
 * answers.
 */
#include "halvo_bridge/graph_cache.h"

#include "support/assets.h"

namespace oxel {

GraphCacheArea seed_graph_cache() {
  GraphCacheArea cache;
  for (LocalGraphNode& node : read_asset<std::vector<LocalGraphNode>>("halvo_bridge/seed_nodes.json"))
    cache.node_map.put(std::move(node));
  return cache;
}

std::uint64_t commit_pending_batch(GraphCacheArea& cache) {
  std::vector<LocalGraphNode> batch = std::exchange(cache.pending_batch, {});
  for (LocalGraphNode& node : batch) cache.node_map.put(std::move(node));
  // The nodes are moved from, but the vector keeps its size, so it still gives the count.
  if (!batch.empty()) ++cache.batch_commits_count;
  return batch.size();
}

void purge_placeholder_answers(GraphNodeMap& node_map) {
  // Loops over a copy, since `erase` also removes the key from the placeholder set.
  for (const std::string& key : GraphNodeMap::Keys(node_map.placeholder_keys())) node_map.erase(key);
}

}  // namespace oxel
