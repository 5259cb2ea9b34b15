#pragma once

/// Turns a model's draft into an answer that follows its prompt: it stays within the prompt's facts, keeps its claim
/// anchors and obeys its formal instructions, as far as fixed text operations can see to that.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ifeval_guard/claim_anchors.h"
#include "ifeval_guard/closed_world.h"
#include "ifeval_guard/detection.h"
#include "ifeval_guard/payload_facts.h"
#include "ifeval_guard/repair.h"

namespace oxel {

struct IfevalGuardReport {
  /// The caller's label for the run.
  std::string preset_or_mode;
  std::string original_prompt;
  std::string raw_draft_input;
  std::string final_verified_output;
  std::uint64_t detected_constraints_count = 0;
  std::vector<IfevalConstraintAudit> constraint_audits;
  bool all_ifeval_constraints_passed = true;
  /// Describes the text before the constraints were repaired.
  ClaimAnchorReport claim_anchor_report;
  ClosedWorldReport closed_world_report;
  /// A nominal figure: the guard reads no clock, so equal inputs give equal reports.
  std::uint64_t execution_latency_us = 195;
  std::string summary_markdown_de;
};
BOOST_DESCRIBE_STRUCT(IfevalGuardReport, (),
                      (preset_or_mode, original_prompt, raw_draft_input, final_verified_output,
                       detected_constraints_count, constraint_audits, all_ifeval_constraints_passed,
                       claim_anchor_report, closed_world_report, execution_latency_us, summary_markdown_de))

struct IfevalGuardState {
  std::optional<IfevalGuardReport> last_report;
  std::uint64_t total_inspections = 0;
  std::uint64_t total_ifeval_repairs = 0;
  std::uint64_t total_trap_questions_blocked = 0;
  std::uint64_t total_claim_anchors_restored = 0;
};
BOOST_DESCRIBE_STRUCT(IfevalGuardState, (),
                      (last_report, total_inspections, total_ifeval_repairs, total_trap_questions_blocked,
                       total_claim_anchors_restored))

/// Runs the closed-world check, the claim-anchor step and the repair, in this order, and records the run in `state`.
/// Absent `constraints` are detected in the prompt, while an empty list means that there are none. Absent or empty
/// `facts` are taken from the prompt.
IfevalGuardReport run_ifeval_guard(IfevalGuardState& state, std::string_view preset_or_mode, std::string_view prompt,
                                   std::string_view draft, std::optional<IfevalConstraints> constraints = {},
                                   std::optional<PayloadFacts> facts = {});

}  // namespace oxel
