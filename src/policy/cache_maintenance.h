#pragma once

#include <cstdint>

#include "halvo_bridge/graph_cache.h"

namespace oxel {

/// Evicts the volatile facts that have expired by the fixed clock, except those of the private vault, and says how
/// many they were. Every call counts as a run.
std::uint64_t vacuum_graph_cache(GraphCacheArea& cache);

}  // namespace oxel
