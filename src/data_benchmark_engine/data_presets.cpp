/*
 * Runs the built-in prompts through the solver, singly or as a suite that takes each golden case's
 * id as the preset and looks for an expected fragment in the answer. Each run replaces
 * `last_report`.
 */
#include "data_benchmark_engine/data_presets.h"

#include "data_benchmark_engine/data_solver.h"
#include "support/assets.h"

namespace oxel {
namespace {

constinit const TextCatalogue kPresetPrompts("data_benchmark_engine/presets.txt");

}  // namespace

DataBenchmarkReport run_data_preset(LastDataReport& last_report, std::string_view preset_id) {
  return solve_data_prompt(last_report,
                           kPresetPrompts.contains(preset_id) ? kPresetPrompts.view(preset_id) : preset_id);
}

GoldenSuiteReport<DataGoldenCase> run_data_golden_suite(LastDataReport& last_report) {
  static const auto cases = read_asset<std::vector<DataGoldenCase>>("data_benchmark_engine/golden_cases.json");
  const auto run = [&](DataGoldenCase& golden) {
    DataBenchmarkReport report = run_data_preset(last_report, golden.case_id);
    golden.task_kind = report.task_kind;
    golden.actual_answer = std::move(report.livebench_final_answer);
    // An empty `expected_indicator` passes with every answer, as every string contains the empty
    // one.
    golden.passed = golden.actual_answer.contains(golden.expected_indicator);
  };
  return run_golden_cases("Oxel & Halvo LiveBench Sub-Paket 3C (Data Analysis & Surgical Typos)", cases, run);
}

}  // namespace oxel
