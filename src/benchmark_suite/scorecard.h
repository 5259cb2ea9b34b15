#pragma once

#include <span>
#include <string_view>

#include "benchmark_suite/suite_cases.h"
#include "benchmark_suite/suite_report.h"

namespace oxel {

/// Totals, pillars, scorecards and summary for `outcomes`, which must hold cases of every category and pillar.
BenchmarkSuiteReport score_suite(std::span<const CaseOutcome> outcomes, double total_time_ms);

/// Four prompts with assertions, for an outside evaluation tool to send to /v1/chat/completions. The key is a
/// placeholder.
std::string_view promptfoo_config_text();

}  // namespace oxel
