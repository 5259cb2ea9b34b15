/*
 * Declares the one call that adds the habit endpoints to a router, given the three guarded areas
 * they use.
 */
#pragma once

#include "habits/habit_state.h"
#include "halvo_bridge/graph_cache.h"
#include "policy/policy_area.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

void mount_habit_routes(Router& router, GuardedView<GraphCacheArea> graph_cache, GuardedView<PolicyArea> policy,
                        GuardedView<HabitState> habits);

}  // namespace oxel
