/*
 * Mounts one route that reads the advisor's state and two that change it; the areas must outlive
 * the router.
 */
#pragma once

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

void mount_advisor_routes(Router& router, GuardedView<OpenLoopsArea> open_loops, GuardedView<GoalsArea> goals,
                          GuardedView<RelationshipCadenceEngine> cadence);

}  // namespace oxel
