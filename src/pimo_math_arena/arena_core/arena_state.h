#pragma once

/// All that the arena knows: its modules and its one learner. The records are written to the page as they stand.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pimo_math_arena/arena_catalogue/catalogue.h"
#include "pimo_math_arena/arena_core/learner_graph.h"
#include "pimo_math_arena/arena_exercises/exercise.h"

namespace oxel {

inline constexpr std::string_view kFirstModuleId = "k01_m1_mengen_ziffern_10";
inline constexpr std::string_view kDefaultExamPresetId = "k06_brueche_erweitern_kuerzen_prozent_dezimal";

struct PimoExamTaskEvaluation {
  /// Counted from 1.
  std::uint64_t task_index = 0;
  std::string exercise_id;
  std::string subtopic_title_de;
  std::string prompt_de;
  std::uint32_t points_earned = 0;
  std::uint32_t max_points = 0;
  bool all_steps_correct = false;
  Texts step_feedbacks_de;
  std::string model_solution_de;
  std::optional<std::string> detected_misconception_de;
};
BOOST_DESCRIBE_STRUCT(PimoExamTaskEvaluation, (),
                      (task_index, exercise_id, subtopic_title_de, prompt_de, points_earned, max_points,
                       all_steps_correct, step_feedbacks_de, model_solution_de, detected_misconception_de))

/// How the page presents the trainer's tasks: one after another with feedback, or as a test marked at the end.
BOOST_DEFINE_ENUM_CLASS(ExamTrainerMode, Drill, ExamSimulation)
constexpr auto json_spelling(ExamTrainerMode) { return Spelling::Snake; }

struct PimoExamTrainer {
  bool active = false;
  ExamTrainerMode mode = ExamTrainerMode::Drill;
  std::string selected_preset_id{kDefaultExamPresetId};
  std::string selected_preset_title_de;
  Texts selected_module_ids = {"k06_m01", "k06_m02"};
  std::vector<PimoExercise> exam_tasks;
  bool exam_submitted = false;
  std::uint32_t exam_score_points = 0;
  std::uint32_t exam_max_points = 0;
  double exam_percent = 0;
  std::string exam_grade_mark_de;
  std::string exam_summary_de;
  std::vector<PimoExamTaskEvaluation> exam_task_evaluations;
};
BOOST_DESCRIBE_STRUCT(PimoExamTrainer, (),
                      (active, mode, selected_preset_id, selected_preset_title_de, selected_module_ids, exam_tasks,
                       exam_submitted, exam_score_points, exam_max_points, exam_percent, exam_grade_mark_de,
                       exam_summary_de, exam_task_evaluations))

/// What the last certificate credits: the work of the subjects it names, not all work.
struct PimoCertificateFigures {
  std::string subject_de;
  std::uint32_t xp_points = 0;
  std::uint32_t exercises_solved = 0;
  std::uint32_t modules_mastered = 0;
};
BOOST_DESCRIBE_STRUCT(PimoCertificateFigures, (), (subject_de, xp_points, exercises_solved, modules_mastered))

/// Points by subject, under the subject's folder name ("math", "latin").
using PimoSubjectPoints = std::map<std::string, std::uint32_t, std::less<>>;

struct PimoStudentState {
  PimoGradeCode active_grade = 1;
  std::string active_module_id{kFirstModuleId};
  /// Everything ever earned; the arcade spends from a purse of its own.
  std::uint32_t xp_points = 0;
  /// How many hints have been shown for the open task.
  std::uint64_t current_hint_level = 0;
  /// The modules that no longer hold up their successors, each once: one right answer is enough, and so is a waiver.
  Texts mastered_modules;
  std::uint32_t total_attempts = 0;
  std::uint32_t correct_attempts = 0;
  std::string last_feedback_de;
  /// Absent when `last_feedback_de` passes no verdict.
  std::optional<bool> last_feedback_is_correct;
  PimoWidgetParams active_params;
  std::uint32_t exercise_variant_counter = 0;
  std::optional<PimoExercise> active_exercise;
  bool current_exercise_used_hint = false;
  /// The module that the sequential gate refused last.
  std::optional<std::string> gate_blocked_module_id;
  PimoLearnerGraph personal_graph;
  PimoExamTrainer exam_trainer;
  std::vector<PimoExercise> worksheet_tasks;
  /// Set by the last certificate.
  std::optional<PimoCertificateFigures> certificate_figures;
  /// The points of `xp_points` by the subject they were earned in. Kept in the learner file, not part of the JSON form.
  PimoSubjectPoints xp_by_subject;
  /// The exercises of `total_generated_solved` by subject, kept the same way.
  PimoSubjectPoints solved_by_subject;
  /// Why the last save of the learner graph failed, until the reply has told the learner. Not part of the JSON form.
  std::optional<std::string> unsaved_progress_reason;
  /// Why the learner graph could not be read at start-up, when the file is there but the system would not hand it over.
  /// No save replaces it then, since that would lose the progress it holds. Not part of the JSON form.
  std::optional<std::string> unread_graph_reason;

  bool has_mastered(std::string_view module_id) const { return is_one_of(module_id, mastered_modules); }
  /// Whether this was news.
  bool mark_mastered(std::string_view module_id);
  /// Adds to the total and to the subject of `grade`.
  void earn_xp(PimoGradeCode grade, std::uint32_t points);
  /// The same, and to the arcade's purse.
  void earn_spendable_xp(PimoGradeCode grade, std::uint32_t points);
  void tell(std::optional<bool> is_correct, std::string feedback);
};
BOOST_DESCRIBE_STRUCT(PimoStudentState, (),
                      (active_grade, active_module_id, xp_points, current_hint_level, mastered_modules, total_attempts,
                       correct_attempts, last_feedback_de, last_feedback_is_correct, active_params,
                       exercise_variant_counter, active_exercise, current_exercise_used_hint, gate_blocked_module_id,
                       personal_graph, exam_trainer, worksheet_tasks, certificate_figures))

struct PimoArenaState {
  std::string container_id;
  std::string primary_textbook;
  Texts workbooks;
  /// Shown, never verified.
  std::string sha256_signature = "ed25519_sim_sha256:builtin_klasse_01_to_12";
  /// Always holds a module of grade 1, and each has a learner node. Modules that share an id share their node.
  PimoModules modules;
  PimoStudentState student_state;
  Json library_inventory = Json::object();

  /// The first module when `active_module_id` names none.
  const PimoGradeModule& active_module() const;
  /// See `generate_module_exercise`.
  PimoExercise exercise(std::string_view module_id, std::uint32_t variant, std::string_view kind = {}) const;
};

/// Gives a fresh node to every module that has none. Whoever changes the modules calls this.
void ensure_learner_nodes(PimoArenaState& state);

/// Replaces the exercise on screen by the open module's exercise of the current variant, with no hint shown.
void deal_exercise(PimoArenaState& state, std::string_view kind = {});

}  // namespace oxel
