#include "edition_updater/container_sync.h"

#include <tuple>

#include "http/gateway_client.h"
#include "support/json_reader.h"
#include "support/json_view.h"

namespace oxel {
namespace {

constexpr Milliseconds kSyncCheckTimeout{8000};

/// Nothing when the store is away; null when it answers with something that is not JSON.
std::optional<Json> ask_store(const ActiveEdition& active, const GatewayConnectionConfig& gateway) {
  Json digests = Json::object();
  for (const auto& [group_id, record] : active.registry.installed_containers)
    digests[group_id] = record.merkle_root_blake3;
  const std::string body = to_json(Json{{"edition", active.profile.edition_slug},
                                        {"local_containers", digests},
                                        {"subscribed_groups", active.registry.subscribed_groups}});
  const auto reply = gateway_http_request({gateway.gateway_url, gateway.api_key}, "POST", "/api/v1/kaac/sync-check",
                                          body, kSyncCheckTimeout);
  if (!reply || reply->status != 200) return std::nullopt;
  return parse_json(reply->body).value_or(nullptr);
}

std::vector<KaacCatalogDescriptor> valid_descriptors(JsonView list) {
  std::vector<KaacCatalogDescriptor> descriptors;
  for (const Json& element : list.elements())
    if (auto descriptor = from_value<KaacCatalogDescriptor>(element)) descriptors.push_back(std::move(*descriptor));
  return descriptors;
}

std::string sync_message(const std::optional<Json>& answer, const Texts& updated, const Texts& failed) {
  if (!answer) return "Gateway offline — arbeite mit lokal gecachten .kaac-Containern.";
  if (!answer->is_object())
    return "Abgleich fehlgeschlagen: Die Antwort des Gateways ist unlesbar — arbeite mit lokal gecachten "
           ".kaac-Containern.";
  const std::string failures = failed.empty()
                                   ? ""
                                   : fmt::format("Aktualisierung von {} .kaac-Container{} fehlgeschlagen: {}",
                                                 failed.size(), failed.size() == 1 ? "" : "n", join(failed, ", "));
  if (!updated.empty())  // A failure beside the successes is named too.
    return fmt::format("{} .kaac-Container vom Gateway aktualisiert: {}{}{}", updated.size(), join(updated, ", "),
                       failures.empty() ? "" : ". ", failures);
  if (!failures.empty()) return failures;
  return "Alle abonnierten .kaac-Container sind aktuell.";
}

}  // namespace

KaacSyncDownloads fetch_kaac_updates(const ActiveEdition& active, const GatewayConnectionConfig& gateway) {
  KaacSyncDownloads fetched{.answer = ask_store(active, gateway)};
  const JsonView offer = fetched.answer ? JsonView(*fetched.answer) : JsonView();
  for (const KaacCatalogDescriptor& update : valid_descriptors(offer["updates_available"])) {
    fetched.downloads.push_back(download_kaac_container(active, gateway, update.group_id, update));
    fetched.groups.push_back(update.group_id);
  }
  return fetched;
}

KaacSyncReport finish_kaac_sync(ActiveEdition& active, const GatewayConnectionConfig& gateway,
                                const KaacSyncDownloads& fetched) {
  const JsonView offer = fetched.answer ? JsonView(*fetched.answer) : JsonView();
  Texts updated;
  Texts failed;
  for (std::size_t index = 0; index < fetched.downloads.size(); ++index) {
    const Result<DownloadedContainer>& download = fetched.downloads[index];
    const bool installed = download && record_kaac_container(active, *download);
    (installed ? updated : failed).push_back(fetched.groups[index]);
  }

  LocalKaacRegistryState& registry = active.registry;
  registry.last_sync_check_epoch_sec = unix_now_or_fixed();
  registry.total_auto_updates_applied = saturating_add(registry.total_auto_updates_applied, updated.size());
  std::ignore = save_kaac_registry(active.profile, registry);  // Only these two figures are at stake.

  return {.edition = active.profile.edition_slug,
          .gateway_url = gateway.gateway_url,
          .gateway_reachable = fetched.answer.has_value(),
          .subscribed_groups = registry.subscribed_groups,
          .up_to_date_groups = string_items_of_json_array(offer["up_to_date"].elements()),
          .updated_or_installed_groups = updated,
          .available_store_catalog = valid_descriptors(offer["catalog_available"]),
          .local_installed_count = registry.installed_containers.size(),
          .status_message = sync_message(fetched.answer, updated, failed)};
}

KaacSyncReport sync_kaac_containers(ActiveEdition& active, const GatewayConnectionConfig& gateway) {
  return finish_kaac_sync(active, gateway, fetch_kaac_updates(active, gateway));
}

}  // namespace oxel
