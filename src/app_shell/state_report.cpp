#include "app_shell/state_report.h"

#include <ranges>

namespace oxel {

Json state_report(AppState& state) {
  const auto sphere_session = state.sphere_session.lock();
  const auto policy = state.policy.lock();
  const auto open_loops = state.open_loops.lock();
  const auto north_star_goals = state.north_star_goals.lock();
  const auto relationship_cadence = state.relationship_cadence.lock();
  const auto ui_surface = state.ui_surface.lock();

  Json report = *ui_surface;
  report["biometric_unlocked_company"] = sphere_session->biometric_unlocked_company;
  report["forced_sphere_override"] = sphere_session->forced_sphere;
  report["isolation_mode"] = sphere_session->isolation_mode;
  report["active_safe_twin"] = policy->active_safe_twin;
  report["hard_rules"] = to_value(std::views::values(policy->hard_rules));
  report["mcp_audit_log_count"] = policy->action_log.size();
  report["policy_vector"] = policy->policy_vector;
  report["safe_twins"] = to_value(std::views::values(policy->safe_twins));
  report["open_loops"] = open_loops_to_value(*open_loops);
  report["north_star_goals"] = north_star_goals_to_value(*north_star_goals);
  report["relationship_cadence"] = *relationship_cadence;
  return report;
}

}  // namespace oxel
