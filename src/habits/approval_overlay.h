#pragma once

/// Habit 4: a tool action is put before the user, who approves, simulates or rejects it. No outside system is
/// contacted: a decision changes only records and texts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "habits/habit_report.h"
#include "policy/action_log.h"
#include "support/result.h"

namespace oxel {

struct HabitState;

BOOST_DEFINE_ENUM_CLASS(ApprovalStatus, PendingHitl, ApprovedExecuted, SimulatedInSafeTwin, RejectedByUser)
constexpr auto json_spelling(ApprovalStatus) { return Spelling::ScreamingSnake; }

/// What a button of the overlay asks for: to carry the action out, to try it on the safe twin, or to drop it.
BOOST_DEFINE_ENUM_CLASS(OverlayDecision, ApproveExecute, SimulateSafeTwin, Reject)
constexpr auto json_spelling(OverlayDecision) { return Spelling::Snake; }

struct McpOverlayButton {
  std::string button_id;
  std::string label_de;
  OverlayDecision decision{};
  std::string style_variant;
  std::string voice_trigger_hint;
};
BOOST_DESCRIBE_STRUCT(McpOverlayButton, (), (button_id, label_de, decision, style_variant, voice_trigger_hint))

struct McpActionOverlay {
  std::string overlay_id;
  std::string overlay_title;
  std::string action_category;
  std::string risk_level;
  std::string target_system;
  std::string mcp_tool_name;
  std::string proposed_command_preview;
  std::string enriched_local_context_summary;
  std::string safe_twin_simulation_preview;
  bool reversible_via_1click_rollback = true;
  ApprovalStatus approval_status = ApprovalStatus::PendingHitl;
  std::string status_feedback_de;
  std::vector<McpOverlayButton> buttons;
};
BOOST_DESCRIBE_STRUCT(McpActionOverlay, (),
                      (overlay_id, overlay_title, action_category, risk_level, target_system, mcp_tool_name,
                       proposed_command_preview, enriched_local_context_summary, safe_twin_simulation_preview,
                       reversible_via_1click_rollback, approval_status, status_feedback_de, buttons))

/// A blank member stands for that of the demonstration, which reserves a loaf and preheats the flat.
struct McpProposal {
  std::string tool_name;
  std::string target_system;
  std::string command;
};

/// Adds an overlay that waits for a decision. Only the demonstration has a check and a dry run to show.
UserHabitReport propose_mcp_overlay(HabitState& habits, const McpProposal& proposal, std::uint64_t now_epoch_sec);

/// Applies `decision`, whatever was decided before, and gives the overlay as it is then. A word that neither approves
/// nor simulates rejects. An empty id means the first overlay, or the demonstration when there is none; an unknown id
/// fails and changes nothing.
Result<McpActionOverlay> resolve_mcp_overlay(HabitState& habits, const std::string& overlay_id,
                                             std::string_view decision);

UserHabitReport overlay_resolution_report(const McpActionOverlay& overlay);

/// What the action log keeps of an approved overlay.
McpActionRecord approved_action_record(const McpActionOverlay& overlay, std::uint64_t now_epoch_sec);

}  // namespace oxel
