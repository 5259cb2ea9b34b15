#pragma once

/// The result of the self-audit. Oxel's own figures are measured; those for other models are fixed reference values.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/describe.h"
#include "support/example_mark.h"

namespace oxel {

struct QualityPillar {
  std::string pillar_id;
  std::string title_de;
  std::string target_threshold_de;
  std::string measured_metric_de;
  double score_pct = 0;
  bool passed = false;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(QualityPillar, (),
                      (pillar_id, title_de, target_threshold_de, measured_metric_de, score_pct, passed))

struct CategoryScorecard {
  std::string category_id;
  std::string title_de;
  std::string source_reference;
  std::uint64_t total_cases = 0;
  std::uint64_t passed_cases = 0;
  double oxel_pass_rate_pct = 0;
  double standalone_8b_slm_baseline_pct = 0;
  double frontier_llm_baseline_pct = 0;
  std::uint64_t avg_latency_us = 0;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(CategoryScorecard, (),
                      (category_id, title_de, source_reference, total_cases, passed_cases, oxel_pass_rate_pct,
                       standalone_8b_slm_baseline_pct, frontier_llm_baseline_pct, avg_latency_us))

struct BaselineRow {
  std::string system_name;
  std::string architecture_type;
  double ifeval_and_anchor_pct = 0;
  double closed_world_trap_lock_pct = 0;
  double deductive_reasoning_pct = 0;
  double data_and_typos_pct = 0;
  double math_and_combinatorics_pct = 0;
  double overall_score_pct = 0;
  double typical_ttft_ms = 0;

  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(BaselineRow, (),
                      (system_name, architecture_type, ifeval_and_anchor_pct, closed_world_trap_lock_pct,
                       deductive_reasoning_pct, data_and_typos_pct, math_and_combinatorics_pct, overall_score_pct,
                       typical_ttft_ms))

struct SuiteCase {
  std::string case_id;
  std::string category_id;
  std::string title_de;
  bool passed = false;
  double standalone_8b_slm_pass_rate_pct = 0;
  std::uint64_t execution_latency_us = 0;
  /// For a failed case, what came out instead.
  std::string verification_proof_de;
};
BOOST_DESCRIBE_STRUCT(SuiteCase, (),
                      (case_id, category_id, title_de, passed, standalone_8b_slm_pass_rate_pct, execution_latency_us,
                       verification_proof_de))

struct BenchmarkSuiteReport {
  std::string suite_name;
  std::string suite_version;
  std::uint64_t total_cases = 0;
  std::uint64_t passed_cases = 0;
  double overall_pass_rate_pct = 0;
  double standalone_8b_slm_overall_pct = 0;
  double net_advantage_vs_8b_pct_points = 0;
  double total_execution_time_ms = 0;
  double avg_case_latency_ms = 0;
  double p95_case_latency_ms = 0;
  double fast_path_sub_5ms_rate_pct = 0;
  std::vector<QualityPillar> halvo_pillars;
  std::vector<CategoryScorecard> category_scorecards;
  /// A local model, a cloud model, and Oxel.
  std::vector<BaselineRow> baseline_comparison;
  std::vector<SuiteCase> cases;
  std::string promptfoo_yaml_config;
  std::string executive_summary_de;
  /// Names the figures of other systems, which are fixed reference values.
  ExampleMark example;

  /// The blank scorecard is an asset of this form that lacks what a run fills in.
  static constexpr bool kAllDefaulted = true;
};
BOOST_DESCRIBE_STRUCT(BenchmarkSuiteReport, (),
                      (suite_name, suite_version, total_cases, passed_cases, overall_pass_rate_pct,
                       standalone_8b_slm_overall_pct, net_advantage_vs_8b_pct_points, total_execution_time_ms,
                       avg_case_latency_ms, p95_case_latency_ms, fast_path_sub_5ms_rate_pct, halvo_pillars,
                       category_scorecards, baseline_comparison, cases, promptfoo_yaml_config, executive_summary_de,
                       example))

/// The first run belongs to start-up but would double its time, so it waits until its report is asked for.
struct BenchmarkSuiteArea {
  std::optional<BenchmarkSuiteReport> last_report;
  std::uint64_t run_count = 1;
};

}  // namespace oxel
