#pragma once

#include <functional>

#include "halvo_bridge/connection_config.h"
#include "llm_verbalizer/llm_area.h"
#include "llm_verbalizer/verbalizer_state.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// /api/llm/config, /verify and /probe. `save_vault` is called with no lock held and says whether it succeeded.
void mount_llm_routes(Router& router, GuardedView<ConnectionConfigArea> connection, GuardedView<LlmArea> llm,
                      std::function<bool()> save_vault);

/// /api/verbalizer/inspect
void mount_verbalizer_routes(Router& router, GuardedView<VerbalizerState> verbalizer);

}  // namespace oxel
