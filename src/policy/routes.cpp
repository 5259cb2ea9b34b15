/*
 * Binds the policy endpoints to the shared session, graph cache and policy area. Each handler that
 * touches shared state takes its lock for the call, lets a helper read the body and change the
 * state, and replies with JSON; page inspection needs no shared state. Absent fields mostly fall
 * back to defaults, so a sparse body still gives a complete request.
 */
#include "policy/routes.h"

#include "policy/cache_maintenance.h"
#include "policy/page_guard.h"
#include "support/clock.h"

namespace oxel {
namespace {

constexpr std::string_view kDemoActionId = "act_reserve_hafergold_01";

Json take_feedback(PolicyArea& policy, JsonView body) {
  // An unknown twin id is passed over without an error; the reply shows which twin is active.
  if (const auto twin_id = body["safe_twin_id"].text(); twin_id && policy.safe_twins.contains(*twin_id))
    policy.active_safe_twin = *twin_id;
  const auto dimension = body["dimension"].text();
  const auto reward_delta = body["reward_delta"].real();
  // Needs both fields: with one missing, no weight moves and no step is counted. The twin switch
  // above applies either way.
  if (dimension && reward_delta) apply_policy_feedback(policy.policy_vector, *dimension, *reward_delta);
  return {{"active_safe_twin", policy.active_safe_twin}, {"policy_vector", policy.policy_vector}};
}

Json flip_isolation_mode(SphereSession& session) {
  using enum IsolationMode;
  // A toggle, so sending the same request twice restores the mode; the reply tells which one now
  // holds.
  session.isolation_mode = session.isolation_mode == StrictSwitchMode ? CombinedLocalSearch : StrictSwitchMode;
  return {{"isolation_mode", session.isolation_mode}};
}

// Builds the record from the body, with a default for each missing text. The time is the fixed
// clock's, not the caller's.
McpActionRecord requested_action(JsonView body) {
  return {.action_id = body["action_id"].text_or(kDemoActionId),
          .tool_name = body["tool_name"].text_or("merchant_baeckerei_hafergold.reserve_loaf"),
          .forward_payload_json = body["forward_payload_json"].text_or("{}"),
          .inverse_rollback_payload_json = body["inverse_rollback_payload_json"].text_or("{}"),
          .timestamp_epoch_sec = kFixedClockEpochSec};
}

Json maintain_cache(GraphCacheArea& cache, JsonView body) {
  // Only "vacuum" evicts; any other value, or none, falls through to committing the pending batch.
  if (body["op"].text() == "vacuum") {
    const std::uint64_t evicted = vacuum_graph_cache(cache);
    return {{"evicted_volatile_nodes", evicted},
            {"incremental_vacuum_runs", cache.incremental_vacuum_runs},
            {"op", "vacuum"}};
  }
  const std::uint64_t flushed = commit_pending_batch(cache);
  return {{"batch_commits_count", cache.batch_commits_count}, {"flushed_nodes", flushed}, {"op", "flush"}};
}

// Consent must be given as a flag in the body; when it is absent it counts as refused and no
// profile value reaches the reply.
WebviewInspection inspect_requested_page(JsonView body) {
  const AutofillProfile profile{{"full_name", "Familie Beispielhaus"}, {"pickup_note", "Für Sohn Quendo (nussfrei)"}};
  return inspect_untrusted_page(body["url"].text_or("https://shop.example/checkout"), body["raw_html"].text_or(""),
                                body["user_consented_autofill"].flag().value_or(false), profile);
}

}  // namespace

void mount_policy_routes(Router& router, GuardedView<SphereSession> sphere_session,
                         GuardedView<GraphCacheArea> graph_cache, GuardedView<PolicyArea> policy) {
  // The temporary from `lock()` lives until the return statement is done, so the change and the
  // reply built from it happen under one lock.
  router.post("/api/profile/rl-feedback",
              [policy](const Request& request) { return json_reply(take_feedback(*policy.lock(), request.body())); });

  router.post("/api/profile/isolation-mode",
              [sphere_session](const Request&) { return json_reply(flip_isolation_mode(*sphere_session.lock())); });

  router.post("/api/mcp/execute", MalformedBody::IsRefused, [policy](const Request& request) {
    const McpActionRecord record = requested_action(request.body());
    // The lock is released once the result is stored; the reply is made from the local `record`,
    // not from the shared log.
    if (const Result<void> kept = record_mcp_execution(policy.lock()->action_log, record); !kept)
      return error_reply(kept.error());
    return json_reply(record);
  });

  router.post("/api/mcp/rollback", MalformedBody::IsRefused, [policy](const Request& request) {
    // The same default id as for execution, so a rollback without an id aims at the action that an
    // execution without an id recorded.
    const std::string action_id = request.body()["action_id"].text_or(kDemoActionId);
    const auto record = rollback_mcp_action(policy.lock()->action_log, action_id);
    // Any failed rollback is answered with 404, whatever its error.
    return record ? json_reply(*record) : error_reply(record.error(), 404);
  });

  router.post("/api/cache/maintenance", [graph_cache](const Request& request) {
    return json_reply(maintain_cache(*graph_cache.lock(), request.body()));
  });

  router.post("/api/webview/inspect", MalformedBody::IsRefused,
              [](const Request& request) { return json_reply(inspect_requested_page(request.body())); });
  router.allow_documents("/api/webview/inspect");
}

}  // namespace oxel
