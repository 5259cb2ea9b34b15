/*
 * Sweeps a graph cache once, dropping stale volatile nodes by a constant time.
 */
#include "policy/cache_maintenance.h"

#include "support/clock.h"

namespace oxel {

std::uint64_t vacuum_graph_cache(GraphCacheArea& cache) {
  ++cache.incremental_vacuum_runs;
  return cache.node_map.erase_if([](const LocalGraphNode& node) {
    // A node without an expiry stays; one that expires at exactly the fixed second goes.
    const bool has_expired = node.expires_at && *node.expires_at <= kFixedClockEpochSec;
    return has_expired && node.volatility == VolatilityClass::VolatileStream &&
           node.vault_slice != VaultSlice::PrivateVault;
  });
}

}  // namespace oxel
