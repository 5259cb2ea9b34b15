#pragma once

#include "halvo_bridge/graph_cache.h"
#include "policy/policy_area.h"
#include "routing/router.h"
#include "support/guarded.h"
#include "ui_protocol/sphere.h"

namespace oxel {

/// The profile, the action log, cache maintenance and the page guard.
void mount_policy_routes(Router& router, GuardedView<SphereSession> sphere_session,
                         GuardedView<GraphCacheArea> graph_cache, GuardedView<PolicyArea> policy);

}  // namespace oxel
