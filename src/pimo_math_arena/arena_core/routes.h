#pragma once

#include <optional>

#include "pimo_math_arena/arena_core/arena_state.h"
#include "pimo_math_arena/arena_core/parent_pin.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// GET and POST /api/demo/pimo. The first request builds the state, which spares start-up the parsing of every module.
/// Switching the arcade lock and giving a ticket take the parents' PIN, which the first "set_parent_pin" sets; once it
/// is set, so do opening a module past the gate, switching the gate and loading a learning container. Wrong PINs make
/// the next try wait (`check_parent_pin`). GET /api/demo/pimo/parents says whether a PIN is set, and until when the
/// next try must wait. `pins` must not need the arena's lock.
void mount_arena_routes(Router& router, GuardedView<std::optional<PimoArenaState>> arena, ParentPinStore pins);

}  // namespace oxel
