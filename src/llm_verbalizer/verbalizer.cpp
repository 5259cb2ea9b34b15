/*
 * Audits a draft against text composed from the same payload and returns the repaired answer with
 * a record of each intervention. The composed text is built on every run, as it serves as the
 * answer without a draft, as the reference for the stream check and as the replacement when a
 * literal is lost. The steps then edit one string in the report in a fixed order: remove
 * questions, heal, add anchors, enforce instructions, judge. The governance decision must come
 * before composing, because it determines whether the text may ask a question.
 */
#include "llm_verbalizer/verbalizer.h"

#include "ifeval_guard/detection.h"
#include "llm_verbalizer/clause_composer.h"
#include "llm_verbalizer/open_loop_governance.h"
#include "llm_verbalizer/streaming_guard.h"
#include "llm_verbalizer/texts.h"
#include "support/clock.h"

namespace oxel {
namespace {

constexpr std::uint64_t kMinLatencyUs = 12;

bool takes_model_path(const VerbalizerJob& job) {
  // With a proof, a draft counts only if it came with the request. Without one, any draft that is
  // not blank counts, including the turn's existing reply.
  return job.payload.solver_proof ? job.draft_is_from_model : job.draft && !is_blank(*job.draft);
}

Texts spans_missing_from(std::string_view text, const Texts& spans) {
  Texts missing;
  for (const std::string& span : spans)
    if (!is_blank(span) && !text.contains(span)) missing.push_back(span);
  return missing;
}

void heal_lost_literals(VerbalizerReport& report, const std::string& composed) {
  VerbalizerAuditReport& audit = report.audit_report;
  audit.restored_untouchable_spans =
      spans_missing_from(report.final_verbalized_markdown, report.payload.untouchable_spans);
  if (audit.restored_untouchable_spans.empty()) return;
  // One lost literal replaces the whole answer, not just the damaged passage. This has to precede
  // restore_anchors, whose additions would otherwise be thrown away.
  report.final_verbalized_markdown = composed;
  audit.self_healing_fallback_triggered = true;
  // Reads the stream report, so guard_stream must have run before.
  audit.self_healing_reason = kVerbalizerTexts.fill(
      "self_healing_reason", report.model_id_audited, debug_list(audit.restored_untouchable_spans),
      audit.streaming_guard_report.early_deviation_blocked_in_first_third);
}

void restore_anchors(VerbalizerReport& report) {
  const std::vector<VerifiedClaim>& claims = report.payload.verified_claims;
  report.audit_report.missing_anchors_restored = append_missing_anchors(report.final_verbalized_markdown, claims);
  for (const VerifiedClaim& claim : claims)
    if (claim.needs_anchor()) report.audit_report.preserved_anchors.push_back(claim.claim_id);
}

/// "In JSON format", or a cell that reads like an instruction, must not cost a converted table its rows or commas.
bool damages_user_data(const VerbalizerPayload& payload, std::string_view repaired) {
  // Limited to the table domain. Elsewhere the guard's text is accepted even if it loses a
  // literal, and give_verdict then reports the loss.
  return payload.source_domain == VerbalizerSourceDomain::LosslessDataAndTypoKernel &&
         !spans_missing_from(repaired, payload.untouchable_spans).empty();
}

void enforce_instructions(VerbalizerReport& report, IfevalGuardState& guard_state) {
  const std::string& query = report.payload.user_query;
  IfevalConstraints constraints = detect_ifeval_constraints(query);
  PayloadFacts facts = extract_payload_facts(query);
  // When the question gives the guard nothing to do, its report stays empty and the constraints
  // keep their default of satisfied.
  if (constraints.empty() && facts.empty() && extract_claim_anchors(query).empty() &&
      !contains_any(to_lower(query), {"fangfrage", "closed-world"}))
    return;

  // The reference points into the report itself. Constraints and facts are moved from and must not
  // be read afterwards.
  const IfevalGuardReport& guard = report.ifeval_guard_report.emplace(
      run_ifeval_guard(guard_state, "auto_chat_and_openai_gateway_guard", query, report.final_verbalized_markdown,
                       std::move(constraints), std::move(facts)));
  VerbalizerAuditReport& audit = report.audit_report;
  if (damages_user_data(report.payload, guard.final_verified_output)) {
    // The earlier text is kept and the instruction counts as unmet, which also fails the overall
    // verdict. The guard's report remains available.
    audit.ifeval_constraints_satisfied = false;
    return;
  }
  report.final_verbalized_markdown = guard.final_verified_output;
  audit.hallucinated_anchors_stripped = guard.claim_anchor_report.hallucinated_anchors_stripped;
  audit.closed_world_abstention_enforced = guard.closed_world_report.epistemic_abstention_enforced;
  audit.ifeval_constraints_satisfied = guard.all_ifeval_constraints_passed;
}

void give_verdict(VerbalizerReport& report) {
  VerbalizerAuditReport& audit = report.audit_report;
  // Measured again on the final text, because the guard may have changed it after healing. Anchor
  // integrity is reported separately and does not affect passed_all_checks.
  audit.untouchable_spans_intact =
      spans_missing_from(report.final_verbalized_markdown, report.payload.untouchable_spans).empty();
  audit.passed_all_checks = audit.untouchable_spans_intact && audit.ifeval_constraints_satisfied;
  audit.anchor_integrity_100_pct = audit.hallucinated_anchors_stripped.empty();
}

}  // namespace

VerbalizerReport run_closed_world_verbalizer(VerbalizerState& state, VerbalizerJob job, IfevalGuardState& guard_state) {
  const Stopwatch stopwatch;
  // Must be evaluated before the payload is moved out of the job, since it looks at the proof
  // inside it.
  const bool from_model = takes_model_path(job);
  VerbalizerReport report{.payload = std::move(job.payload), .model_id_audited = job.model_id};
  const VerbalizerPayload& payload = report.payload;
  VerbalizerAuditReport& audit = report.audit_report;
  report.execution_path = from_model ? fmt::format("ClosedWorldSlmVerbalizer ({}) + Stream & PostGuard", job.model_id)
                                     : "DeterministicClauseComposer (<0.5ms)";
  report.tone_register_used = payload.persona_directive.tone_register;
  report.compiled_closed_world_system_prompt = compose_verbalizer_contract(payload);
  report.eliminated_duplicate_fallback_block = payload.solver_proof.has_value();

  audit.open_loop_governance = govern_open_loops(payload.persona_directive, state.turns_since_last_open_loop);
  const bool may_ask_check_in = audit.open_loop_governance.loops_injected_count > 0;
  const std::string composed = compose_clauses(payload, job.draft.value_or(""), may_ask_check_in);
  report.raw_draft_before_guard = from_model ? job.draft.value_or(composed) : composed;
  // Works on the draft before any repair and only yields a report; the final text does not use the
  // emitted chunks.
  audit.streaming_guard_report = guard_stream(report.raw_draft_before_guard, composed, payload.untouchable_spans);

  report.final_verbalized_markdown = report.raw_draft_before_guard;
  // Runs before healing, so a literal lost along with a removed question is noticed. The composed
  // text needs no such removal, as it was built with the same permission.
  remove_throttled_questions(report.final_verbalized_markdown, payload.persona_directive, may_ask_check_in);
  heal_lost_literals(report, composed);
  restore_anchors(report);
  enforce_instructions(report, guard_state);
  give_verdict(report);

  // Set before recording, so that the state receives the finished report.
  report.verbalization_latency_us = std::max(kMinLatencyUs, stopwatch.elapsed_us());
  record_verbalizer_run(state, report);
  return report;
}

}  // namespace oxel
