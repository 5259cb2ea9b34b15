/*
 * Gathers the gateway's URL, fallback and key from the environment, a vault and explicit setters,
 * and keeps control characters out of each. At start-up the environment gives the first settings;
 * once a vault has been read, its values are installed and the variables that are set are applied
 * again on top. The remaining helpers prepare the key for a request header or hide it in a reply.
 */
#include "halvo_bridge/gateway_config.h"

#include "http/url.h"
#include "support/encoding.h"
#include "support/environment.h"
#include "support/text.h"

namespace oxel {
namespace {

std::optional<std::string> url_variable() { return first_variable({"OXEL_GATEWAY_URL", "OXEL_HALVO_API_ADDR"}); }

std::optional<std::string> key_variable() {
  return first_variable({"OXEL_API_KEY", "OXEL_WEB_PASSWORD", "HALVO_API_KEY"});
}

// Repairs the stored copy before it replaces the settings. The gateway URL comes first, because a
// bad fallback is replaced by it; in the other order the fallback could take over the bad URL. A
// refused URL also keeps the current source, so that the label still fits the URL.
void install(GatewayConnectionConfig& settings, GatewayConnectionConfig stored) {
  if (has_control_char(stored.gateway_url)) {
    stored.gateway_url = settings.gateway_url;
    stored.config_source = settings.config_source;
  }
  if (has_control_char(stored.fallback_url)) stored.fallback_url = stored.gateway_url;
  if (has_control_char(stored.api_key)) stored.api_key = settings.api_key;
  settings = std::move(stored);
}

}  // namespace

std::optional<std::string> first_variable(std::initializer_list<const char*> names) {
  // A blank value ends the search too: a blank first name hides a filled second one.
  for (const char* name : names)
    if (auto value = env_var(name); value && !has_control_char(*value)) return value;
  return std::nullopt;
}

std::string default_gateway_credential() {
  const auto setting = first_variable({"OXEL_DEFAULT_GATEWAY_KEY"});
  return setting && !is_blank(*setting) ? *setting : "oxel-gw";
}

GatewayConnectionConfig gateway_config_from_env() {
  const std::string url = url_variable().value_or("");
  const std::string key = key_variable().value_or("");
  const std::string gateway_url = normalize_gateway_url(url);
  // Without a variable of its own the fallback equals the gateway URL, and
  // `gateway_candidate_addresses` then yields a single address.
  return {.gateway_url = gateway_url,
          .fallback_url = first_variable({"OXEL_GATEWAY_FALLBACK_URL"}).value_or(gateway_url),
          .api_key = is_blank(key) ? default_gateway_credential() : key,
          .config_source = is_blank(url) ? GatewayConfigSource::DefaultLocal : GatewayConfigSource::Env,
          .auto_sync_llm_proxy = true,
          .compiled_default_url = std::string(kDefaultGatewayUrl)};
}

void adopt_stored_gateway_settings(GatewayConnectionConfig& settings, const GatewayConnectionConfig& stored) {
  if (!is_blank(stored.gateway_url)) install(settings, stored);

  const GatewayConnectionConfig from_env = gateway_config_from_env();
  // URL and fallback change together, so no fallback from the vault remains beside a URL from the
  // environment.
  if (url_variable()) {
    settings.gateway_url = from_env.gateway_url;
    settings.fallback_url = from_env.fallback_url;
    settings.config_source = GatewayConfigSource::Env;
  }
  if (key_variable()) settings.api_key = from_env.api_key;
}

bool set_gateway_url(GatewayConnectionConfig& settings, std::string_view url, GatewayConfigSource source) {
  if (has_control_char(url)) return false;
  // The old fallback goes as well, or requests could still reach the previous gateway.
  settings.gateway_url = settings.fallback_url = normalize_gateway_url(url);
  settings.config_source = source;
  return true;
}

void set_gateway_key(GatewayConnectionConfig& settings, std::string_view api_key) {
  if (!has_control_char(api_key)) settings.api_key = api_key;
}

std::string basic_auth_token(std::string_view api_key) { return base64_encode("admin:" + std::string(api_key)); }

// Works on a copy, so the caller's settings keep the real key. An empty key stays empty, which
// shows that none is set.
GatewayConnectionConfig with_masked_key(GatewayConnectionConfig settings) {
  settings.api_key = masked_key(settings.api_key);
  return settings;
}

}  // namespace oxel
