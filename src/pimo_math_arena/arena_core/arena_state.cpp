/*
 * Connects the records of the learner with the catalogue and the exercise generator. Lookups and
 * new exercises both go through a shelf that pairs the module list with the id of the open module.
 * Points, verdicts and masteries are changed through the student's methods, which keep related
 * fields in step.
 */
#include "pimo_math_arena/arena_core/arena_state.h"

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "pimo_math_arena/arena_exercises/generator.h"

namespace oxel {
namespace {

PimoModuleShelf shelf_of(const PimoArenaState& state) { return {state.modules, state.student_state.active_module_id}; }

}  // namespace

bool PimoStudentState::mark_mastered(std::string_view module_id) {
  // The check keeps the list free of duplicates and tells the caller whether anything changed.
  if (has_mastered(module_id)) return false;
  mastered_modules.emplace_back(module_id);
  return true;
}

void PimoStudentState::earn_xp(PimoGradeCode grade, std::uint32_t points) {
  xp_points += points;
  // A subject without points yet starts at zero, because the map creates the entry. Adding to both
  // counters here keeps the subject figures in line with the total.
  xp_by_subject[std::string(band_of(grade).folder)] += points;
}

void PimoStudentState::earn_spendable_xp(PimoGradeCode grade, std::uint32_t points) {
  earn_xp(grade, points);
  personal_graph.arcade_spendable_xp += points;
}

void PimoStudentState::tell(std::optional<bool> is_correct, std::string feedback) {
  last_feedback_is_correct = is_correct;
  last_feedback_de = std::move(feedback);
}

const PimoGradeModule& PimoArenaState::active_module() const {
  return shelf_of(*this).resolve(student_state.active_module_id);
}

PimoExercise PimoArenaState::exercise(std::string_view module_id, std::uint32_t variant, std::string_view kind) const {
  return generate_module_exercise(shelf_of(*this), module_id, variant, kind);
}

void ensure_learner_nodes(PimoArenaState& state) {
  // A node that exists is left as it is, so restored progress survives. Where modules share an id,
  // the first in the list supplies grade and title.
  for (const PimoGradeModule& module : state.modules)
    state.student_state.personal_graph.nodes.try_emplace(module.module_id,
                                                         PimoLearnerNode{
                                                             .module_id = module.module_id,
                                                             .grade = module.grade,
                                                             .title_de = module.book_chapter_title,
                                                             .unlocked_for_school = !module.requires_module_id,
                                                         });
}

void deal_exercise(PimoArenaState& state, std::string_view kind) {
  PimoStudentState& student = state.student_state;
  // The counter is only read here, so a caller who wants another variant has to change it first.
  student.active_exercise = state.exercise(student.active_module_id, student.exercise_variant_counter, kind);
  student.current_hint_level = 0;
  student.current_exercise_used_hint = false;
}

}  // namespace oxel
