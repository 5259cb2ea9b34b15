/*
 * Sends a request to the first source that can serve it: puzzles, then the shared fraction
 * exercises, then the module's own table, then its guiding question. The order matters, since a
 * puzzle can be asked for in any module, and a table for a fraction module would not be reached.
 */
#include "pimo_math_arena/arena_exercises/generator.h"

#include <array>

#include "pimo_math_arena/arena_catalogue/catalogue.h"
#include "pimo_math_arena/arena_exercises/fraction_exercises.h"
#include "pimo_math_arena/arena_exercises/generic_exercise.h"
#include "pimo_math_arena/arena_exercises/module_tables.h"
#include "pimo_math_arena/arena_exercises/olympiad_puzzles.h"
#include "support/text.h"

namespace oxel {

const PimoGradeModule& PimoModuleShelf::resolve(std::string_view module_id) const {
  // The order of this list is the order of preference.
  for (const std::string_view id : {module_id, active_module_id})
    if (const PimoGradeModule* module = find_module_by_id(modules, id)) return *module;
  return modules.front();
}

std::string_view choose_exercise_kind(std::string_view requested_kind, std::uint32_t variant) {
  constexpr std::array kRotation{kStepByStep, kWidgetMission, kErrorDetective, kWordProblem};
  const std::string_view kind = trim(requested_kind);
  // Variant 6 without a kind gives 6 % 4 = 2, the error detective.
  return kind.empty() ? kRotation[variant % kRotation.size()] : kind;
}

PimoExercise generate_module_exercise(const PimoModuleShelf& shelf, std::string_view module_id, std::uint32_t variant,
                                      std::string_view kind) {
  if (kind == kOlympiadPuzzle) return generate_olympiad_puzzle(shelf, module_id, variant);
  if (is_fraction_module(module_id)) return generate_fraction_exercise(module_id, variant, kind);
  if (auto exercise = generate_table_exercise(module_id, variant, kind)) return *std::move(exercise);
  // Only here is an unknown id replaced, so it gets the guiding question of the active module.
  return generate_generic_exercise(shelf.resolve(module_id), variant, choose_exercise_kind(kind, variant));
}

}  // namespace oxel
