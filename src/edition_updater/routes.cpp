#include "edition_updater/routes.h"

#include "edition_updater/container_sync.h"
#include "edition_updater/release_check.h"

namespace oxel {
namespace {

AppShellResponse switch_reply(ActiveEdition& active, std::string_view slug) {
  apply_edition(active, parse_edition_slug(slug));
  return json_reply({{"kaac_registry", active.registry}, {"profile", active.profile}, {"status", "switched"}});
}

AppShellResponse install_reply(ActiveEdition& active, const Result<DownloadedContainer>& download) {
  const Result<LocalKaacContainerRecord> record =
      download ? record_kaac_container(active, *download) : std::unexpected(download.error());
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
  // The store is asked with a copy of the area, and the lock is taken again only to record the outcome.
  router.post("/api/edition/kaac/sync", [=](const Request&) {
    const GatewayConnectionConfig gateway = gateway_settings.copy();
    const KaacSyncDownloads fetched = fetch_kaac_updates(edition.copy(), gateway);
    return json_reply(finish_kaac_sync(*edition.lock(), gateway, fetched));
  });
  router.post("/api/edition/kaac/install", [=](const Request& request) {
    const Result<DownloadedContainer> download =
        download_kaac_container(edition.copy(), gateway_settings.copy(), request.body()["group_id"].text_or(""));
    return install_reply(*edition.lock(), download);
  });
}

}  // namespace oxel
