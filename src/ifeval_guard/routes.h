#pragma once

#include "ifeval_guard/guard.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/benchmark/ifeval
void mount_ifeval_routes(Router& router, GuardedView<IfevalGuardState> guard);

}  // namespace oxel
