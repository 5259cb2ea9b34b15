/*
 * Folds one finished run into the running numbers of `VerbalizerState`. The small predicates turn
 * an audit into yes or no, and both the overall statistics and the buckets count with them, so the
 * two stay comparable. Each run lands in one bucket by tone register and one by model.
 */
#include "llm_verbalizer/verbalizer_state.h"

namespace oxel {
namespace {

bool blocked_leak(const VerbalizerAuditReport& audit) {
  return audit.closed_world_abstention_enforced || !audit.hallucinated_anchors_stripped.empty();
}

bool intercepted_early(const VerbalizerAuditReport& audit) {
  return audit.streaming_guard_report.early_deviation_blocked_in_first_third;
}

/// Holding back a follow-up question is courtesy and no repair, so it does not count.
bool intervened(const VerbalizerAuditReport& audit) {
  return intercepted_early(audit) || audit.self_healing_fallback_triggered || !audit.missing_anchors_restored.empty() ||
         blocked_leak(audit);
}

void add_to_bucket(std::map<std::string, VerbalizerAuditBucket>& buckets, const std::string& key,
                   const VerbalizerAuditReport& audit) {
  // A key seen for the first time gets a new bucket here, with its counters at zero.
  VerbalizerAuditBucket& bucket = buckets[key];
  bucket.bucket_key = key;
  ++bucket.total_turns;
  // A yes adds 1, so a turn with three kinds of repair is still one intervention, whereas the
  // `size()` lines add every single item.
  bucket.self_healing_interventions += intervened(audit);
  bucket.numeric_or_span_corruptions_healed += audit.restored_untouchable_spans.size();
  bucket.missing_claim_anchors_restored += audit.missing_anchors_restored.size();
  bucket.closed_world_leaks_blocked += blocked_leak(audit);
  bucket.streaming_first_third_intercepts += intercepted_early(audit);
  bucket.open_loops_throttled += audit.open_loop_governance.excess_loops_throttled_count;
  // `total_turns` was raised above, so the divisor is at least 1. One intervention in four turns
  // gives 25.
  bucket.intervention_rate_pct =
      static_cast<double>(bucket.self_healing_interventions) / static_cast<double>(bucket.total_turns) * 100;
}

}  // namespace

void record_verbalizer_run(VerbalizerState& state, const VerbalizerReport& report) {
  const VerbalizerAuditReport& audit = report.audit_report;
  state.last_report = report;
  ++state.total_verbalizations;
  state.total_duplicate_blocks_eliminated += report.eliminated_duplicate_fallback_block;
  // Narrower than `total_interventions` below: a run that merely had an anchor restored raises
  // that one but not this.
  state.total_self_healing_interventions += audit.self_healing_fallback_triggered;

  VerbalizerAuditStats& stats = state.self_healing_telemetry;
  ++stats.total_turns_audited;
  stats.total_interventions += intervened(audit);
  stats.total_streaming_first_third_intercepts += intercepted_early(audit);
  stats.total_open_loops_throttled += audit.open_loop_governance.excess_loops_throttled_count;
  add_to_bucket(stats.by_tone_register, json_name(report.tone_register_used), audit);
  add_to_bucket(stats.by_model_id, report.model_id_audited, audit);
}

}  // namespace oxel
