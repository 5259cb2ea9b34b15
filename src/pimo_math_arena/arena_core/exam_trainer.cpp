/*
 * Sets up a drill or a mock exam from a preset or from modules that the caller names. The choice
 * of preset comes first, then the move to its grade, then the tasks, which are generated from the
 * state as it stands after the move. The finished trainer replaces the old one, and its first task
 * becomes the open exercise. Every list of module ids used here needs at least one entry, because
 * the code takes its first element and divides by its size.
 */
#include "pimo_math_arena/arena_core/exam_trainer.h"

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "pimo_math_arena/arena_core/feedback.h"

namespace oxel {
namespace {

// The fraction exam lists its tasks one by one and the exam's label names the number in its text,
// so all three have to change together.
constexpr std::uint32_t kExamTaskCount = 8;
constexpr std::string_view kFractionModuleId = "k06_m02";

struct ExamPreset {
  std::string id;
  std::string title_de;
  /// The subject that the exam page lists the preset under.
  std::string subject;
  Texts module_ids;
  /// Makes it a subject's puzzle workshop, which is held in this stage.
  std::optional<PimoGradeCode> puzzle_grade;
};
BOOST_DESCRIBE_STRUCT(ExamPreset, (), (id, title_de, subject, module_ids, puzzle_grade))

ExamPreset choose_preset(const PimoStudentState& student, std::string_view id, Texts module_ids) {
  static const auto presets = read_asset<std::vector<ExamPreset>>("pimo_math_arena/exam_presets.json");
  id = is_blank(id) ? kDefaultExamPresetId : trim(id);
  // For a known preset the caller's `module_ids` are ignored.
  if (const auto preset = std::ranges::find(presets, id, &ExamPreset::id); preset != presets.end()) return *preset;
  // A custom exam without modules falls back on the open one, which keeps the list from being
  // empty.
  if (module_ids.empty()) module_ids.push_back(student.active_module_id);
  return {.id = std::string(id),
          .title_de = kArenaFeedback.fill("exam_custom_title", student.active_grade),
          .module_ids = std::move(module_ids)};
}

/// Maths from grade 7 on, or a stage of a subject; a stage that the subject does not have means its last.
std::optional<PimoGradeCode> grade_named_by(std::string_view id) {
  for (PimoGradeCode grade = 7; grade <= 12; ++grade)
    if (id.starts_with(fmt::format("k{:02}_", grade))) return grade;
  for (const PimoSubjectBand& band : subject_bands()) {
    // With the prefix "eng_" the stem is "eng_s", so an id must name a stage and not just the
    // subject.
    const std::string stem = fmt::format("{}s", band.id_prefix);
    if (band.subject == PimoSubject::Maths || !id.starts_with(stem)) continue;
    // For "eng_s2_m01" the loop passes 1 and stops at 2. If nothing matches, it ends at the last
    // stage without testing it.
    int stage = 1;
    while (stage < band.stages && !id.starts_with(stem + std::to_string(stage))) ++stage;
    return band.code_of(stage);
  }
  return std::nullopt;
}

/// Opens the first of the modules and unlocks them all.
void move_to(PimoArenaState& state, PimoGradeCode grade, const Texts& module_ids) {
  PimoStudentState& student = state.student_state;
  student.active_grade = grade;
  student.active_module_id = module_ids.front();
  if (const PimoGradeModule* module = find_module_by_id(state.modules, student.active_module_id))
    student.active_params = module->default_params;
  for (const std::string& module_id : module_ids) student.personal_graph.unlock_for_school(module_id);
}

void move_to_grade_of(PimoArenaState& state, const ExamPreset& preset) {
  // These presets open the fraction module whatever their own list says, and only that module is
  // unlocked. For the rest, a puzzle grade takes precedence over the grade read from the id. If
  // neither gives a grade, the learner stays in the present module.
  if (preset.id.starts_with("k06_"))
    move_to(state, 6, {std::string(kFractionModuleId)});
  else if (const auto grade = preset.puzzle_grade ? preset.puzzle_grade : grade_named_by(preset.id))
    move_to(state, *grade, preset.module_ids);
}

std::vector<PimoExercise> fraction_exam(const PimoArenaState& state, std::uint32_t variant) {
  std::vector<PimoExercise> tasks;
  for (std::uint32_t topic = 0; topic < 4; ++topic)
    tasks.push_back(state.exercise(kFractionModuleId, 4 * variant + topic, kStepByStep));
  tasks.push_back(state.exercise("k06_m01", variant + 1, kStepByStep));
  tasks.push_back(state.exercise(kFractionModuleId, variant + 1, kErrorDetective));
  tasks.push_back(state.exercise(kFractionModuleId, variant, kWordProblem));
  tasks.push_back(state.exercise(kFractionModuleId, variant + 1, kWordProblem));
  return tasks;
}

std::vector<PimoExercise> set_tasks(const PimoArenaState& state, const ExamPreset& preset) {
  const std::uint32_t variant = state.student_state.exercise_variant_counter;
  if (preset.id == kDefaultExamPresetId) return fraction_exam(state, variant);

  const bool is_workshop = preset.puzzle_grade || preset.id.starts_with("olympiade_");
  std::vector<PimoExercise> tasks;
  // The modules take turns while the variant rises. Three modules are used in the order 0, 1, 2,
  // 0, 1, 2, 0, 1, and the first gets the variants +0, +3 and +6.
  for (std::uint32_t index = 0; index < kExamTaskCount; ++index)
    tasks.push_back(state.exercise(preset.module_ids[index % preset.module_ids.size()], variant + index,
                                   is_workshop ? kOlympiadPuzzle : kStepByStep));
  return tasks;
}

}  // namespace

void arena_start_exam_trainer(PimoArenaState& state, std::string_view preset_id, std::string_view mode,
                              Texts module_ids) {
  PimoStudentState& student = state.student_state;
  // Chosen before the move, because a custom exam takes its title and its fallback module from the
  // grade and module open at this point.
  const ExamPreset preset = choose_preset(student, preset_id, std::move(module_ids));
  // Any other mode, an empty one included, starts a drill.
  const bool is_exam = is_one_of(mode, {"exam_simulation", "exam"});
  move_to_grade_of(state, preset);
  // Assigning a whole new trainer also resets the score, the evaluations and the submitted flag of
  // the previous exam.
  student.exam_trainer = {
      .active = true,
      .mode = is_exam ? ExamTrainerMode::ExamSimulation : ExamTrainerMode::Drill,
      .selected_preset_id = preset.id,
      .selected_preset_title_de = preset.title_de,
      .selected_module_ids = preset.module_ids,
      .exam_tasks = set_tasks(state, preset),
  };
  student.active_exercise = student.exam_trainer.exam_tasks.front();
  const std::string_view mode_label = is_exam ? "Probe-Klassenarbeit mit 8 Aufgaben" : "Adaptives Übungs-Training";
  student.tell(std::nullopt, kArenaFeedback.fill("exam_started", mode_label, preset.title_de));
}

}  // namespace oxel
