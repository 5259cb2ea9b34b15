#pragma once

#include "logic_benchmarks/reasoning_report.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/benchmark/reasoning.
void mount_reasoning_routes(Router& router, GuardedView<LastReasoningReport> last_report);

}  // namespace oxel
