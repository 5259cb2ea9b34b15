#pragma once

#include "entropy/router_state.h"
#include "halvo_bridge/graph_cache.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// Everything under /api/entropy/.
void mount_entropy_routes(Router& router, GuardedView<GraphCacheArea> graph_cache,
                          GuardedView<EntropyRouterState> entropy_router);

}  // namespace oxel
