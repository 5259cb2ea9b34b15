#pragma once

#include "app_shell/app_state.h"
#include "routing/router.h"

namespace oxel {

/// Every page and route of the program. The router must not outlive `state`.
Router build_router(AppState& state);

}  // namespace oxel
