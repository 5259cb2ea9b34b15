#pragma once

#include "openai_gateway/chat_completion.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// Everything under /api/manager/.
void mount_manager_routes(Router& router, GuardedView<ManagerSuiteState> manager);

/// /v1/models and /v1/chat/completions, both also under /api.
void mount_openai_routes(Router& router, GuardedView<ManagerSuiteState> manager, ChatTurnRunner run_turn);

}  // namespace oxel
