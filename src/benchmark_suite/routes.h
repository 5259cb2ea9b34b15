#pragma once

#include "benchmark_suite/suite_report.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/benchmark/run.
void mount_benchmark_suite_routes(Router& router, GuardedView<BenchmarkSuiteArea> area);

}  // namespace oxel
