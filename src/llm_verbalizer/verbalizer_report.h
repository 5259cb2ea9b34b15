/*
 * Holds the result of a verbalizer run as plain data: the outer report carries the payload, the
 * texts at each stage and an audit, which in turn nests the governance and stream reports. The run
 * fills them step by step, so the defaults are what a skipped step leaves behind. Each struct is
 * paired with a Boost.Describe list that makes its members visible to generic code.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ifeval_guard/guard.h"
#include "llm_verbalizer/payload.h"

namespace oxel {

/// How many follow-up questions were offered to an answer, and how many it was allowed.
struct OpenLoopGovernanceReport {
  std::uint64_t max_allowed_per_response = 1;
  std::uint64_t candidate_loops_offered = 0;
  // Any value above zero is what permits the check-in question, both when composing the text and
  // when removing questions from a draft.
  std::uint64_t loops_injected_count = 0;
  std::uint64_t excess_loops_throttled_count = 0;
  bool suppressed_by_cooldown_or_register = false;
  std::optional<std::string> suppression_reason;
};
// The list is kept by hand. A new field that is not added here still compiles but stays invisible
// to code that walks the described members.
BOOST_DESCRIBE_STRUCT(OpenLoopGovernanceReport, (),
                      (max_allowed_per_response, candidate_loops_offered, loops_injected_count,
                       excess_loops_throttled_count, suppressed_by_cooldown_or_register, suppression_reason))

struct StreamingChunk {
  std::uint64_t chunk_index = 0;
  bool in_first_token_third = false;
  std::string raw_chunk_text;
  // Equals the raw text unless the chunk was healed, in which case it holds the counterpart from
  // the composed text.
  std::string emitted_chunk_text;
  bool chunk_healed_in_flight = false;
  Texts healed_spans;
  std::string sse_event_frame;
};
BOOST_DESCRIBE_STRUCT(StreamingChunk, (),
                      (chunk_index, in_first_token_third, raw_chunk_text, emitted_chunk_text, chunk_healed_in_flight,
                       healed_spans, sse_event_frame))

/// What a stream of the draft would have emitted. The frames are only reported, never sent.
struct StreamingGuardReport {
  bool streaming_guard_active = true;
  std::uint64_t total_chunks_emitted = 0;
  std::uint64_t first_third_chunks_inspected = 0;
  // Also quoted in the self-healing reason, so it must be final before lost literals are healed.
  bool early_deviation_blocked_in_first_third = false;
  std::uint64_t chunks_healed_in_flight_count = 0;
  std::uint64_t time_to_first_verified_chunk_us = 0;
  std::vector<StreamingChunk> chunks;
};
BOOST_DESCRIBE_STRUCT(StreamingGuardReport, (),
                      (streaming_guard_active, total_chunks_emitted, first_third_chunks_inspected,
                       early_deviation_blocked_in_first_third, chunks_healed_in_flight_count,
                       time_to_first_verified_chunk_us, chunks))

/// The checks that one answer went through, and what they had to change.
struct VerbalizerAuditReport {
  // Combines intact literals with satisfied constraints. Stripped anchors do not make it false.
  bool passed_all_checks = false;
  // True when the guard stripped no invented anchor, which includes runs in which the guard was
  // not needed.
  bool anchor_integrity_100_pct = false;
  // Ids of the claims that require an anchor, so an id can appear here and among the restored
  // ones.
  Texts preserved_anchors;
  Texts missing_anchors_restored;
  Texts hallucinated_anchors_stripped;
  bool untouchable_spans_intact = false;
  // Literals the draft had lost, not ones still missing. If there are any, the whole text was
  // replaced and the fallback flag is set.
  Texts restored_untouchable_spans;
  bool closed_world_abstention_enforced = false;
  // Starts as true, unlike the other verdicts, because a question without formal instructions
  // never reaches the code that sets it.
  bool ifeval_constraints_satisfied = true;
  bool self_healing_fallback_triggered = false;
  std::optional<std::string> self_healing_reason;
  OpenLoopGovernanceReport open_loop_governance;
  StreamingGuardReport streaming_guard_report;
};
BOOST_DESCRIBE_STRUCT(VerbalizerAuditReport, (),
                      (passed_all_checks, anchor_integrity_100_pct, preserved_anchors, missing_anchors_restored,
                       hallucinated_anchors_stripped, untouchable_spans_intact, restored_untouchable_spans,
                       closed_world_abstention_enforced, ifeval_constraints_satisfied, self_healing_fallback_triggered,
                       self_healing_reason, open_loop_governance, streaming_guard_report))

/// The answer, `final_verbalized_markdown`, and how it came about.
struct VerbalizerReport {
  VerbalizerPayload payload;
  std::string model_id_audited;
  std::string execution_path;
  ToneRegister tone_register_used = ToneRegister::ExecutiveCrisp;
  std::string compiled_closed_world_system_prompt;
  // The draft as received on the model path, otherwise the composed text. Later repairs leave it
  // untouched, so comparing it with the final text shows what they changed.
  std::string raw_draft_before_guard;
  std::string final_verbalized_markdown;
  // Set whenever the payload has a solver proof; it is not the result of a text comparison.
  bool eliminated_duplicate_fallback_block = false;
  VerbalizerAuditReport audit_report;
  /// Only when the question called for the instruction-following guard.
  std::optional<IfevalGuardReport> ifeval_guard_report;
  // Never below 12, because the run raises shorter measurements to that floor.
  std::uint64_t verbalization_latency_us = 0;
};
BOOST_DESCRIBE_STRUCT(VerbalizerReport, (),
                      (payload, model_id_audited, execution_path, tone_register_used,
                       compiled_closed_world_system_prompt, raw_draft_before_guard, final_verbalized_markdown,
                       eliminated_duplicate_fallback_block, audit_report, ifeval_guard_report,
                       verbalization_latency_us))

}  // namespace oxel
