#pragma once

#include <cstdint>
#include <string_view>

#include "pimo_math_arena/arena_exercises/generator.h"

namespace oxel {

/// A puzzle of two steps for the subject of `shelf.resolve(module_id)`, and in maths for its age group. Successive
/// variants go through the four or five puzzles there are for it.
PimoExercise generate_olympiad_puzzle(const PimoModuleShelf& shelf, std::string_view module_id, std::uint32_t variant);

}  // namespace oxel
