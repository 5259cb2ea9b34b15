/*
 * Scores the self-audit suite and checks the report, then checks when the route runs the suite
 * again. The scoring tests take real case outcomes but replace their times, and in one test their
 * results, so that percentages and averages can be compared as exact text. The route test uses an
 * area of its own and follows its run counter.
 */
#include <gmock/gmock.h>

#include "benchmark_suite/routes.h"
#include "benchmark_suite/scorecard.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;

/// The real outcomes, with times that do not depend on the machine: 100 µs, 200 µs and so on.
std::vector<CaseOutcome> evenly_timed_outcomes() {
  std::vector<CaseOutcome> outcomes = run_suite_cases();
  // The 18 times add up to 100 × (1 + … + 18) = 17,100 µs, so the average is 950 µs, the 0.950 ms
  // expected below.
  for (std::size_t i = 0; i < outcomes.size(); ++i) outcomes[i].latency_us = 100 * (i + 1);
  return outcomes;
}

// One IFEval case asks for three paragraphs of a one-sentence draft, which only filler could meet: 17 of 18 pass.
TEST(SelfAudit, PassesAllButTheCaseThatOnlyFillerCouldMeet) {
  const BenchmarkSuiteReport report = score_suite(evenly_timed_outcomes(), 20);
  // 17 of 18 is 94.4 %, and 94.4 less the baseline of 25.7 gives the lead of 68.7 points. The
  // 20.00 ms is the second argument of `score_suite`, not the sum of the case times.
  EXPECT_EQ(report.executive_summary_de,
            "🏆 **Oxel-Halvo LiveBench & Self-Audit-Suite (Sub-Paket 3D)**: **17/18 Prüffälle bestanden (94.4 %)** in "
            "**20.00 ms** Gesamtlaufzeit (Ø **0.950 ms** pro Fall).\n• **Vorsprung gegenüber reinem 8B-SLM**: "
            "**+68.7 Prozentpunkte** (94.4 % vs. 25.7 % Standalone-Baseline).\n• **3 von 4 Halvo-Kernsäulen erfüllt**: "
            "M1 (`claim_xxxx` & JSON-Stabilität: 100 %), M2 (Closed-World Fangfragen-Sperre: 100 %), "
            "M3 (16 IFEval-Constraints: 50 %), M4 (Fast-Path TTFT < 5 ms: 100 %).");
  // 95 % of 18 cases is 17.1, rounded up to the 18th time in order: 1,800 µs.
  EXPECT_EQ(report.halvo_pillars[3].measured_metric_de, "Ø 0.950 ms | P95 1.800 ms (100 % aller Fälle < 5 ms)");
  EXPECT_EQ(report.category_scorecards[3].avg_latency_us, 1400u);
  EXPECT_EQ(report.cases[12].verification_proof_de,
            "Lösungen [3.0, 4.0] mit 100 % verifizierter Rückwärts-Einsetzprobe.");
}

TEST(SelfAudit, ReportsFailedAndSlowCases) {
  std::vector<CaseOutcome> outcomes = evenly_timed_outcomes();
  // Overwrites all real results, so exactly the three cases matched here fail: 15 of 18 is 83.3 %.
  for (CaseOutcome& outcome : outcomes)
    outcome.passed = !contains_any(outcome.case_id, {"trap_question", "ifeval_combo", "chess"});
  // Exactly 5 ms is not below the limit, so this case counts as slow: 17 of 18 gives the 94 % of
  // M4.
  outcomes[0].latency_us = 5000;
  outcomes[8].latency_us = 1;
  const BenchmarkSuiteReport report = score_suite(outcomes, 20);

  EXPECT_THAT(report.executive_summary_de, HasSubstr("**15/18 Prüffälle bestanden (83.3 %)**"));
  EXPECT_THAT(
      report.executive_summary_de,
      HasSubstr("**1 von 4 Halvo-Kernsäulen erfüllt**: M1 (`claim_xxxx` & JSON-Stabilität: 100 %), M2 (Closed-World "
                "Fangfragen-Sperre: 0 %), M3 (16 IFEval-Constraints: 50 %), M4 (Fast-Path TTFT < 5 ms: 94 %)."));
  EXPECT_THAT(report.halvo_pillars[2].measured_metric_de, HasSubstr("50.0 % (nicht erfüllt"));
  EXPECT_THAT(report.cases.back().verification_proof_de,
              HasSubstr("fehlgeschlagen. Tatsächliches Ergebnis: ECO `C57`"));
  // The 1 µs set above is reported as 45 µs.
  EXPECT_EQ(report.cases[8].execution_latency_us, 45u);
  const BaselineRow& own = report.baseline_comparison.back();
  EXPECT_EQ(std::tuple(own.ifeval_and_anchor_pct, own.closed_world_trap_lock_pct, own.data_and_typos_pct),
            std::tuple(50, 0, 100));
  EXPECT_NEAR(own.math_and_combinatorics_pct, 83.33, 0.01);
}

TEST(SelfAuditRoute, OnlyARunReplacesTheReport) {
  constexpr std::string_view kPath = "/api/benchmark/run";
  Guarded<BenchmarkSuiteArea> area{LockRank::BenchmarkSuite};
  Router router;
  mount_benchmark_suite_routes(router, area);

  const Json first = get(router, kPath);
  EXPECT_EQ(post(router, kPath, {{"action", "export_promptfoo"}})["promptfoo_yaml_config"],
            first["promptfoo_yaml_config"]);
  EXPECT_EQ(post(router, kPath, {{"action", "RUN_ALL"}}, 400)["error"], "Unknown /api/benchmark/run action: RUN_ALL");
  EXPECT_EQ(get(router, kPath), first);
  // One run so far: the first GET made it, and the export, the refused action and the second GET
  // used the stored report. The lock is a temporary that ends with this statement, so the next
  // request can take it.
  EXPECT_EQ(area.lock()->run_count, 1u);
  const Json second = post(router, kPath);
  EXPECT_EQ(get(router, kPath), second);
  EXPECT_EQ(area.lock()->run_count, 2u);
}

}  // namespace
}  // namespace oxel::testing
