#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "llm_verbalizer/verbalizer_report.h"

namespace oxel {

/// So many runs lie between two answers that ask a follow-up question.
inline constexpr std::uint64_t kOpenLoopCooldownTurns = 2;

/// The interventions that one tone register or one model has needed.
struct VerbalizerAuditBucket {
  std::string bucket_key;
  std::uint64_t total_turns = 0;
  std::uint64_t self_healing_interventions = 0;
  std::uint64_t numeric_or_span_corruptions_healed = 0;
  std::uint64_t missing_claim_anchors_restored = 0;
  std::uint64_t closed_world_leaks_blocked = 0;
  std::uint64_t streaming_first_third_intercepts = 0;
  std::uint64_t open_loops_throttled = 0;
  double intervention_rate_pct = 0;
};
BOOST_DESCRIBE_STRUCT(VerbalizerAuditBucket, (),
                      (bucket_key, total_turns, self_healing_interventions, numeric_or_span_corruptions_healed,
                       missing_claim_anchors_restored, closed_world_leaks_blocked, streaming_first_third_intercepts,
                       open_loops_throttled, intervention_rate_pct))

struct VerbalizerAuditStats {
  std::uint64_t total_turns_audited = 0;
  std::uint64_t total_interventions = 0;
  std::uint64_t total_streaming_first_third_intercepts = 0;
  std::uint64_t total_open_loops_throttled = 0;
  std::map<std::string, VerbalizerAuditBucket> by_tone_register;
  std::map<std::string, VerbalizerAuditBucket> by_model_id;
};
BOOST_DESCRIBE_STRUCT(VerbalizerAuditStats, (),
                      (total_turns_audited, total_interventions, total_streaming_first_third_intercepts,
                       total_open_loops_throttled, by_tone_register, by_model_id))

/// The `verbalizer` area.
struct VerbalizerState {
  std::optional<VerbalizerReport> last_report;
  std::uint64_t total_verbalizations = 0;
  std::uint64_t total_duplicate_blocks_eliminated = 0;
  std::uint64_t total_self_healing_interventions = 0;
  std::uint64_t turns_since_last_open_loop = kOpenLoopCooldownTurns;
  VerbalizerAuditStats self_healing_telemetry;
  /// The user's choice, which wins over the tone that a chat turn would pick.
  std::optional<ToneRegister> forced_tone_override;
};
BOOST_DESCRIBE_STRUCT(VerbalizerState, (),
                      (last_report, total_verbalizations, total_duplicate_blocks_eliminated,
                       total_self_healing_interventions, turns_since_last_open_loop, self_healing_telemetry,
                       forced_tone_override))

/// Adds a finished run to the counters and statistics, and keeps it as the last report.
void record_verbalizer_run(VerbalizerState& state, const VerbalizerReport& report);

}  // namespace oxel
