#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/clock.h"
#include "support/describe.h"

namespace oxel {

/// The result of built-in cases with known answers. `Case` is a record with a flag `passed`.
template <class Case>
struct GoldenSuiteReport {
  std::string suite_name;
  std::uint64_t total_cases = 0;
  std::uint64_t passed_cases = 0;
  double pass_rate_pct = 0;
  std::vector<Case> cases;
  /// What each case really took. Not written, so that equal runs give equal replies.
  std::vector<std::uint64_t> measured_us;

  BOOST_DESCRIBE_CLASS(GoldenSuiteReport, (), (suite_name, total_cases, passed_cases, pass_rate_pct, cases), (), ())
};

/// Calls `run` on each of `cases`, of which there must be some, to fill in its result.
template <class Case>
GoldenSuiteReport<Case> run_golden_cases(std::string suite_name, std::vector<Case> cases, const auto& run) {
  GoldenSuiteReport<Case> suite{.suite_name = std::move(suite_name), .total_cases = cases.size()};
  for (Case& golden : cases) {
    const Stopwatch stopwatch;
    run(golden);
    suite.measured_us.push_back(stopwatch.elapsed_us());
    if (golden.passed) ++suite.passed_cases;
  }
  suite.pass_rate_pct = static_cast<double>(suite.passed_cases) / static_cast<double>(suite.total_cases) * 100;
  suite.cases = std::move(cases);
  return suite;
}

}  // namespace oxel
