#pragma once

#include "data_benchmark_engine/data_report.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/benchmark/data.
void mount_data_benchmark_routes(Router& router, GuardedView<LastDataReport> last_report);

}  // namespace oxel
