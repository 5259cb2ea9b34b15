#pragma once

/// The gateway settings and their sources. Each overrides the one before: the environment, the vault, the environment
/// again, the command line, the settings route. URL and key end up in request headers, so from every source a value
/// that holds a control character is ignored.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "support/describe.h"

namespace oxel {

/// Where the gateway's URL came from: the built-in address, a setting, the vault or the command line.
BOOST_DEFINE_ENUM_CLASS(GatewayConfigSource, DefaultLocal, Env, Vault, Cli)
constexpr auto json_names(GatewayConfigSource) { return std::array{"DefaultLocal", "ENV", "Vault", "CLI"}; }

/// Where the knowledge-graph gateway is, and how to authenticate to it.
struct GatewayConnectionConfig {
  std::string gateway_url;
  std::string fallback_url;
  std::string api_key;
  GatewayConfigSource config_source = GatewayConfigSource::DefaultLocal;
  /// Whether the gateway URL is also the model proxy's endpoint.
  bool auto_sync_llm_proxy = true;
  std::string compiled_default_url;
};
BOOST_DESCRIBE_STRUCT(GatewayConnectionConfig, (),
                      (gateway_url, fallback_url, api_key, config_source, auto_sync_llm_proxy, compiled_default_url))

/// The first of these variables that is set, even when it is blank. One with a control character counts as unset.
std::optional<std::string> first_variable(std::initializer_list<const char*> names);

/// The key that is sent when none is configured: the setting `OXEL_DEFAULT_GATEWAY_KEY`.
std::string default_gateway_credential();

GatewayConnectionConfig gateway_config_from_env();

/// Installs the settings read from a vault, unless their URL is blank, and then lets the environment override them.
void adopt_stored_gateway_settings(GatewayConnectionConfig& settings, const GatewayConnectionConfig& stored);

/// Makes the normalised `url` both the gateway URL and the fallback. False when it is ignored.
bool set_gateway_url(GatewayConnectionConfig& settings, std::string_view url, GatewayConfigSource source);
/// Takes `api_key` as it stands, unless it is ignored.
void set_gateway_key(GatewayConnectionConfig& settings, std::string_view api_key);

/// What follows "Authorization: Basic " in a gateway request.
std::string basic_auth_token(std::string_view api_key);

/// Stands for a key in replies. A client that sends it back means "leave the key as it is".
inline constexpr std::string_view kKeyMask = "********";
inline std::string masked_key(std::string_view key) { return std::string(key.empty() ? "" : kKeyMask); }

/// The settings as a reply may show them.
GatewayConnectionConfig with_masked_key(GatewayConnectionConfig settings);

}  // namespace oxel
