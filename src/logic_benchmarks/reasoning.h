#pragma once

/// The way into the reasoning solvers. Nothing here fails, and every run leaves its report in `last_report`.

#include <cstdint>
#include <string>
#include <string_view>

#include "logic_benchmarks/reasoning_report.h"
#include "support/golden_suite.h"

namespace oxel {

struct ReasoningGoldenCase {
  /// The id of its preset.
  std::string case_id;
  std::string title_de;
  std::string solver_type;
  std::string expected_answer;
  std::string actual_answer;
  bool passed = false;
  std::uint64_t execution_latency_us = 0;
  std::string summary_de;
  ReasoningBenchmarkReport report;

  static constexpr std::array kDefaulted{"actual_answer", "passed", "execution_latency_us", "summary_de", "report"};
};
BOOST_DESCRIBE_STRUCT(ReasoningGoldenCase, (),
                      (case_id, title_de, solver_type, expected_answer, actual_answer, passed, execution_latency_us,
                       summary_de, report))

/// Chooses by keywords: a zebra puzzle, a solid, or else a web of lies. The clues of a zebra puzzle are not read; the
/// report is that of a built-in one and says so.
ReasoningBenchmarkReport solve_reasoning_prompt(LastReasoningReport& last_report, std::string_view prompt);

/// An unknown id runs the web of lies.
ReasoningBenchmarkReport run_reasoning_preset(LastReasoningReport& last_report, std::string_view preset_id);

GoldenSuiteReport<ReasoningGoldenCase> run_reasoning_golden_suite(LastReasoningReport& last_report);

}  // namespace oxel
