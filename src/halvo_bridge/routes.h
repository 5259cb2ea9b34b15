#pragma once

#include <functional>
#include <string>

#include "halvo_bridge/connection_config.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// What a change of the gateway settings needs of the layers above. Both are called with no lock held.
struct GatewaySettingsHooks {
  std::function<void(const std::string& gateway_url)> set_model_proxy_endpoint;
  /// Says whether it worked.
  std::function<bool()> save_vault;
};

/// /api/gateway/config and /api/gateway/probe.
void mount_gateway_routes(Router& router, GuardedView<ConnectionConfigArea> connection_config,
                          GatewaySettingsHooks hooks);

}  // namespace oxel
