/*
 * Turns the outcomes of a benchmark run into a full report. It starts from a copy of a blank
 * report, appends the cases, and derives category scores, totals, pillars, baselines and the
 * summary from them, in that order, since later steps read the results of earlier ones. Latencies
 * are raised to a floor when a case is added, so averages, percentile and fast-path rate rest on
 * the raised values.
 */
#include "benchmark_suite/scorecard.h"

#include <numeric>

#include "benchmark_suite/texts.h"

namespace oxel {
namespace {

using Outcomes = std::span<const CaseOutcome>;

/// The least latency that a case of each category reports.
constexpr std::uint64_t kLatencyFloorUs[] = {12, 25, 45, 15, 20};
constexpr double kFastPathMs = 5;
constexpr double kFastPathTargetPct = 95;
constexpr double kLeastTypicalMs = 0.05;

// Equal counts give exactly 100, as the quotient is then exactly 1; `score_pillars` relies on this
// when it compares with 100. A `whole` of zero gives no number.
double percent(std::size_t part, std::size_t whole) {
  return static_cast<double>(part) / static_cast<double>(whole) * 100;
}

// `counts` chooses the cases that form the whole, and the passed ones among them form the part: 3
// passed of 4 chosen give 75, however many others there are.
double pass_rate(Outcomes outcomes, const auto& counts) {
  return percent(std::ranges::count_if(outcomes, [&](const CaseOutcome& each) { return counts(each) && each.passed; }),
                 std::ranges::count_if(outcomes, counts));
}

// The category's enum value indexes both the scorecards and the latency floors, so the blank
// report must list its categories in enum order. In the first category 8 µs are reported as 12,
// while 30 stay 30. A failed case shows its actual result in place of the proof.
void add_case(BenchmarkSuiteReport& report, const CaseOutcome& outcome) {
  const auto category = std::to_underlying(outcome.category);
  report.cases.push_back({outcome.case_id, report.category_scorecards[category].category_id, outcome.title_de,
                          outcome.passed, outcome.standalone_pct,
                          std::max(outcome.latency_us, kLatencyFloorUs[category]),
                          outcome.passed ? outcome.proof_de : kSuiteTexts.fill("case_failed", outcome.actual_result)});
}

// Needs at least one case of its category, as the average divides by their number. The counts go
// up from what the blank report holds.
void score_category(CategoryScorecard& scorecard, std::span<const SuiteCase> cases) {
  std::uint64_t latency_us = 0;
  for (const SuiteCase& each : cases) {
    if (each.category_id != scorecard.category_id) continue;
    ++scorecard.total_cases;
    if (each.passed) ++scorecard.passed_cases;
    latency_us += each.execution_latency_us;
  }
  scorecard.oxel_pass_rate_pct = percent(scorecard.passed_cases, scorecard.total_cases);
  scorecard.avg_latency_us = latency_us / scorecard.total_cases;
}

// Needs at least one case. The standalone rate is a mean over cases, so a category with many cases
// weighs more than one with few.
void add_totals(BenchmarkSuiteReport& report) {
  const auto count = static_cast<double>(report.cases.size());
  std::vector<double> latencies_ms;
  double standalone_sum = 0;
  for (const SuiteCase& each : report.cases) {
    latencies_ms.push_back(static_cast<double>(each.execution_latency_us) / 1000);
    standalone_sum += each.standalone_8b_slm_pass_rate_pct;
  }
  // Both the percentile and the binary search below need ascending order.
  std::ranges::sort(latencies_ms);

  report.total_cases = report.cases.size();
  report.passed_cases = std::ranges::count_if(report.cases, &SuiteCase::passed);
  report.overall_pass_rate_pct = percent(report.passed_cases, report.total_cases);
  report.standalone_8b_slm_overall_pct = standalone_sum / count;
  report.net_advantage_vs_8b_pct_points = report.overall_pass_rate_pct - report.standalone_8b_slm_overall_pct;
  report.avg_case_latency_ms = std::accumulate(latencies_ms.begin(), latencies_ms.end(), 0.0) / count;
  // Rounds down to an index: 40 cases give 38, the second largest latency, and 20 give 19, the
  // largest.
  report.p95_case_latency_ms = latencies_ms[report.total_cases * 95 / 100];
  // Counts the latencies strictly below the limit: of 1, 4, 5 and 9 ms two count, which gives 50.
  report.fast_path_sub_5ms_rate_pct =
      percent(std::ranges::lower_bound(latencies_ms, kFastPathMs) - latencies_ms.begin(), report.total_cases);
}

// These values index `halvo_pillars`, so the blank report must list its pillars in this order.
enum Pillar { kAnchors, kClosedWorld, kInstructions, kFastPath };

// A guard case with neither ending counts as an instruction case, and so does a new one with
// another name.
Pillar pillar_of_guard_case(std::string_view case_id) {
  if (case_id.ends_with("halvo_claim_anchor_json")) return kAnchors;
  return case_id.ends_with("halvo_trap_question_lock") ? kClosedWorld : kInstructions;
}

// Runs after `add_totals`, whose fast-path rate is the fourth pillar's score. The first three
// pillars pass only when all their cases did; speed passes from 95 percent on.
void score_pillars(BenchmarkSuiteReport& report, Outcomes outcomes) {
  for (const Pillar which : {kAnchors, kClosedWorld, kInstructions}) {
    QualityPillar& pillar = report.halvo_pillars[which];
    pillar.score_pct = pass_rate(outcomes, [which](const CaseOutcome& each) {
      return each.category == SuiteCategory::Guard && pillar_of_guard_case(each.case_id) == which;
    });
    pillar.passed = pillar.score_pct == 100;
    pillar.measured_metric_de = kSuiteTexts.fill(pillar.passed ? pillar.pillar_id : "pillar_failed", pillar.score_pct);
  }
  QualityPillar& speed = report.halvo_pillars[kFastPath];
  speed.score_pct = report.fast_path_sub_5ms_rate_pct;
  speed.passed = speed.score_pct >= kFastPathTargetPct;
  speed.measured_metric_de =
      kSuiteTexts.fill(speed.pillar_id, report.avg_case_latency_ms, report.p95_case_latency_ms, speed.score_pct);
}

// Fills the first and the last row; rows between them keep the blank report's values.
void score_baselines(BenchmarkSuiteReport& report, Outcomes outcomes) {
  const auto rate_of = [outcomes](auto... categories) {
    // A case counts when it belongs to one of the given categories. Two categories are pooled, not
    // averaged: 9 of 10 and 1 of 2 give 10 of 12, about 83, not 70.
    return pass_rate(outcomes, [=](const CaseOutcome& each) { return ((each.category == categories) || ...); });
  };
  report.baseline_comparison.front().overall_score_pct = report.standalone_8b_slm_overall_pct;
  BaselineRow& own = report.baseline_comparison.back();
  own.ifeval_and_anchor_pct = rate_of(SuiteCategory::Guard);
  own.closed_world_trap_lock_pct = report.halvo_pillars[kClosedWorld].score_pct;
  own.deductive_reasoning_pct = rate_of(SuiteCategory::Reasoning);
  own.data_and_typos_pct = rate_of(SuiteCategory::Tables);
  own.math_and_combinatorics_pct = rate_of(SuiteCategory::Math, SuiteCategory::Boards);
  own.overall_score_pct = report.overall_pass_rate_pct;
  own.typical_ttft_ms = std::max(report.avg_case_latency_ms, kLeastTypicalMs);
}

// The summary says "Alle" when every pillar is met, and otherwise the number, such as "3 von".
std::string summarize(const BenchmarkSuiteReport& report) {
  const std::vector<QualityPillar>& pillars = report.halvo_pillars;
  const auto met = std::ranges::count_if(pillars, &QualityPillar::passed);
  return kSuiteTexts.fill(
      "summary", report.passed_cases, report.total_cases, report.overall_pass_rate_pct, report.total_execution_time_ms,
      report.avg_case_latency_ms, report.net_advantage_vs_8b_pct_points, report.overall_pass_rate_pct,
      report.standalone_8b_slm_overall_pct, met == std::ssize(pillars) ? "Alle" : fmt::format("{} von", met),
      pillars[kAnchors].score_pct, pillars[kClosedWorld].score_pct, pillars[kInstructions].score_pct,
      pillars[kFastPath].score_pct);
}

}  // namespace

BenchmarkSuiteReport score_suite(std::span<const CaseOutcome> outcomes, double total_time_ms) {
  // Read once and then copied for each run, so that the counts of one run don't add to those of
  // the next.
  static const auto blank = read_asset<BenchmarkSuiteReport>("benchmark_suite/blank_scorecard.json");
  BenchmarkSuiteReport report = blank;
  report.total_execution_time_ms = total_time_ms;
  for (const CaseOutcome& outcome : outcomes) add_case(report, outcome);
  for (CategoryScorecard& scorecard : report.category_scorecards) score_category(scorecard, report.cases);
  add_totals(report);
  score_pillars(report, outcomes);
  score_baselines(report, outcomes);
  report.promptfoo_yaml_config = promptfoo_config_text();
  report.executive_summary_de = summarize(report);
  return report;
}

std::string_view promptfoo_config_text() { return asset("benchmark_suite/promptfooconfig.yaml"); }

}  // namespace oxel
