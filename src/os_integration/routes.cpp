#include "os_integration/routes.h"

#include "edition_updater/profile.h"
#include "os_integration/autostart.h"
#include "os_integration/desktop_status.h"
#include "routing/action_table.h"
#include "support/text.h"

namespace oxel {
namespace {

std::string default_secret_key() { return product_app_id() + ".llm_api_key"; }

AppShellResponse store_reply(const DesktopAreas& areas, const std::string& key, JsonView body) {
  const std::string secret = body["secret"].text_or("");
  const Result<KeyringResult> stored = store_secret(*areas.keystore.lock(), key, secret);
  if (stored && (key == default_secret_key() || key == "cloud_api_key")) areas.use_model_api_key(secret);
  return json_reply(stored);
}

AppShellResponse delete_reply(const DesktopAreas& areas, const std::string& key, JsonView) {
  const Result<bool> deleted = delete_keystore_secret(*areas.keystore.lock(), key);
  return deleted ? json_reply({{"deleted", *deleted}, {"key", key}}) : error_reply(deleted.error());
}

AppShellResponse retrieve_reply(const DesktopAreas& areas, const std::string& key, JsonView) {
  const std::optional<std::string> secret = lookup_secret(*areas.keystore.lock(), key);
  return json_reply({{"found", secret.has_value()}, {"key", key}, {"secret", secret}});
}

AppShellResponse unlock_reply(const DesktopAreas& areas, const std::string&, JsonView) {
  const Result<KeyringResult> stored = unlock_company_vault(*areas.keystore.lock());
  if (!stored) return error_reply(stored.error());
  areas.sphere_session.lock()->biometric_unlocked_company = true;
  return json_reply({{"biometric_unlocked_company", true}, {"keyring_report", *stored}, {"status", "unlocked"}});
}

using KeyringAction = AppShellResponse (*)(const DesktopAreas&, const std::string& key, JsonView body);

const RouteAction<KeyringAction> kKeyringActions[] = {
    {{"store"}, store_reply},
    {{"delete"}, delete_reply},
    {{"retrieve"}, retrieve_reply},
    {{"unlock_company_vault"}, unlock_reply},
};

AppShellResponse keyring_reply(const DesktopAreas& areas, const Request& request) {
  const JsonView body = request.body();
  const std::string action = body["action"].text_or("unlock_company_vault");
  const std::string key = body["key"].text_or(default_secret_key());
  // Else a child could read the PIN's hash, or delete it and set a PIN of its own, or end the wait after failed tries.
  if (is_one_of(trim(key), {kParentPinKey, kParentPinAttemptsKey}) &&
      is_one_of(action, {"store", "delete", "retrieve"}))
    return error_reply("Die Eltern-PIN der Lernwelt lässt sich hier weder lesen noch ändern.", 403);
  if (const auto run = find_route_action(kKeyringActions, action)) return (*run)(areas, key, body);
  return not_found_reply(request.path);
}

AppShellResponse autostart_reply(const DesktopAreas& areas, const Request& request) {
  const bool enabled = request.body()["enabled"].flag().value_or(true);
  const Texts options = enabled && areas.launch_options ? areas.launch_options() : Texts();
  if (const Result<void> changed = set_autostart(enabled, request.body()["exec_path"].text(), options); !changed)
    return error_reply(changed.error());
  return json_reply({{"autostart_enabled", enabled}, {"autostart_file_path", autostart_file_path().native()}});
}

}  // namespace

void mount_desktop_routes(Router& router, const DesktopAreas& areas) {
  router.get("/api/desktop/status", [areas](const Request&) {
    const bool unlocked = areas.sphere_session.lock()->biometric_unlocked_company;
    const std::string vault_path = areas.vault_path.copy();
    return json_reply(build_desktop_status(*areas.keystore.lock(), unlocked, vault_path));
  });
  router.post("/api/desktop/keyring", MalformedBody::IsRefused,
              [areas](const Request& request) { return keyring_reply(areas, request); });
  router.post("/api/desktop/autostart", MalformedBody::IsRefused,
              [areas](const Request& request) { return autostart_reply(areas, request); });
}

}  // namespace oxel
