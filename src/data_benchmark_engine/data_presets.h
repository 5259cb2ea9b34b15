#pragma once

/// One built-in prompt for each task, and the suite that checks their answers.

#include <string>
#include <string_view>

#include "data_benchmark_engine/data_report.h"
#include "support/golden_suite.h"

namespace oxel {

inline constexpr std::string_view kDefaultDataPreset = "livebench_table_reformat_md_to_jsonl";

struct DataGoldenCase {
  /// The id of its preset.
  std::string case_id;
  std::string title_de;
  DataTaskKind task_kind = DataTaskKind::TableReformat;
  bool passed = false;
  /// What the answer has to contain.
  std::string expected_indicator;
  std::string actual_answer;

  static constexpr std::array kDefaulted{"task_kind", "passed", "actual_answer"};
};
BOOST_DESCRIBE_STRUCT(DataGoldenCase, (), (case_id, title_de, task_kind, passed, expected_indicator, actual_answer))

/// A text that is no preset's id is itself the prompt.
DataBenchmarkReport run_data_preset(LastDataReport& last_report, std::string_view preset_id);

GoldenSuiteReport<DataGoldenCase> run_data_golden_suite(LastDataReport& last_report);

}  // namespace oxel
