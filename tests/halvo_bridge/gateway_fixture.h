#pragma once

#include <gmock/gmock.h>

#include "halvo_bridge/gateway_config.h"
#include "testing/stand_in_server.h"

namespace oxel::testing {

inline constexpr const char* kResolveRoute = "POST /api/v1/graph/resolve-query";
inline constexpr const char* kChunksRoute = "GET /api/v1/catalog/*";
inline constexpr const char* kContextRoute = "POST /api/v1/graph/compile-context";

inline GatewayConnectionConfig settings_for(const std::string& url, const std::string& fallback_url = "") {
  GatewayConnectionConfig settings = gateway_config_from_env();
  settings.gateway_url = url;
  // Without a separate fallback both addresses are the same, so no second gateway can answer by
  // surprise.
  settings.fallback_url = fallback_url.empty() ? url : fallback_url;
  settings.api_key = "geheim";
  return settings;
}

}  // namespace oxel::testing
