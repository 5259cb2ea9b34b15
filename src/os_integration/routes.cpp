#include "os_integration/routes.h"

#include "edition_updater/profile.h"
#include "os_integration/autostart.h"
#include "os_integration/desktop_status.h"
#include "support/text.h"

namespace oxel {
namespace {

std::string default_secret_key() { return product_app_id() + ".llm_api_key"; }

AppShellResponse store_reply(const DesktopAreas& areas, const std::string& key, const std::string& secret) {
  const Result<KeyringResult> stored = store_secret(*areas.keystore.lock(), key, secret);
  if (stored && (key == default_secret_key() || key == "cloud_api_key")) areas.use_model_api_key(secret);
  return json_reply(stored);
}

AppShellResponse delete_reply(const DesktopAreas& areas, const std::string& key) {
  const Result<bool> deleted = delete_keystore_secret(*areas.keystore.lock(), key);
  return deleted ? json_reply({{"deleted", *deleted}, {"key", key}}) : error_reply(deleted.error());
}

AppShellResponse retrieve_reply(const DesktopAreas& areas, const std::string& key) {
  const std::optional<std::string> secret = lookup_secret(*areas.keystore.lock(), key);
  return json_reply({{"found", secret.has_value()}, {"key", key}, {"secret", secret}});
}

AppShellResponse unlock_reply(const DesktopAreas& areas) {
  const Result<KeyringResult> stored = unlock_company_vault(*areas.keystore.lock());
  if (!stored) return error_reply(stored.error());
  areas.sphere_session.lock()->biometric_unlocked_company = true;
  return json_reply({{"biometric_unlocked_company", true}, {"keyring_report", *stored}, {"status", "unlocked"}});
}

AppShellResponse keyring_reply(const DesktopAreas& areas, const Request& request) {
  const JsonView body = request.body();
  const std::string action = body["action"].text_or("unlock_company_vault");
  const std::string key = body["key"].text_or(default_secret_key());
  // Else a child could read the PIN's hash, or delete it and set a PIN of its own.
  if (trim(key) == kParentPinKey && (action == "store" || action == "delete" || action == "retrieve"))
    return error_reply("Die Eltern-PIN der Lernwelt lässt sich hier weder lesen noch ändern.", 403);
  if (action == "store") return store_reply(areas, key, body["secret"].text_or(""));
  if (action == "delete") return delete_reply(areas, key);
  if (action == "retrieve") return retrieve_reply(areas, key);
  if (action == "unlock_company_vault") return unlock_reply(areas);
  return not_found_reply(request.path);
}

AppShellResponse autostart_reply(const Request& request) {
  const bool enabled = request.body()["enabled"].flag().value_or(true);
  if (const Result<void> changed = set_autostart(enabled, request.body()["exec_path"].text()); !changed)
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
  router.post("/api/desktop/autostart", MalformedBody::IsRefused, autostart_reply);
}

}  // namespace oxel
