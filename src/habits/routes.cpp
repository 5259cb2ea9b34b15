/*
 * Serves the habit flows over HTTP: a POST runs the flow named by the action in its body, and a
 * GET returns the kept state. For a POST, run_action finds a handler in kActions, which turns body
 * fields into the input of the flow, locks the areas it needs and makes a reply of the result. The
 * areas are passed around as guarded views, so a lock is held only while a handler works on the
 * area. Where two are held together, graph_cache is locked before habits.
 */
#include "habits/routes.h"

#include <ranges>

#include "habits/reasoning_matrix.h"
#include "routing/action_table.h"
#include "support/clock.h"

namespace oxel {
namespace {

/// In characters: what is kept stays in the area and is shown in later replies.
constexpr std::size_t kMaxTitleChars = 200;
constexpr std::size_t kMaxNoteChars = 4096;

// The limit applies to the fallback too. A title of 250 characters keeps its first 200.
std::string text_of(JsonView member, std::size_t max_chars, std::string_view fallback = {}) {
  return std::string(first_chars(member.text_or(fallback), max_chars));
}

// Keeps a missing member apart from an empty text, so that the gallery can put in its own default
// for the missing one only.
std::optional<std::string> optional_text_of(JsonView member, std::size_t max_chars) {
  if (const auto text = member.text()) return std::string(first_chars(*text, max_chars));
  return std::nullopt;
}

struct HabitAreas {
  GuardedView<GraphCacheArea> graph_cache;
  GuardedView<PolicyArea> policy;
  GuardedView<HabitState> habits;
};

UserHabitReport summarize_drop(const HabitAreas& areas, JsonView body, std::uint64_t now) {
  const DocumentDrop drop{.source_title = text_of(body["source_title"], kMaxTitleChars, demo_document_title()),
                          .source_type = text_of(body["source_type"], kMaxTitleChars),
                          .raw_content = body.first_of("raw_content", "content").text_or(""),
                          .focus_hint = text_of(body["user_focus_hint"], kMaxNoteChars)};
  // Both at once, so that two documents cannot choose the same free node id.
  const auto graph_cache = areas.graph_cache.lock();
  // The habits lock is a temporary that lasts until the report is built, inside the longer
  // graph_cache lock. Code that needs both has to take them in this order, or two requests could
  // wait for each other.
  return ingest_document_drop(*areas.habits.lock(), graph_cache->node_map, drop, now);
}

UserHabitReport show_matrix(const HabitAreas& areas, JsonView body, std::uint64_t now) {
  return build_reasoning_matrix(*areas.habits.lock(), body["query"].text_or(demo_comparison_query()), now);
}

UserHabitReport show_gallery(const HabitAreas& areas, JsonView body, std::uint64_t now) {
  // A missing title becomes empty, and the gallery is then shown without a new entry.
  const VisualReference reference{.title = text_of(body["title"], kMaxTitleChars),
                                  .media_source_label = optional_text_of(body["media_source_label"], kMaxTitleChars),
                                  .extracted_text_hint = optional_text_of(body["extracted_text_hint"], kMaxNoteChars)};
  return build_vision_gallery(*areas.habits.lock(), reference, now);
}

UserHabitReport propose_action(const HabitAreas& areas, JsonView body, std::uint64_t now) {
  const McpProposal proposal{.tool_name = text_of(body["tool_name"], kMaxTitleChars),
                             .target_system = text_of(body["target_system"], kMaxTitleChars),
                             .command = text_of(body["proposed_command"], kMaxNoteChars)};
  return propose_mcp_overlay(*areas.habits.lock(), proposal, now);
}

AppShellResponse decide_on_action(const HabitAreas& areas, JsonView body, std::uint64_t now) {
  // The habits lock ends with this statement, before the policy lock is taken, so this handler
  // never holds both.
  const auto overlay = resolve_mcp_overlay(*areas.habits.lock(), body["overlay_id"].text_or(""),
                                           body["decision"].text_or("approve_execute"));
  if (!overlay) return error_reply(overlay.error(), 404);
  // Only an approved overlay goes into the action log; any other outcome leads straight to the
  // reply.
  if (overlay->approval_status == ApprovalStatus::ApprovedExecuted) {
    const Result<void> kept =
        record_mcp_execution(areas.policy.lock()->action_log, approved_action_record(*overlay, now));
    if (!kept) return error_reply(kept.error());
  }
  return json_reply(overlay_resolution_report(*overlay));
}

// Taking the report function as a template argument gives every instance the plain signature that
// kActions stores. It suits flows that always yield a report; decide_on_action can fail and so
// makes its own reply.
template <UserHabitReport (*report)(const HabitAreas&, JsonView, std::uint64_t)>
AppShellResponse reply_with(const HabitAreas& areas, JsonView body, std::uint64_t now) {
  return json_reply(report(areas, body, now));
}

const RouteAction<AppShellResponse (*)(const HabitAreas&, JsonView body, std::uint64_t now)> kActions[] = {
    {{"summarize_drop"}, reply_with<summarize_drop>}, {{"reasoning_matrix"}, reply_with<show_matrix>},
    {{"vision_gallery"}, reply_with<show_gallery>},   {{"propose_mcp_overlay"}, reply_with<propose_action>},
    {{"resolve_mcp_overlay"}, decide_on_action},
};

AppShellResponse run_action(const HabitAreas& areas, JsonView body) {
  const std::string action = body["action"].text_or("summarize_drop");
  // The caller may set the time; without a usable number the fixed clock value is used, not the
  // time of day.
  const std::uint64_t now = body["now_epoch_sec"].count().value_or(kFixedClockEpochSec);
  if (const auto run = find_route_action(kActions, action)) return (*run)(areas, body, now);
  return error_reply("Unknown habit action: " + action);
}

// Copies the kept lists into JSON, so the caller must hold the habits lock until this returns.
Json habits_state(const HabitState& habits) {
  return {{"active_overlays", to_value(std::views::values(habits.active_overlays))},
          {"ingested_summaries", to_value(habits.ingested_summaries)},
          {"total_habit_invocations", habits.total_habit_invocations},
          {"visual_entity_nodes", to_value(habits.visual_entity_nodes)}};
}

}  // namespace

void mount_habit_routes(Router& router, GuardedView<GraphCacheArea> graph_cache, GuardedView<PolicyArea> policy,
                        GuardedView<HabitState> habits) {
  // The handlers run after this function has returned, so they capture the views by value.
  const HabitAreas areas{graph_cache, policy, habits};
  router.post("/api/habits/action", MalformedBody::IsRefused,
              [areas](const Request& request) { return run_action(areas, request.body()); });
  router.get("/api/habits/state", [habits](const Request&) { return json_reply(habits_state(*habits.lock())); });
}

}  // namespace oxel
