#pragma once

/// The self-audit: eighteen cases with known answers through every deterministic engine. It sees none of the user's
/// own sessions.

#include "benchmark_suite/suite_report.h"

namespace oxel {

/// Replaces the area's report and counts the run. A case that fails is reported; the run itself cannot fail.
BenchmarkSuiteReport run_benchmark_suite(BenchmarkSuiteArea& area);

/// The report of the last run, which may be the first and still to be made.
const BenchmarkSuiteReport& last_suite_report(BenchmarkSuiteArea& area);

}  // namespace oxel
