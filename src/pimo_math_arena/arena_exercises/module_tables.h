#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_exercises/exercise.h"

namespace oxel {

/// The exercise from the module's own table, whose kind is the table's. Nothing when the module has no table, or leaves
/// exactly this `requested_kind` to the generic exercise.
std::optional<PimoExercise> generate_table_exercise(std::string_view module_id, std::uint32_t variant,
                                                    std::string_view requested_kind);

/// The question whether mass changes on the moon; tables quote it as `{trick_question}`.
std::string build_trick_question_text();

}  // namespace oxel
