#pragma once

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// The built-in modules with the container files on disk laid over them, the saved progress, and the first module of
/// grade 1 open.
PimoArenaState build_arena_state();

}  // namespace oxel
