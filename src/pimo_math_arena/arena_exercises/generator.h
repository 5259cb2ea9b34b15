#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "pimo_math_arena/arena_exercises/exercise.h"

namespace oxel {

/// What the generators see of the arena.
struct PimoModuleShelf {
  /// Never empty.
  std::span<const PimoGradeModule> modules;
  std::string_view active_module_id;

  /// The module of that id; failing that the active one, and failing that the first.
  const PimoGradeModule& resolve(std::string_view module_id) const;
};

/// The requested kind without surrounding white space, whatever it says. Where that leaves nothing, the variants take
/// turns: step by step, widget mission, error detective, word problem.
std::string_view choose_exercise_kind(std::string_view requested_kind, std::uint32_t variant);

/// The one way to an exercise. The same arguments always give the same exercise, and no id or kind is refused; an empty
/// `kind` leaves the choice to the variant. It is a puzzle where exactly that kind is asked for, else one of the
/// module's own exercises, and for a module that has none its guiding question.
PimoExercise generate_module_exercise(const PimoModuleShelf& shelf, std::string_view module_id, std::uint32_t variant,
                                      std::string_view kind = {});

}  // namespace oxel
