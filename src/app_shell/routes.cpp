#include "app_shell/routes.h"

#include "advisor/routes.h"
#include "app_shell/state_report.h"
#include "ifeval_guard/routes.h"
#include "policy/routes.h"

namespace oxel {

Router build_router(AppState& state) {
  Router router;
  router.get("/api/state", [&state](const Request&) { return json_reply(state_report(state)); });
  mount_advisor_routes(router, state.open_loops, state.north_star_goals, state.relationship_cadence);
  mount_policy_routes(router, state.sphere_session, state.graph_cache, state.policy);
  mount_ifeval_routes(router, state.ifeval_benchmark);
  return router;
}

}  // namespace oxel
