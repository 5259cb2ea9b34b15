/*
 * Gathers the application's state into one JSON object. It locks twelve areas one after the other
 * and holds all the guards until it returns, so the entries taken from them belong to the same
 * moment. The user interface's area serves as the base object, to which the other areas add their
 * entries, some converted directly and others reshaped by helpers.
 */
#include "app_shell/state_report.h"

#include <ranges>

#include "edition_updater/staged_release.h"
#include "os_integration/desktop_status.h"
#include "support/damaged_files.h"

namespace oxel {

Json state_report(AppState& state) {
  // The order of these locks is a rule: a thread that took two of these areas the other way round
  // could wait for this one while this one waits for it.
  const auto sphere_session = state.sphere_session.lock();
  const auto graph_cache = state.graph_cache.lock();
  const auto policy = state.policy.lock();
  const auto model_residency = state.model_residency.lock();
  const auto open_loops = state.open_loops.lock();
  const auto north_star_goals = state.north_star_goals.lock();
  const auto relationship_cadence = state.relationship_cadence.lock();
  const auto connection_config = state.connection_config.lock();
  const auto llm = state.llm.lock();
  const auto keystore = state.keystore.lock();
  const auto ui_surface = state.ui_surface.lock();
  const auto edition = state.edition.lock();

  // The entries below are set on this object, so one of the same name replaces what the user
  // interface's area had put there.
  Json report = *ui_surface;
  report["biometric_unlocked_company"] = sphere_session->biometric_unlocked_company;
  report["forced_sphere_override"] = sphere_session->forced_sphere;
  report["isolation_mode"] = sphere_session->isolation_mode;
  report["active_safe_twin"] = policy->active_safe_twin;
  // The map's keys are dropped here, as for `safe_twins` below.
  report["hard_rules"] = to_value(std::views::values(policy->hard_rules));
  report["mcp_audit_log_count"] = policy->action_log.size();
  report["policy_vector"] = policy->policy_vector;
  report["safe_twins"] = to_value(std::views::values(policy->safe_twins));
  report["open_loops"] = open_loops_to_value(*open_loops);
  report["north_star_goals"] = north_star_goals_to_value(*north_star_goals);
  report["relationship_cadence"] = *relationship_cadence;
  report["node_count"] = graph_cache->node_map.size();
  report["effective_used_bytes"] = graph_cache_effective_bytes(*graph_cache);
  report["batch_commits_count"] = graph_cache->batch_commits_count;
  report["incremental_vacuum_runs"] = graph_cache->incremental_vacuum_runs;
  // The reply leaves the process, so the settings go through the masking first.
  report["gateway_settings"] = with_masked_key(connection_config->gateway_settings);
  report["last_probe"] = connection_config->last_probe;
  report["total_gateway_syncs"] = connection_config->total_gateway_syncs;
  report["llm_config"] = llm_config_to_value(llm->config);
  report["model_residency"] = *model_residency;
  report["last_llm_report"] = llm->last_report;
  report["total_llm_calls"] = llm->total_llm_calls;
  report["desktop_bundle"] =
      build_desktop_status(*keystore, sphere_session->biometric_unlocked_company, connection_config->vault_file_path);
  report["edition_profile"] = edition->profile;
  report["kaac_registry"] = edition->registry;
  // Still runs under all twelve locks: whatever time it takes, threads that need one of these
  // areas wait.
  report["staged_userspace_update"] = read_staged_release_manifest(edition->profile);
  report["damaged_files_kept"] = to_value(damaged_files_kept());
  return report;
}

}  // namespace oxel
