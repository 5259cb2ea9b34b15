#pragma once

#include <string_view>

#include "data_benchmark_engine/data_report.h"

namespace oxel {

/// The task that the prompt names by its phrases; a reformat when it names no other.
DataTaskKind detect_data_task(std::string_view prompt);

/// Solves that task and keeps the report in `last_report`. Never fails: a failure is a report that says so.
DataBenchmarkReport solve_data_prompt(LastDataReport& last_report, std::string_view prompt);

}  // namespace oxel
