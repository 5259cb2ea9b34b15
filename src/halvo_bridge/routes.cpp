/*
 * Lets a client read and change the gateway settings and probe the gateway. A change is applied
 * under the lock, but the hooks and the probe run after it is released, working on copies.
 * Settings leave here only through `with_masked_key`.
 */
#include "halvo_bridge/routes.h"

#include "http/url.h"

namespace oxel {
namespace {

// Missing, blank and control-character texts are all treated alike: the setting concerned keeps
// its value, and no error is reported.
std::optional<std::string> usable_text(JsonView member) {
  auto text = member.text();
  if (!text || is_blank(*text) || has_control_char(*text)) return std::nullopt;
  return text;
}

/// Returns the new gateway URL when the model proxy has to follow it.
std::optional<std::string> apply_changes(GatewayConnectionConfig& settings, JsonView body) {
  const auto url = usable_text(body.first_of("gateway_url", "url"));
  if (url) set_gateway_url(settings, *url, GatewayConfigSource::Vault);
  if (const auto fallback = usable_text(body["fallback_url"])) settings.fallback_url = normalize_gateway_url(*fallback);
  // A client that sends back the settings as it received them returns the mask, which must not
  // replace the real key.
  if (const auto key = usable_text(body["api_key"]); key && trim(*key) != kKeyMask) settings.api_key = trim(*key);
  if (const auto follows = body["auto_sync_llm_proxy"].flag()) settings.auto_sync_llm_proxy = *follows;

  // Checked after the flag was applied, so a request that sets a URL and turns syncing on takes
  // effect at once. Turning it on without a URL returns nothing.
  if (!url || !settings.auto_sync_llm_proxy) return std::nullopt;
  return settings.gateway_url;
}

}  // namespace

void mount_gateway_routes(Router& router, GuardedView<ConnectionConfigArea> connection_config,
                          GatewaySettingsHooks hooks) {
  router.get("/api/gateway/config", [connection_config](const Request&) {
    // One lock spans the whole reply, so its three parts belong to the same moment.
    const auto connection = connection_config.lock();
    return json_reply(Json{{"config", with_masked_key(connection->gateway_settings)},
                           {"last_probe", connection->last_probe},
                           {"total_gateway_syncs", connection->total_gateway_syncs}});
  });

  router.post("/api/gateway/config", [connection_config, hooks = std::move(hooks)](const Request& request) {
    const auto settings = connection_config.view(&ConnectionConfigArea::gateway_settings);
    // The lock is a temporary that ends with this statement; the hooks below rely on that.
    const auto proxy_endpoint = apply_changes(*settings.lock(), request.body());
    if (proxy_endpoint) hooks.set_model_proxy_endpoint(*proxy_endpoint);
    // A failed save does not undo the change: the status is still "updated", and only
    // `persisted_to_vault` tells.
    const bool persisted = hooks.save_vault();
    return json_reply(
        Json{{"config", with_masked_key(settings.copy())}, {"persisted_to_vault", persisted}, {"status", "updated"}});
  });

  // The gateway may keep the probe waiting for seconds, and no lock is held meanwhile.
  const auto probe = [connection_config](const Request&) {
    const GatewayProbeReport report =
        probe_gateway(connection_config.view(&ConnectionConfigArea::gateway_settings).copy());
    // The lock is taken anew just to store the report. If probes overlap, the last to finish is
    // kept.
    connection_config.lock()->last_probe = report;
    return json_reply(report);
  };
  router.get("/api/gateway/probe", probe);
  router.post("/api/gateway/probe", probe);
}

}  // namespace oxel
