#pragma once

#include <optional>

#include "pimo_math_arena/arena_core/arena_state.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/demo/pimo. The first request builds the state, which spares start-up the parsing of every module.
void mount_arena_routes(Router& router, GuardedView<std::optional<PimoArenaState>> arena);

}  // namespace oxel
