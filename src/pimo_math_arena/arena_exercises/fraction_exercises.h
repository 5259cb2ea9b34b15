#pragma once

#include <cstdint>
#include <string_view>

#include "pimo_math_arena/arena_exercises/exercise.h"

namespace oxel {

/// The modules on fractions, decimals and percentages, which share their exercises.
bool is_fraction_module(std::string_view module_id);

/// A conversion between fraction, decimal and percentage, always of grade 6. The kind is chosen by
/// `choose_exercise_kind`; one that is no widget mission, error detective or word problem means step by step. There the
/// variants 4n to 4n + 3 give one exercise of each of the four families.
PimoExercise generate_fraction_exercise(std::string_view module_id, std::uint32_t variant, std::string_view kind = {});

}  // namespace oxel
