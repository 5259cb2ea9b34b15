#pragma once

#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// Sets a mock exam of eight tasks and drops the previous one.
///
/// The tasks come from the modules of the preset (`exam_presets.json`); for any other id from `module_ids`, or from the
/// open module when there are none. An id that begins like a grade or stage ("k08_", "bio_s2") also moves the arena
/// there and frees the modules from the sequential gate.
void arena_start_exam_trainer(PimoArenaState& state, std::string_view preset_id, std::string_view mode,
                              Texts module_ids);

}  // namespace oxel
