#include "pimo_math_arena/arena_exercises/fraction_exercises.h"

#include "pimo_math_arena/arena_exercises/exercise_table.h"
#include "pimo_math_arena/arena_exercises/generator.h"
#include "support/assets.h"

namespace oxel {
namespace {

constexpr PimoGradeCode kFractionGrade = 6;
/// The only one whose picture has sliders for a fraction to convert.
constexpr std::string_view kModuleWithSliders = "k06_m02";

struct FractionTables {
  ExerciseTable extend, reduce_then_extend, percent_to_fraction, eighths;
  ExerciseTable slider_mission, mission_without_sliders, error_detective, word_problem;
};
BOOST_DESCRIBE_STRUCT(FractionTables, (),
                      (extend, reduce_then_extend, percent_to_fraction, eighths, slider_mission,
                       mission_without_sliders, error_detective, word_problem))

/// The family moves on by one more every four variants, so that a learner who gets this kind on every fourth variant
/// meets them all. A family sees only the remainders 0, 2, 5 and 7 (or 1, 3, 4 and 6) of 8: halving counts them off.
PimoExercise step_by_step_exercise(const FractionTables& tables, const ExerciseOccasion& occasion) {
  const std::uint32_t variant = occasion.variant;
  switch ((variant + variant / 4) % 4) {
    case 0: return tables.extend.exercise(occasion, variant / 2);
    case 1: return tables.reduce_then_extend.exercise(occasion, variant);
    case 2: return tables.percent_to_fraction.exercise(occasion, variant / 2);
    default: return tables.eighths.exercise(occasion, variant);
  }
}

}  // namespace

bool is_fraction_module(std::string_view module_id) {
  return is_one_of(module_id, {kModuleWithSliders, "k05_m03", "k05_m04"});
}

PimoExercise generate_fraction_exercise(std::string_view module_id, std::uint32_t variant, std::string_view kind) {
  static const auto tables = read_asset<FractionTables>("pimo_math_arena/exercises/fractions.json");
  const ExerciseOccasion occasion{module_id, kFractionGrade, variant};
  const ExerciseTable& mission =
      module_id == kModuleWithSliders ? tables.slider_mission : tables.mission_without_sliders;
  kind = choose_exercise_kind(kind, variant);
  if (kind == kWidgetMission) return mission.exercise(occasion, variant);
  if (kind == kErrorDetective) return tables.error_detective.exercise(occasion, variant);
  if (kind == kWordProblem) return tables.word_problem.exercise(occasion, variant);
  return step_by_step_exercise(tables, occasion);
}

}  // namespace oxel
