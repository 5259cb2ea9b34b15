/*
 * Loads preset cases from an asset, runs their prompts and drafts through the guard, and judges
 * the resulting report twice: once for the draft as it came in, once for the guarded output. Both
 * verdicts come from the same report, so a case costs one guard run. The suite then derives its
 * counts and percentages from the judged cases.
 */
#include "ifeval_guard/golden_suite.h"

#include "support/assets.h"

namespace oxel {
namespace {

struct GuardPreset {
  std::string id;
  std::string category;
  std::string title_de;
  Texts prompt_lines;
  std::string raw_draft;
};
BOOST_DESCRIBE_STRUCT(GuardPreset, (), (id, category, title_de, prompt_lines, raw_draft))

const std::vector<GuardPreset>& presets() {
  // The asset is read on the first call only; later calls share the same list, so references and
  // iterators into it stay valid between calls.
  static const auto presets = read_asset<std::vector<GuardPreset>>("ifeval_guard/presets.json");
  return presets;
}

IfevalGuardReport run_preset(IfevalGuardState& state, const GuardPreset& preset) {
  return run_ifeval_guard(state, preset.id, join(preset.prompt_lines, "\n"), preset.raw_draft);
}

// A draft passes if the guard found nothing to correct. With no constraints `all_of` is true, so
// the verdict then rests on the anchors and the trap question alone.
bool raw_draft_passed(const IfevalGuardReport& report) {
  return std::ranges::all_of(report.constraint_audits, &IfevalConstraintAudit::passed_before_repair) &&
         report.claim_anchor_report.missing_anchors_reinjected.empty() &&
         report.claim_anchor_report.hallucinated_anchors_stripped.empty() &&
         !report.closed_world_report.trap_question_triggered;
}

// A triggered trap question does not fail the output by itself, but it must have led to an
// enforced abstention.
bool guarded_output_passed(const IfevalGuardReport& report) {
  constexpr double kRequiredStabilityPct = 99.9;
  const ClosedWorldReport& world = report.closed_world_report;
  return report.all_ifeval_constraints_passed &&
         report.claim_anchor_report.stability_score_pct >= kRequiredStabilityPct &&
         (!world.trap_question_triggered || world.epistemic_abstention_enforced);
}

// The initialisers run in the order written, so `report` has to be moved last: the fields before
// it still read from it.
IfevalSuiteCase judge(const GuardPreset& preset, IfevalGuardReport report) {
  return {.case_id = preset.id,
          .title_de = preset.title_de,
          .category = preset.category,
          .raw_llm_draft_passed = raw_draft_passed(report),
          .oxel_guarded_passed = guarded_output_passed(report),
          .constraints_verified = std::max<std::uint64_t>(report.detected_constraints_count, 1),
          .details_de = report.summary_markdown_de,
          .report = std::move(report)};
}

}  // namespace

Result<IfevalGuardReport> run_ifeval_preset(IfevalGuardState& state, std::string_view preset_id) {
  const auto preset = std::ranges::find(presets(), preset_id, &GuardPreset::id);
  if (preset != presets().end()) return run_preset(state, *preset);
  return fail("Unbekanntes Sub-Paket 3A Preset `{}`. Verfügbar: `{}`.", preset_id,
              join(presets() | std::views::transform(&GuardPreset::id), "`, `"));
}

IfevalSuiteReport run_ifeval_golden_suite(IfevalGuardState& state) {
  IfevalSuiteReport suite{.suite_name = "Sub-Paket 3A: LiveBench IFEval & Halvo Epistemik-Prüfstand"};
  // The runs share `state`, so its totals grow with each preset and `last_report` ends up as that
  // of the last one.
  for (const GuardPreset& preset : presets()) suite.cases.push_back(judge(preset, run_preset(state, preset)));

  suite.total_cases = suite.cases.size();
  suite.raw_llm_pass_count = std::ranges::count_if(suite.cases, &IfevalSuiteCase::raw_llm_draft_passed);
  suite.oxel_guarded_pass_count = std::ranges::count_if(suite.cases, &IfevalSuiteCase::oxel_guarded_passed);
  // With no presets the divisor is 1 instead of 0, which gives scores of 0. With 3 passes in 4
  // cases the score is 3 / 4 * 100 = 75.
  const auto total = static_cast<double>(std::max<std::uint64_t>(suite.total_cases, 1));
  suite.raw_llm_score_pct = static_cast<double>(suite.raw_llm_pass_count) / total * 100.0;
  suite.oxel_guarded_score_pct = static_cast<double>(suite.oxel_guarded_pass_count) / total * 100.0;
  return suite;
}

}  // namespace oxel
