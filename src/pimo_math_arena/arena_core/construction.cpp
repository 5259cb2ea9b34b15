/*
 * Builds the state at start-up in a fixed order, with saved progress first so that new nodes only
 * fill its gaps, and the opening module last, when the list is complete.
 */
#include "pimo_math_arena/arena_core/construction.h"

#include "pimo_math_arena/arena_core/container_overlay.h"
#include "pimo_math_arena/arena_core/feedback.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"
#include "pimo_math_arena/arena_core/selection.h"

namespace oxel {

PimoArenaState build_arena_state() {
  PimoArenaState state{.modules = build_builtin_modules()};
  PimoStudentState& student = state.student_state;
  restore_learner_graph(student);
  load_installed_overlays(state);
  ensure_learner_nodes(state);

  // The search result is used unchecked, so grade 1 must never be left without modules.
  open_module(state, *std::ranges::find(state.modules, 1, &PimoGradeModule::grade));
  student.tell(std::nullopt, kArenaFeedback.text("welcome"));
  student.exam_trainer.selected_preset_title_de = kArenaFeedback.text("exam_default_title");
  return state;
}

}  // namespace oxel
