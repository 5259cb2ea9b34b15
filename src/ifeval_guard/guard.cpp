/*
 * Passes a draft through three text stages, each working on the text the one before it returned:
 * closed world, claim anchors, constraint repair. Constraints and facts that the caller leaves out
 * are first read from the prompt. The stage reports are then gathered into one report, from which
 * the summary and the running totals in the state are derived. The summary has to be filled in
 * before the run is recorded, because the state keeps a copy of the report.
 */
#include "ifeval_guard/guard.h"

#include "ifeval_guard/texts.h"

namespace oxel {
namespace {

bool asks_for_json(const IfevalConstraintSpec& constraint) {
  return std::holds_alternative<ifeval::JsonFormat>(constraint);
}

// Counts constraints with a recorded rewrite, whether or not they hold in the final text, so this
// can differ from the number that passed.
std::uint64_t count_repairs(const IfevalGuardReport& report) {
  return std::ranges::count_if(report.constraint_audits, [](const IfevalConstraintAudit& audit) {
    return audit.repair_action_taken.has_value();
  });
}

// Reads the finished fields of the report, so the audits and both stage reports must already be in
// place.
std::string summary_of(const IfevalGuardReport& report) {
  const ClaimAnchorReport& anchors = report.claim_anchor_report;
  return ifeval::kTexts.fill_named(
      "summary",
      {{"mode", report.preset_or_mode},
       {"constraints", report.detected_constraints_count},
       {"passed", std::ranges::count_if(report.constraint_audits, &IfevalConstraintAudit::passed_after_repair)},
       {"repairs", count_repairs(report)},
       {"stability", fixed_number(anchors.stability_score_pct, 0)},
       {"required", debug_list(anchors.required_claim_anchors)},
       {"reinjected", debug_list(anchors.missing_anchors_reinjected)},
       {"stripped", debug_list(anchors.hallucinated_anchors_stripped)},
       {"trap", report.closed_world_report.trap_question_triggered},
       {"leaks", debug_list(report.closed_world_report.ungrounded_draft_tokens_detected)}});
}

// Adds to the totals and replaces the previous `last_report`, so the state holds one full report
// however many runs it has counted.
void record_run(IfevalGuardState& state, const IfevalGuardReport& report) {
  ++state.total_inspections;
  state.total_ifeval_repairs += count_repairs(report);
  if (report.closed_world_report.trap_question_triggered) ++state.total_trap_questions_blocked;
  state.total_claim_anchors_restored += report.claim_anchor_report.missing_anchors_reinjected.size();
  state.last_report = report;
}

}  // namespace

IfevalGuardReport run_ifeval_guard(IfevalGuardState& state, std::string_view preset_or_mode, std::string_view prompt,
                                   std::string_view draft, std::optional<IfevalConstraints> constraints,
                                   std::optional<PayloadFacts> facts) {
  // Only an absent list starts the detection; an empty one is kept and leaves nothing to repair.
  if (!constraints) constraints = detect_ifeval_constraints(prompt);
  if (!facts || facts->empty()) facts = extract_payload_facts(prompt);
  // The first two stages are told about a JSON request up front, although the JSON constraint
  // itself is only repaired in the third.
  const bool json_schema_requested = std::ranges::any_of(*constraints, asks_for_json);

  GroundedAnswer grounded = enforce_closed_world(prompt, draft, *facts, json_schema_requested);
  AnchoredAnswer anchored = stabilize_claim_anchors(prompt, grounded.text, json_schema_requested);
  RepairedDraft repaired = repair_draft_under_constraints(anchored.text, *constraints);
  // Worked out here because the audits are moved into the report below. It is true for an empty
  // list.
  const bool all_passed = std::ranges::all_of(repaired.audits, &IfevalConstraintAudit::passed_after_repair);

  IfevalGuardReport report{.preset_or_mode = std::string(preset_or_mode),
                           .original_prompt = std::string(prompt),
                           .raw_draft_input = std::string(draft),
                           .final_verified_output = std::move(repaired.text),
                           .detected_constraints_count = constraints->size(),
                           .constraint_audits = std::move(repaired.audits),
                           .all_ifeval_constraints_passed = all_passed,
                           .claim_anchor_report = std::move(anchored.report),
                           .closed_world_report = std::move(grounded.report)};
  report.summary_markdown_de = summary_of(report);
  record_run(state, report);
  return report;
}

}  // namespace oxel
