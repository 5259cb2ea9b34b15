#include "app_shell/routes.h"

#include "app_shell/state_report.h"

namespace oxel {

Router build_router(AppState& state) {
  Router router;
  router.get("/api/state", [&state](const Request&) { return json_reply(state_report(state)); });
  return router;
}

}  // namespace oxel
