#pragma once

#include "code_intelligence_engine/overview.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET /api/code and /api/code/overview, POST /api/code/audit and /api/code/stacktrace
void mount_code_routes(Router& router, GuardedView<CodeIntelArea> code_intel);

}  // namespace oxel
