/*
 * Builds the manager's starting state and the view of it that may leave the program. Seeding reads
 * an asset, settles the master key between keystore, environment and default, and then lets
 * environment variables replace the demo keys' tokens. The state holds tokens in full;
 * `build_manager_view` copies it and puts previews in their place, so replies should be made from
 * the view and not from the state.
 */
#include "openai_gateway/manager_suite.h"

#include "support/assets.h"
#include "support/environment.h"

namespace oxel {
namespace {

// Changing this name would orphan a stored key, and the next start would use the configured one.
constexpr std::string_view kMasterKeyEntry = "local_openai_api_key";
constexpr std::size_t kMinMasterKeyBytes = 24;

struct DemoKey {
  /// The environment variable that replaces the key's token.
  std::string setting;
  ScopedApiKey key;
};
BOOST_DESCRIBE_STRUCT(DemoKey, (), (setting, key))

struct ManagerSeed {
  std::string default_master_key;
  std::vector<DemoKey> demo_keys;
  std::vector<ManagerConnector> connectors;
  std::vector<ManagerSatellite> satellites;
};
BOOST_DESCRIBE_STRUCT(ManagerSeed, (), (default_master_key, demo_keys, connectors, satellites))

struct MasterKey {
  std::string token;
  /// Rather than in the local keystore file, or nowhere.
  bool in_os_keyring = false;
};

MasterKey obtain_master_key(KeystoreHandle& keystore, const std::string& default_key) {
  const bool has_os_keyring = keystore.backend != KeyringBackend::LocalProtectedKeystore;
  // A failed lookup reads as an empty text, which is too short to be accepted below.
  const std::string stored = lookup_secret(keystore, kMasterKeyEntry).value_or("");
  const std::string configured = env_setting("OXEL_MASTER_API_KEY").value_or(default_key);
  // The default, which everyone knows, must not outlive its replacement only because a first start has stored it.
  const bool is_replaced_default = stored == default_key && configured != default_key;
  // A valid stored key wins even over `OXEL_MASTER_API_KEY`, unless it is the default. If the
  // default is stored and the variable holds another key, the variable's key is used and stored in
  // its place.
  if (stored.size() >= kMinMasterKeyBytes && stored.starts_with(kLocalKeyPrefix) && !is_replaced_default)
    return {stored, has_os_keyring};

  // The key works even if it cannot be kept.
  const Result<KeyringResult> kept = store_secret(keystore, kMasterKeyEntry, configured);
  // Checks where the key really went, since the store reports its own backend, which need not be
  // the handle's.
  return {configured, kept && kept->success && kept->backend != KeyringBackend::LocalProtectedKeystore};
}

ScopedApiKey master_key_entry(const MasterKey& master) {
  return {.key_id = "key_master_keyring",
          .app_label = "Hub & OS-Keyring Master Key",
          .token_preview = token_preview(master.token),
          .token_secret = master.token,
          .scopes = {kChatScope, "vault.read", "mcp.execute"},
          .rate_limit_per_min = 120,
          .stored_in_os_keyring = master.in_os_keyring};
}

}  // namespace

ManagerSuiteState seed_manager_suite(KeystoreHandle& keystore) {
  auto seed = read_asset<ManagerSeed>("openai_gateway/manager_seed.json");
  // Must run before the scoped keys are filled, because the first of them is made from its result.
  const MasterKey master = obtain_master_key(keystore, seed.default_master_key);
  ManagerSuiteState state{.master_local_api_key = master.token,
                          .mcp_connectors = std::move(seed.connectors),
                          .mcp_satellites = std::move(seed.satellites),
                          .keyring_backend = keystore.backend};
  // The master key comes first in the list, ahead of the demo keys.
  state.scoped_api_keys.push_back(master_key_entry(master));
  for (auto& [setting, key] : seed.demo_keys) {
    // Without the variable, the token from the asset stays in force.
    key.token_secret = env_setting(setting.c_str()).value_or(key.token_secret);
    state.scoped_api_keys.push_back(std::move(key));
  }
  // Fills in the home directory once, at the start; if `HOME` is unset, an empty text takes its
  // place.
  for (ManagerConnector& connector : state.mcp_connectors)
    connector.target_uri = fill_named(connector.target_uri, {{"home", env_setting("HOME").value_or("")}});
  return state;
}

ManagerView build_manager_view(const ManagerSuiteState& state) {
  ManagerView view{.strict_loopback_isolation = state.strict_loopback_isolation,
                   .bind_address = state.bind_address,
                   .governance_active = state.governance_active,
                   .keyring_backend = state.keyring_backend,
                   .master_local_api_key = token_preview(state.master_local_api_key),
                   .device_form_factor = state.device_form_factor,
                   .scoped_api_keys = state.scoped_api_keys,
                   .mcp_connectors = state.mcp_connectors,
                   .mcp_satellites = state.mcp_satellites,
                   .audit_trail = state.audit_trail.entries(),
                   .total_openai_requests = state.total_openai_requests,
                   .total_governance_blocks = state.total_governance_blocks};
  // Overwrites the view's copies only. A new field that holds a token needs the same treatment
  // here, because the whole key is copied above.
  for (ScopedApiKey& key : view.scoped_api_keys) key.token_secret = key.token_preview;
  return view;
}

DeviceFormFactor parse_device_form_factor(std::string_view name) {
  // Short names and enumerator names are tried first, then the JSON spelling. Since the last step
  // has a default, parsing cannot fail.
  if (is_one_of(name, {"mobile", "MobileBottomSheet"})) return DeviceFormFactor::MobileBottomSheet;
  if (is_one_of(name, {"voice", "fullscreen", "VoiceSpatialFullscreen"}))
    return DeviceFormFactor::VoiceSpatialFullscreen;
  return from_json_name<DeviceFormFactor>(name).value_or(DeviceFormFactor::DesktopSplitPane);
}

}  // namespace oxel
