/*
 * Moves the learner between grades, modules and exercises by rewriting the arena state in place.
 * Every way into a module ends in `open_module`, which sets the header, the active module and its
 * parameters and deals an exercise; the caller adds the feedback afterwards. The gate is asked in
 * `arena_select_module` alone, and only on request: choosing a grade, asking for the next exercise
 * and unlocking a module all go past it. A refused module is remembered in
 * `gate_blocked_module_id`, so that a later unlock without an id knows which one is meant.
 */
#include "pimo_math_arena/arena_core/selection.h"

#include <cmath>

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "pimo_math_arena/arena_core/feedback.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"

namespace oxel {
namespace {

const PimoGradeModule* first_module_of_grade(const PimoModules& modules, PimoGradeCode code) {
  const PimoGradeModule* first = nullptr;
  for (const PimoGradeModule& module : modules) {
    // Order 1 wins wherever it stands in the list; a grade without it gives its first listed
    // module, and a grade without modules gives null.
    if (module.grade != code) continue;
    if (module.module_order == 1) return &module;
    if (!first) first = &module;
  }
  return first;
}

// Ids are tried first and over all grades, so an id that itself begins with "m" is matched before
// the prefix is cut off.
const PimoGradeModule* find_requested_module(const PimoArenaState& state, std::string_view request) {
  for (const PimoGradeModule& module : state.modules)
    if (equals_ignoring_ascii_case(module.module_id, request)) return &module;

  // "m3" becomes "3" and is compared as text with the order in the active grade, so "03" finds
  // nothing.
  if (request.starts_with('m') || request.starts_with('M')) request.remove_prefix(1);
  for (const PimoGradeModule& module : state.modules)
    if (module.grade == state.student_state.active_grade && std::to_string(module.module_order) == request)
      return &module;
  return nullptr;
}

// The module must have a prerequisite, which holds after `is_module_unlocked` has said no. The
// open module and its exercise stay as they are.
void refuse_at_gate(PimoArenaState& state, const PimoGradeModule& module) {
  const PimoGradeModule* prerequisite = find_module_by_id(state.modules, *module.requires_module_id);
  // A prerequisite that is not among the modules is named by its bare id.
  const std::string& prerequisite_title = prerequisite ? prerequisite->book_chapter_title : *module.requires_module_id;
  state.student_state.gate_blocked_module_id = module.module_id;
  state.student_state.tell(false, kArenaFeedback.fill("gate_refused", module.book_chapter_title, prerequisite_title));
}

}  // namespace

bool is_module_unlocked(const PimoStudentState& student, const PimoGradeModule& module) {
  if (!module.requires_module_id || student.has_mastered(*module.requires_module_id)) return true;
  // The module's own node can open it whatever the state of the prerequisite: by a waiver, or
  // because it is deeply mastered already.
  const PimoLearnerNode* own = student.personal_graph.node(module.module_id);
  if (own && (own->unlocked_for_school || own->deep_mastered)) return true;
  const PimoLearnerNode* prerequisite = student.personal_graph.node(*module.requires_module_id);
  // A prerequisite missing from the mastered ones still counts at 100 percent or by deep mastery;
  // 99 percent is not enough, and without a node the module stays locked.
  return prerequisite && (prerequisite->deep_mastered || prerequisite->mastery_percent >= 100);
}

void open_module(PimoArenaState& state, const PimoGradeModule& module) {
  state.container_id = container_id_of(module.grade);
  state.primary_textbook = headline_of(module.grade);
  PimoStudentState& student = state.student_state;
  student.active_grade = module.grade;
  student.active_module_id = module.module_id;
  student.active_params = module.default_params;
  // With the refusal forgotten, an unlock without an id means the module opened here.
  student.gate_blocked_module_id.reset();
  // Comes last, when the state already names the new module.
  deal_exercise(state);
}

void arena_select_grade(PimoArenaState& state, PimoGradeCode code) {
  const PimoGradeModule* module = first_module_of_grade(state.modules, code);
  // Relies on grade 1 having a module, since the result is dereferenced next.
  if (!module) module = first_module_of_grade(state.modules, 1);
  open_module(state, *module);
  // The emblem follows the module's grade, not `code`, so after the fallback the message names
  // what was really opened.
  state.student_state.tell(std::nullopt, fmt::format("{} {} aktiviert! {} geöffnet.", band_of(module->grade).emblem,
                                                     state.primary_textbook, module->book_chapter_title));
}

bool arena_select_module(PimoArenaState& state, std::string_view request, bool respect_gate) {
  const PimoGradeModule* module = find_requested_module(state, trim(request));
  // True although nothing was opened: false is kept for a refusal by the gate.
  if (!module) return true;
  PimoStudentState& student = state.student_state;
  if (respect_gate && student.personal_graph.sequential_gate_enabled && !is_module_unlocked(student, *module)) {
    refuse_at_gate(state, *module);
    return false;
  }
  open_module(state, *module);
  student.tell(std::nullopt, kArenaFeedback.fill("module_opened", module->book_chapter_title));
  return true;
}

namespace {

/// How many variants are looked at for a task that differs from the one on screen.
constexpr std::uint32_t kVariantsTried = 16;

/// Two exercises ask the same when they say the same and want the same.
bool asks_the_same(const PimoExercise& a, const PimoExercise& b) {
  // Ids, hints and badges do not count: the generic exercises of variants 4 and 8 differ only in
  // their id when the kind is the same, and so ask the same. The sizes must agree before the loop
  // indexes both lists.
  if (a.prompt_de != b.prompt_de || a.kind != b.kind || a.step_fields.size() != b.step_fields.size()) return false;
  for (std::size_t i = 0; i < a.step_fields.size(); ++i)
    if (a.step_fields[i].label_de != b.step_fields[i].label_de ||
        a.step_fields[i].expected_value != b.step_fields[i].expected_value)
      return false;
  // Equal wording with other targets is another task, since the picture has to be set differently.
  return a.target_widget_params == b.target_widget_params;
}

}  // namespace

void arena_next_exercise(PimoArenaState& state, std::string_view kind, std::string_view module_id) {
  PimoStudentState& student = state.student_state;
  module_id = trim(module_id);
  // Skipped for the module already open, whose parameters would otherwise go back to their
  // defaults. An id that names no module leaves the open one in place, and the next exercise comes
  // from there.
  if (!module_id.empty() && module_id != student.active_module_id) arena_select_module(state, module_id, false);
  // Read after the switch: in a newly opened module the exercise that `open_module` dealt is the
  // one to differ from.
  const std::optional<PimoExercise> shown = student.active_exercise;
  // With the counter at 7, variants 8 to 23 are looked at. If 8 asks the same as the screen and 9
  // does not, the counter ends at 9; if none differs it stays at 8.
  const std::uint32_t first = ++student.exercise_variant_counter;
  // A module with one guiding question may have nothing else to deal: it says so rather than deal the same again.
  for (std::uint32_t tried = 0; tried < kVariantsTried; ++tried) {
    const PimoExercise next = state.exercise(student.active_module_id, first + tried, kind);
    // With nothing on screen the first variant is taken at once, so the code after the loop is
    // reached only when `shown` has a value.
    if (shown && asks_the_same(next, *shown)) continue;
    student.exercise_variant_counter = first + tried;
    deal_exercise(state, kind);
    return student.tell(std::nullopt, kArenaFeedback.fill("exercise_generated", student.active_exercise->kind_badge_de,
                                                          student.active_exercise->subtopic_title_de));
  }
  // The exercise stays on screen, but its hints start over.
  student.current_hint_level = 0;
  student.tell(std::nullopt, kArenaFeedback.fill("no_other_exercise", shown->subtopic_title_de));
}

void arena_update_params(PimoArenaState& state, const PimoWidgetParams& params) {
  // NaN and infinity are skipped, which keeps the control's earlier value; a name not yet present
  // is added.
  for (const auto& [name, value] : params)
    if (std::isfinite(value)) state.student_state.active_params[name] = value;
}

void arena_unlock_module_for_school(PimoArenaState& state, std::string_view module_id) {
  PimoStudentState& student = state.student_state;
  // Held as a separate string because opening the module clears `gate_blocked_module_id` and
  // rewrites `active_module_id`.
  const std::string target = is_blank(module_id) ? student.gate_blocked_module_id.value_or(student.active_module_id)
                                                 : std::string(trim(module_id));
  student.personal_graph.unlock_for_school(target);
  // Only the direct prerequisite is marked, not the chain of modules before it.
  if (const PimoGradeModule* module = find_module_by_id(state.modules, target); module && module->requires_module_id)
    student.mark_mastered(*module->requires_module_id);
  save_learner_graph(student);
  arena_select_module(state, target, false);
}

void arena_toggle_sequential_gate(PimoArenaState& state, std::optional<bool> enabled) {
  PimoStudentState& student = state.student_state;
  bool& gate = student.personal_graph.sequential_gate_enabled;
  // `gate` is a reference into the learner's graph, so this must come before the save.
  gate = enabled.value_or(!gate);
  student.gate_blocked_module_id.reset();
  save_learner_graph(student);
  student.last_feedback_de = kArenaFeedback.text(gate ? "gate_on" : "gate_off");
}

}  // namespace oxel
