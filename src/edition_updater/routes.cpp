#include "edition_updater/routes.h"

#include "edition_updater/container_sync.h"
#include "edition_updater/release_check.h"

namespace oxel {
namespace {

AppShellResponse switch_reply(ActiveEdition& active, std::string_view slug) {
  apply_edition(active, parse_edition_slug(slug));
  return json_reply({{"kaac_registry", active.registry}, {"profile", active.profile}, {"status", "switched"}});
}

AppShellResponse install_reply(ActiveEdition& active, const GatewayConnectionConfig& gateway,
                               std::string_view group_id) {
  const Result<LocalKaacContainerRecord> record = install_kaac_container(active, gateway, group_id);
  if (!record) return {400, "application/json", to_json(Json{{"error", record.error()}, {"status", "error"}})};
  return json_reply({{"container", *record}, {"kaac_registry", active.registry}, {"status", "installed"}});
}

}  // namespace

void mount_edition_routes(Router& router, GuardedView<ActiveEdition> edition,
                          GuardedView<GatewayConnectionConfig> gateway_settings) {
  router.get("/api/edition/status", [=](const Request&) { return json_reply(edition_status(*edition.lock())); });
  router.post("/api/edition/switch", MalformedBody::IsRefused, [=](const Request& request) {
    return switch_reply(*edition.lock(), request.body()["edition"].text_or("oxel"));
  });
  router.get("/api/edition/update/check", [=](const Request&) {
    return json_reply(check_for_update(edition.view(&ActiveEdition::profile).copy(), gateway_settings.copy()));
  });
  router.post("/api/edition/kaac/sync", [=](const Request&) {
    const GatewayConnectionConfig gateway = gateway_settings.copy();
    return json_reply(sync_kaac_containers(*edition.lock(), gateway));
  });
  router.post("/api/edition/kaac/install", [=](const Request& request) {
    const GatewayConnectionConfig gateway = gateway_settings.copy();
    return install_reply(*edition.lock(), gateway, request.body()["group_id"].text_or(""));
  });
}

}  // namespace oxel
