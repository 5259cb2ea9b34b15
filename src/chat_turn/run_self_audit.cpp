/*
 * For a self-audit task, runs the benchmark suite and turns its one report into the response's
 * report, the answer and the findings.
 */
#include "benchmark_suite/suite_report.h"
#include "benchmark_suite/suite_runner.h"
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"

namespace oxel::steps {

void run_self_audit(Turn& turn) {
  if (turn.posed_task != PosedTask::SelfAudit) return;
  const BenchmarkSuiteReport& report =
      turn.response.benchmark_suite_report.emplace(run_benchmark_suite(*turn.areas.benchmark_suite.lock()));
  // The rate is printed as a percentage to one decimal: 45 of 48 cases would read 93.8 %.
  turn.answer_from_engine("OxelHalvoBenchmarkRunner (Sub-Paket 3D)",
                          fill_template("{}/{} Prüffälle bestanden ({:.1} %)", report.passed_cases, report.total_cases,
                                        report.overall_pass_rate_pct));
  turn.findings.suite = {.cases = {report.passed_cases, report.total_cases},
                         .overall_pass_rate_pct = report.overall_pass_rate_pct,
                         .executive_summary_de = report.executive_summary_de};
  // Appends to the suite finding assigned just above, which therefore has to come first.
  for (const CategoryScorecard& scorecard : report.category_scorecards)
    turn.findings.suite->category_scorecards.push_back({scorecard.passed_cases, scorecard.total_cases});
}

}  // namespace oxel::steps
