#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "entropy/cluster.h"
#include "entropy/routing_report.h"
#include "halvo_bridge/raas_report.h"

namespace oxel {

/// The `entropy_router` area. None of it outlives the process.
struct EntropyRouterState {
  /// Of clusters with equal scores, the earlier one ranks higher.
  std::vector<CandidateGraphCluster> clusters = build_cluster_catalogue();
  std::optional<EntropyRoutingReport> last_route_report;
  std::optional<RaasHandoffReport> last_raas_report;
  double entropy_threshold_bits = 1.15;
  std::uint64_t total_routed_queries = 0;
  std::uint64_t total_zero_llm_fast_paths = 0;
  std::uint64_t total_disambiguations_triggered = 0;
  std::uint64_t total_raas_handoffs_offered = 0;
  std::uint64_t total_raas_claims_ingested = 0;
  std::uint64_t total_raas_contradictions_blocked = 0;
};
// What the state route shows: everything but the clusters.
BOOST_DESCRIBE_STRUCT(EntropyRouterState, (),
                      (last_route_report, last_raas_report, entropy_threshold_bits, total_routed_queries,
                       total_zero_llm_fast_paths, total_disambiguations_triggered, total_raas_handoffs_offered,
                       total_raas_claims_ingested, total_raas_contradictions_blocked))

}  // namespace oxel
