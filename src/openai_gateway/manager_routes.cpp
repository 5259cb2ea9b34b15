/*
 * Serves the manager page: one route reads the state and the others change it. The toggles and the
 * device mode share a wrapper that applies one change and replies with the new view, while key
 * creation can fail and has its own reply. Each handler holds the state's lock from the change
 * until the view is built, so the view shows exactly the state that the change left.
 */
#include "openai_gateway/routes.h"

namespace oxel {
namespace {

constexpr std::size_t kMaxScopes = 256;
/// Keys are never removed, so this bounds what requests can pile up; each key is kept small as well.
constexpr std::size_t kMaxScopedKeys = 256;
// Counted in characters, while a scope's limit is in bytes.
constexpr std::size_t kMaxLabelChars = 200;
constexpr std::size_t kMaxScopeBytes = 128;

/// Sets `flag` of the first item with that identifier, if there is one.
template <class Item>
void set_flag(std::vector<Item>& items, std::string Item::*identifier, JsonView wanted, bool Item::*flag, bool value) {
  const auto item = std::ranges::find(items, wanted.text_or(""), identifier);
  // An unknown identifier changes nothing and is not reported; the reply is the unchanged view.
  if (item != items.end()) (*item).*flag = value;
}

void set_scoped_key_active(ManagerSuiteState& state, JsonView body) {
  // A missing or malformed `active` switches the key off, whereas connectors and satellites
  // default to on.
  set_flag(state.scoped_api_keys, &ScopedApiKey::key_id, body["key_id"], &ScopedApiKey::active,
           body["active"].flag().value_or(false));
}

void set_connector_enabled(ManagerSuiteState& state, JsonView body) {
  set_flag(state.mcp_connectors, &ManagerConnector::connector_id, body["connector_id"], &ManagerConnector::enabled,
           body["enabled"].flag().value_or(true));
}

void set_satellite_authorized(ManagerSuiteState& state, JsonView body) {
  set_flag(state.mcp_satellites, &ManagerSatellite::satellite_id, body.first_of("satellite_id", "node_id"),
           &ManagerSatellite::authorized, body["authorized"].flag().value_or(true));
}

void set_device_mode(ManagerSuiteState& state, JsonView body) {
  // An unrecognised name selects the desktop layout instead of keeping the current one.
  state.device_form_factor = parse_device_form_factor(body.first_of("device_form_factor", "mode").text_or(""));
}

/// The only reply that shows a token in full.
Result<Json> create_key(ManagerSuiteState& state, JsonView body) {
  // All limits are checked before `create_scoped_key`, so a refused request leaves no key behind.
  if (body["scopes"].elements().size() > kMaxScopes) return fail("A key can have at most {} scopes", kMaxScopes);
  if (state.scoped_api_keys.size() >= kMaxScopedKeys)
    return fail("Es gibt schon {} Schlüssel; weitere lassen sich nicht anlegen.", kMaxScopedKeys);
  Texts scopes = body["scopes"].texts().value_or(default_key_scopes());
  if (std::ranges::any_of(scopes, [](const std::string& scope) { return scope.size() > kMaxScopeBytes; }))
    return fail("Ein Geltungsbereich darf höchstens {} Bytes lang sein.", kMaxScopeBytes);
  const std::string label = body.first_of("app_name", "app_label").text_or("External OpenAI App");
  // A longer label is cut, not refused, and a rate limit too large for 32 bits becomes the largest
  // value that fits.
  const ScopedApiKey key =
      create_scoped_key(state.scoped_api_keys, first_chars(label, kMaxLabelChars), std::move(scopes),
                        saturating_cast<std::uint32_t>(body["rate_limit_per_min"].count().value_or(kDefaultRateLimit)));
  // The key is a copy with its token, while the snapshot lists the same key with only its preview.
  return Json{{"created_key", key}, {"snapshot", build_manager_view(state)}};
}

}  // namespace

void mount_manager_routes(Router& router, GuardedView<ManagerSuiteState> manager) {
  const auto showing_view_after = [manager](void (*change)(ManagerSuiteState&, JsonView)) {
    // Captures copies of the view and the function pointer, since the handler runs long after this
    // function has returned.
    return [manager, change](const Request& request) {
      const auto state = manager.lock();
      change(*state, request.body());
      return json_reply(build_manager_view(*state));
    };
  };
  router.get("/api/manager/state",
             [manager](const Request&) { return json_reply(build_manager_view(*manager.lock())); });
  // The temporary lock lives until the end of the full expression, so it covers building the reply
  // too.
  router.post("/api/manager/keys/create",
              [manager](const Request& request) { return json_reply(create_key(*manager.lock(), request.body())); });
  router.post("/api/manager/keys/toggle", showing_view_after(set_scoped_key_active));
  router.post("/api/manager/device-mode", showing_view_after(set_device_mode));
  router.post("/api/manager/mcp/toggle-connector", showing_view_after(set_connector_enabled));
  router.post("/api/manager/mcp/toggle-satellite", showing_view_after(set_satellite_authorized));
}

}  // namespace oxel
