#pragma once

#include <cstdint>
#include <string_view>

#include "pimo_math_arena/arena_exercises/exercise.h"

namespace oxel {

/// The module's guiding question as an exercise of one step. The kind only chooses the badge.
PimoExercise generate_generic_exercise(const PimoGradeModule& module, std::uint32_t variant, std::string_view kind);

}  // namespace oxel
