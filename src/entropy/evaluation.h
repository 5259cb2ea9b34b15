#pragma once

#include <span>
#include <string_view>

#include "entropy/router_state.h"
#include "halvo_bridge/graph_node.h"

namespace oxel {

/// Decides how a question is answered, by the entropy of its possible readings: directly when one clearly wins, with
/// choice chips when several are about as likely, and with an offer to ask outside when nothing local bears on it.
///
/// `facts` stand in as readings when no cluster matches, so they must be real ones (see `is_local_fallback`). Either
/// flag only prevents the offer. Counts the decision and keeps the report as `last_route_report`.
EntropyRoutingReport evaluate_entropy_route(EntropyRouterState& state, std::string_view query,
                                            std::span<const LocalGraphNode> facts = {}, bool geo_result_present = false,
                                            bool merchant_status_present = false);

}  // namespace oxel
