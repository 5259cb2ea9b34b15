/*
 * Times one pass over the suite's cases, has the outcomes scored, and keeps the report in the area
 * for later readers.
 */
#include "benchmark_suite/suite_runner.h"

#include "benchmark_suite/scorecard.h"
#include "support/clock.h"

namespace oxel {
namespace {

BenchmarkSuiteReport audit() {
  const Stopwatch stopwatch;
  const std::vector<CaseOutcome> outcomes = run_suite_cases();
  return score_suite(outcomes, static_cast<double>(stopwatch.elapsed_us()) / 1000);
}

}  // namespace

BenchmarkSuiteReport run_benchmark_suite(BenchmarkSuiteArea& area) {
  ++area.run_count;
  return area.last_report.emplace(audit());
}

const BenchmarkSuiteReport& last_suite_report(BenchmarkSuiteArea& area) {
  // Leaves run_count alone, because its initial 1 already stands for this first run.
  if (!area.last_report) area.last_report = audit();
  return *area.last_report;
}

}  // namespace oxel
