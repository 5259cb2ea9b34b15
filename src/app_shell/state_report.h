#pragma once

#include "app_shell/app_state.h"
#include "support/json.h"

namespace oxel {

/// The reply of GET /api/state: the first twelve areas of the lock order at one moment.
Json state_report(AppState& state);

}  // namespace oxel
