#pragma once

#include "edition_updater/active_edition.h"
#include "halvo_bridge/gateway_config.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// Everything below /api/edition/. Sync and install hold `edition` while they wait for the gateway.
void mount_edition_routes(Router& router, GuardedView<ActiveEdition> edition,
                          GuardedView<GatewayConnectionConfig> gateway_settings);

}  // namespace oxel
