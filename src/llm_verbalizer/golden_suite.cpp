/*
 * Runs presets through the verbalizer and judges the results against fixed expectations. All runs
 * happen first; the checks then read their reports and the telemetry gathered in the shared state,
 * and each gives a verdict with a preview and figures for the note. The verdicts are finally
 * matched by position with the cases read from the JSON asset, so the order of both lists must
 * agree.
 */
#include "llm_verbalizer/golden_suite.h"

#include "llm_verbalizer/presets.h"
#include "support/assets.h"

namespace oxel {
namespace {

using Phrases = std::initializer_list<std::string_view>;

// What one check found, kept apart from the case's texts, which come from the asset.
struct Verdict {
  bool passed = false;
  std::string preview;
  /// Fill the placeholders of the case's note.
  std::vector<TemplateValue> figures;
};

// Passes only if the report's own audit passed, every required phrase occurs and the caller's
// extra condition holds. The preview is the full answer in either case, so a failed check shows
// what was said.
Verdict check_answer(const VerbalizerReport& report, Phrases required, bool further_condition = true) {
  const std::string& answer = report.final_verbalized_markdown;
  return {report.audit_report.passed_all_checks && contains_all(answer, required) && further_condition, answer};
}

// The right value alone is not enough: the fallback must have been triggered and the corrupted x =
// 5 must be gone from the answer.
Verdict check_self_healing(const VerbalizerReport& report) {
  return check_answer(
      report, {"x = 4"},
      report.audit_report.self_healing_fallback_triggered && !report.final_verbalized_markdown.contains("x = 5"));
}

Verdict check_stream(const StreamingGuardReport& stream) {
  // An empty chunk stands in when the stream produced none, because front() on an empty vector is
  // undefined.
  const StreamingChunk first = stream.chunks.empty() ? StreamingChunk() : stream.chunks.front();
  return {.passed = stream.streaming_guard_active && stream.early_deviation_blocked_in_first_third &&
                    stream.chunks_healed_in_flight_count > 0 && first.in_first_token_third &&
                    first.chunk_healed_in_flight && first.sse_event_frame.contains("event: oxel_verbalizer_chunk"),
          .preview = std::string(trim(first.sse_event_frame)),
          .figures = {stream.time_to_first_verified_chunk_us}};
}

// A missing key gives a default bucket instead of the exception that at() would throw, so the
// suite can finish and report a failed check.
VerbalizerAuditBucket bucket_or_empty(const std::map<std::string, VerbalizerAuditBucket>& buckets,
                                      const std::string& key) {
  return buckets.contains(key) ? buckets.at(key) : VerbalizerAuditBucket();
}

// The state may already hold counts from earlier turns, so the conditions ask for more than zero
// and not for exact numbers. The model and tone looked up here have to match those of the
// corrupted-draft run.
Verdict check_telemetry(const VerbalizerAuditStats& stats) {
  const VerbalizerAuditBucket model = bucket_or_empty(stats.by_model_id, "qwen2.5:3b");
  const VerbalizerAuditBucket tone = bucket_or_empty(stats.by_tone_register, "StrictBenchmarkLock");
  return {.passed = stats.total_interventions > 0 && model.self_healing_interventions > 0 &&
                    model.numeric_or_span_corruptions_healed > 0 && model.streaming_first_third_intercepts > 0 &&
                    tone.self_healing_interventions > 0,
          .preview = to_json(stats),
          .figures = {stats.total_turns_audited, stats.total_interventions,
                      stats.total_streaming_first_third_intercepts, model.intervention_rate_pct}};
}

// Of three open loops offered, one may enter the answer and two must be held back, so 1 + 2
// accounts for all 3. The text is checked as well: the chosen loop must appear and neither of the
// other two may.
Verdict check_open_loop_cap(const VerbalizerReport& report) {
  const OpenLoopGovernanceReport& loops = report.audit_report.open_loop_governance;
  const std::string& answer = report.final_verbalized_markdown;
  return {.passed = loops.max_allowed_per_response == 1 && loops.candidate_loops_offered == 3 &&
                    loops.loops_injected_count == 1 && loops.excess_loops_throttled_count == 2 &&
                    answer.contains("Jontes letzte Mathe-Arbeit") &&
                    !contains_any(answer, {"Hochbeet", "Steuerberater"}),
          .preview = answer,
          .figures = {loops.candidate_loops_offered, loops.loops_injected_count, loops.excess_loops_throttled_count}};
}

/// In the order of golden_cases.json.
std::vector<Verdict> run_checks(VerbalizerState& state) {
  // The runs have to precede the checks, since the telemetry check reads what they left in the
  // state. Two reports serve twice: healed for self-healing and streaming, companion for its
  // wording and the cap on open loops.
  const auto crisp = run_verbalizer_preset(state, kHouseholdPreset, ToneRegister::ExecutiveCrisp);
  const auto mentor = run_verbalizer_preset(state, kQuadraticPreset, ToneRegister::SocraticMentor);
  const auto companion = run_verbalizer_preset(state, kHouseholdPreset, ToneRegister::EmpatheticCompanion);
  const auto healed = run_verbalizer_preset(state, kCorruptedDraftPreset, ToneRegister::StrictBenchmarkLock);
  return {check_answer(crisp, {"Direkt-Ergebnis", "claim_pv_8810"}, crisp.eliminated_duplicate_fallback_block),
          check_answer(mentor, {"Mentor-Rückfrage", "x_1 = 3, x_2 = 4"}),
          check_answer(companion, {"Übrigens:", "4.2 kW"}),
          check_self_healing(healed),
          check_stream(healed.audit_report.streaming_guard_report),
          check_telemetry(state.self_healing_telemetry),
          check_open_loop_cap(companion)};
}

}  // namespace

VerbalizerGoldenSuiteReport run_verbalizer_golden_suite(VerbalizerState& state) {
  std::vector<Verdict> verdicts = run_checks(state);
  std::size_t next = 0;
  return run_golden_cases(
      "Sub-Paket 4A & 4A+: Deterministischer Verbalizer-Layer, Streaming-Guard & Telemetrie Golden-Suite",
      read_asset<std::vector<VerbalizerGoldenCase>>("llm_verbalizer/golden_cases.json"),
      [&](VerbalizerGoldenCase& golden) {
        // Pairs case and verdict by position. A case added to the asset without a check makes at()
        // throw instead of reading past the end.
        Verdict& verdict = verdicts.at(next++);
        golden.passed = verdict.passed;
        golden.verification_note_de = fill_positional(golden.verification_note_de, verdict.figures);
        // The verdict is not used again, so its preview can be moved out; the figures were already
        // consumed by the line before.
        golden.final_output_preview = std::move(verdict.preview);
      });
}

}  // namespace oxel
