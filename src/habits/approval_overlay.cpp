/*
 * Takes a proposed tool action from overlay to decision to log record. A proposal fills the gaps
 * from the demonstration overlay and is stored in HabitState under a new id; resolving finds it
 * there, sets its status and feedback, and returns a copy. The resolution report and the action
 * record are built from such an overlay and do not touch the state.
 */
#include "habits/approval_overlay.h"

#include "habits/habit_state.h"
#include "habits/presentation.h"
#include "support/clock.h"

namespace oxel {
namespace {

const McpActionOverlay& demo_overlay() {
  // Read at the first call and kept for the rest of the program, so the reference stays valid.
  static const auto overlay = read_asset<McpActionOverlay>("habits/demo_overlay.json");
  return overlay;
}

/// The demonstration's own command names the spelt loaf too.
bool is_demo_proposal(const McpActionOverlay& overlay) {
  // Tool and system alone do not decide it: a chat message fills in just the command, so
  // make_overlay gives it the demonstration's tool and system. The command must therefore name the
  // loaf as well.
  return overlay.mcp_tool_name == demo_overlay().mcp_tool_name &&
         overlay.target_system == demo_overlay().target_system &&
         to_lower(overlay.proposed_command_preview).contains("dinkel");
}

McpActionOverlay make_overlay(const McpProposal& proposal, std::string overlay_id) {
  // Starts as a full copy, so title, risk level, buttons and whatever else is not set below come
  // from the demonstration.
  McpActionOverlay overlay = demo_overlay();
  overlay.overlay_id = std::move(overlay_id);
  overlay.mcp_tool_name = non_blank_or(proposal.tool_name, demo_overlay().mcp_tool_name);
  overlay.target_system = non_blank_or(proposal.target_system, demo_overlay().target_system);
  overlay.proposed_command_preview = non_blank_or(proposal.command, demo_overlay().proposed_command_preview);
  // Has to follow the three assignments above, which it compares. For another action the
  // demonstration's check and dry run would be untrue, so both texts are replaced.
  if (!is_demo_proposal(overlay)) {
    overlay.enriched_local_context_summary = kHabitTexts.text("proposal.unchecked");
    overlay.safe_twin_simulation_preview = kHabitTexts.text("proposal.unchecked");
  }
  return overlay;
}

UiWidget build_overlay_widget(const McpActionOverlay& overlay) {
  return make_habit_widget(WidgetType::ActionButtonOverlay, overlay.overlay_title, to_value(overlay));
}

// The long words are the snake-case spellings of OverlayDecision, and short forms are taken too.
// "reject" needs no case of its own, because it falls through like any unknown word.
ApprovalStatus status_after(std::string_view decision) {
  if (is_one_of(decision, {"approve", "execute", "approve_execute"})) return ApprovalStatus::ApprovedExecuted;
  if (is_one_of(decision, {"simulate", "simulate_safe_twin"})) return ApprovalStatus::SimulatedInSafeTwin;
  return ApprovalStatus::RejectedByUser;
}

/// The number that ends an overlay's id counts up from 1 as overlays are made.
std::uint64_t serial_of(std::string_view overlay_id) {
  // "hitl_mcp_1700000000_12" gives 12. An id without a number at its end gives 0 and so counts as
  // the oldest.
  return parse_integer<std::uint64_t>(overlay_id.substr(overlay_id.rfind('_') + 1)).value_or(0);
}

/// Makes room for one more: the oldest decided overlay goes, and only when none is decided the oldest pending one.
void make_room(std::map<std::string, McpActionOverlay>& overlays) {
  if (overlays.size() < kMaxOverlays) return;
  // Pairs compare the flag first, and false sorts before true: with 3 pending, 7 approved and 9
  // rejected, 7 goes. The number is compared as a number because the map sorts ids as text, where
  // "_10" comes before "_9".
  const auto rank = [](const auto& entry) {
    return std::pair(entry.second.approval_status == ApprovalStatus::PendingHitl, serial_of(entry.first));
  };
  overlays.erase(std::ranges::min_element(overlays, {}, rank));
}

}  // namespace

UserHabitReport propose_mcp_overlay(HabitState& habits, const McpProposal& proposal, std::uint64_t now_epoch_sec) {
  ++habits.total_habit_invocations;
  // Runs before the insertion, so the new overlay cannot be the one that is dropped.
  make_room(habits.active_overlays);
  // The counter keeps ids distinct even when two proposals fall in the same second.
  const std::string id = fmt::format("hitl_mcp_{}_{}", now_epoch_sec, ++habits.overlays_made);
  // Refers to the stored overlay, which keeps the line breaks of its command; the summary below
  // gets the command on one line.
  const McpActionOverlay& overlay = habits.active_overlays[id] = make_overlay(proposal, id);
  return {.habit_id = HabitId::McpActionOverlay,
          .habit_title_de = kHabitTexts.text("proposal.title"),
          .summary_markdown_de = kHabitTexts.fill("proposal.markdown", overlay.mcp_tool_name, overlay.target_system,
                                                  replace_all(overlay.proposed_command_preview, "\n", " "), id),
          .widgets = {build_overlay_widget(overlay)},
          .pending_overlay_id = id,
          .example = example_of(kHabitTexts.text("proposal.notice"))};
}

Result<McpActionOverlay> resolve_mcp_overlay(HabitState& habits, const std::string& overlay_id,
                                             std::string_view decision) {
  auto& overlays = habits.active_overlays;
  // The empty proposal yields the demonstration, and the fixed clock gives its id the same time
  // part on each run.
  if (overlay_id.empty() && overlays.empty()) propose_mcp_overlay(habits, {}, kFixedClockEpochSec);
  // For an empty id this is the first in text order of the ids, which need not be the oldest.
  const auto chosen = overlay_id.empty() ? overlays.begin() : overlays.find(overlay_id);
  if (chosen == overlays.end()) return fail("MCP overlay '{}' not found", overlay_id);

  McpActionOverlay& overlay = chosen->second;
  overlay.approval_status = status_after(decision);
  // The status picks the text, for example "resolution.APPROVED_EXECUTED", so a new status needs
  // an entry in the catalogue.
  overlay.status_feedback_de =
      kHabitTexts.fill("resolution." + json_name(overlay.approval_status), overlay.safe_twin_simulation_preview);
  return overlay;
}

// Expects an overlay that resolve_mcp_overlay returned, since the feedback quoted here is set
// there.
UserHabitReport overlay_resolution_report(const McpActionOverlay& overlay) {
  const std::string& status = json_name(overlay.approval_status);
  return {.habit_id = HabitId::McpActionResolution,
          .habit_title_de = kHabitTexts.fill("resolution.title", status),
          .summary_markdown_de =
              kHabitTexts.fill("resolution.markdown", overlay.overlay_id, status, overlay.status_feedback_de),
          .widgets = {build_overlay_widget(overlay)},
          .pending_overlay_id = overlay.overlay_id,
          .example = example_of(kHabitTexts.text("proposal.notice"))};
}

// Does not look at the status, so the caller must make sure that the overlay was approved. The
// overlay's id becomes the action's id, which ties the record to it.
McpActionRecord approved_action_record(const McpActionOverlay& overlay, std::uint64_t now_epoch_sec) {
  McpActionRecord record{
      .action_id = overlay.overlay_id, .tool_name = overlay.mcp_tool_name, .timestamp_epoch_sec = now_epoch_sec};
  if (is_demo_proposal(overlay)) {
    record.forward_payload_json = R"({"bread":"Dinkel-Krustenbrot","thermostat_c":21.5})";
    record.inverse_rollback_payload_json = R"({"cancel_reservation":true,"thermostat_c":20.5})";
  } else {
    // Built through the JSON writer, so quotes or line breaks in the command are escaped. No
    // inverse can be derived from a free command, hence the empty object.
    record.forward_payload_json =
        to_json(Json{{"command", overlay.proposed_command_preview}, {"target_system", overlay.target_system}});
    record.inverse_rollback_payload_json = "{}";
  }
  return record;
}

}  // namespace oxel
