/*
 * Assembles the reply that the page gets after a request. The open module and the student's widget
 * parameters give the picture, the modules of the active grade give the rows, and the band of that
 * grade limits the grades on offer. Most text is borrowed from the state, while the picture, its
 * summary and the lists belong to the reply.
 */
#include "pimo_math_arena/arena_core/arena_view.h"

#include <set>

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "pimo_math_arena/arena_core/selection.h"
#include "pimo_math_arena/arena_widgets/visual_widget.h"

namespace oxel {
namespace {

// The row's text views point into `module`, so it has to be an element of the state's list and not
// a temporary copy.
PimoModuleOverviewRow overview_row(const PimoStudentState& student, const PimoGradeModule& module) {
  static const PimoLearnerNode kNoProgress;
  const PimoLearnerNode* found = student.personal_graph.node(module.module_id);
  // A module without a node is shown with the figures of a default node, and none is added to the
  // graph.
  const PimoLearnerNode& node = found ? *found : kNoProgress;
  const bool unlocked = is_module_unlocked(student, module);
  return {
      .module_order = module.module_order,
      .module_id = module.module_id,
      .grade = module.grade,
      .book_chapter_title = module.book_chapter_title,
      .book_pages = module.book_pages,
      .visual_widget_kind = module.visual_widget_kind,
      .visual_widget_title_de = module.visual_widget_title_de,
      .cloud_document_id = module.cloud_document_id,
      .mastered = node.deep_mastered || student.has_mastered(module.module_id),
      .requires_module_id = module.requires_module_id,
      .prerequisite_met = unlocked,
      .locked_by_gate = !unlocked && student.personal_graph.sequential_gate_enabled,
      .mastery_percent = node.mastery_percent,
      .unassisted_streak = node.unassisted_streak,
      .exercises_solved = node.exercises_solved,
  };
}

std::vector<PimoModuleOverviewRow> overview_of_active_grade(const PimoArenaState& state) {
  std::vector<PimoModuleOverviewRow> rows;
  for (const PimoGradeModule& module : state.modules)
    if (module.grade == state.student_state.active_grade) rows.push_back(overview_row(state.student_state, module));
  return rows;
}

std::vector<PimoGradeCode> grades_of_active_subject(const PimoArenaState& state) {
  const PimoSubjectBand& band = band_of(state.student_state.active_grade);
  // The set drops repeated grades and sorts them, so modules of grades 5, 3 and 5 give 3 and 5.
  std::set<PimoGradeCode> grades;
  for (const PimoGradeModule& module : state.modules)
    if (band.offers(module.grade)) grades.insert(module.grade);
  return {grades.begin(), grades.end()};
}

}  // namespace

PimoArenaView build_arena_view(const PimoArenaState& state, ArenaAction action) {
  const PimoGradeModule& module = state.active_module();
  auto [svg, summary] = render_visual_widget(module.visual_widget_kind, state.student_state.active_params);
  std::vector<PimoModuleOverviewRow> overview = overview_of_active_grade(state);
  // Braced initialisers run in the order written, so `overview.size()` is read before the later
  // line moves the rows away.
  return {
      .action_executed = action,
      .container_id = state.container_id,
      .primary_textbook = state.primary_textbook,
      .workbooks = state.workbooks,
      .sha256_signature = state.sha256_signature,
      .available_grades = grades_of_active_subject(state),
      .total_modules = overview.size(),
      .active_module = {module},
      .active_visual_svg = std::move(svg),
      .active_visual_summary_de = std::move(summary),
      .student_state = {state.student_state},
      .modules_overview = std::move(overview),
      .library_inventory = {state.library_inventory},
  };
}

}  // namespace oxel
