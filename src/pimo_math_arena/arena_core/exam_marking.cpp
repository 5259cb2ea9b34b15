/*
 * Marks the running exam and credits the learner for it. Each step's answer is looked up by
 * exercise and field, the points are summed over the tasks, and the sums give percentage, mark and
 * summary. Crediting reads the evaluations by the index of their task, so marking has to come
 * first. A later submission is marked and saved again but credits nothing.
 */
#include "pimo_math_arena/arena_core/exam_marking.h"

#include "pimo_math_arena/arena_core/feedback.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"
#include "pimo_math_arena/arena_core/misconceptions.h"

namespace oxel {
namespace {

constexpr std::uint32_t kXpPerPoint = 5;
// Decides the verdict told to the learner: marks 1 to 3 count as a success, 4 to 6 do not.
constexpr int kLastPassingMark = 3;

/// 1 is the best and 6 the worst. In whole numbers, so that a result exactly on a bound gets the better mark.
int school_mark(std::uint32_t earned, std::uint32_t maximum) {
  // The mark is one plus the number of bounds missed. With 13 of 20 points, 1300 is below 1840 and
  // 1600 but not below 1300, so two are missed and the mark is 3. Missing all five gives 6.
  constexpr std::array kLeastPercent{92u, 80u, 65u, 50u, 25u};
  return 1 + static_cast<int>(
                 std::ranges::count_if(kLeastPercent, [&](unsigned least) { return 100 * earned < least * maximum; }));
}

// An answer that was not sent is treated as an empty one. Tasks with the same `exercise_id` read
// the same answers.
std::string_view answer_to(const PimoExamAnswers& answers, const PimoExercise& task, const PimoExerciseStep& step) {
  const auto of_task = answers.find(task.exercise_id);
  if (of_task == answers.end()) return {};
  const auto of_step = of_task->second.find(step.field_id);
  return of_step == of_task->second.end() ? std::string_view() : trim(of_step->second);
}

PimoExamTaskEvaluation mark_task(PimoLearnerGraph& graph, const PimoExercise& task, std::uint64_t number,
                                 const PimoExamAnswers& answers) {
  PimoExamTaskEvaluation evaluation{
      .task_index = number,
      .exercise_id = task.exercise_id,
      .subtopic_title_de = task.subtopic_title_de,
      .prompt_de = task.prompt_de,
      .max_points = std::max(static_cast<std::uint32_t>(task.step_fields.size()), 1u),
      .model_solution_de = task.model_solution_de,
  };
  for (const PimoExerciseStep& step : task.step_fields) {
    const std::string_view answer = answer_to(answers, task, step);
    if (step.accepts(answer)) {
      ++evaluation.points_earned;
      evaluation.step_feedbacks_de.push_back(kArenaFeedback.fill("exam_step_right", step.label_de, answer));
      continue;
    }
    const auto warning = detect_misconception(graph, {task.module_id, task.subtopic_tag, step.field_id, answer,
                                                      step.expected_value, task.prompt_de + "\n" + step.label_de});
    // The task keeps the first misconception found; later ones appear only in the feedback of
    // their own step.
    if (!evaluation.detected_misconception_de) evaluation.detected_misconception_de = warning;
    evaluation.step_feedbacks_de.push_back(kArenaFeedback.fill("exam_step_wrong", step.label_de,
                                                               answer.empty() ? "—" : answer, step.expected_value,
                                                               warning ? fmt::format(" ({})", *warning) : ""));
  }
  evaluation.all_steps_correct = evaluation.points_earned == evaluation.max_points;
  return evaluation;
}

void mark_tasks(PimoExamTrainer& exam, PimoLearnerGraph& graph, const PimoExamAnswers& answers) {
  exam.exam_task_evaluations.clear();
  exam.exam_score_points = exam.exam_max_points = 0;
  // The number is raised before each call, so the first task gets 1.
  for (std::uint64_t number = 0; const PimoExercise& task : exam.exam_tasks) {
    const auto& evaluation = exam.exam_task_evaluations.emplace_back(mark_task(graph, task, ++number, answers));
    exam.exam_score_points += evaluation.points_earned;
    exam.exam_max_points += evaluation.max_points;
  }
}

void credit_exam(PimoStudentState& student) {
  const PimoExamTrainer& exam = student.exam_trainer;
  // Points are paid for each right step, even in a task that is not fully solved: 3 right steps
  // bring 15 points.
  for (std::size_t index = 0; index < exam.exam_tasks.size(); ++index)
    student.earn_spendable_xp(exam.exam_tasks[index].grade,
                              kXpPerPoint * exam.exam_task_evaluations[index].points_earned);
  for (std::size_t index = 0; index < exam.exam_tasks.size(); ++index) {
    PimoLearnerNode* node = student.personal_graph.node(exam.exam_tasks[index].module_id);
    // Progress, unlike points, needs every step of the task to be right and a node for its module.
    if (!node || !exam.exam_task_evaluations[index].all_steps_correct) continue;
    ++node->exercises_solved;
    node->extend_streak();
    // Each solved exercise is worth 20 percent, up to 100 at five. With 3 solved the figure is 60,
    // but a node already at 80 stays there, as the larger value wins.
    node->set_mastery(
        std::max(node->mastery_percent, static_cast<std::uint8_t>(20 * std::min(node->exercises_solved, 5u))));
  }
}

}  // namespace

void arena_submit_exam_simulation(PimoStudentState& student, const PimoExamAnswers& answers) {
  PimoExamTrainer& exam = student.exam_trainer;
  if (exam.exam_tasks.empty()) return student.tell(std::nullopt, kArenaFeedback.text("exam_not_running"));

  mark_tasks(exam, student.personal_graph, answers);
  // The exchange sets the flag and gives its old value, so the credit is paid only if the flag was
  // still false. Starting a new exam clears it.
  if (!std::exchange(exam.exam_submitted, true)) credit_exam(student);
  save_learner_graph(student);

  const int mark = school_mark(exam.exam_score_points, exam.exam_max_points);
  exam.exam_percent = round_to(100.0 * exam.exam_score_points / exam.exam_max_points, 1);
  exam.exam_grade_mark_de = kArenaFeedback.text(fmt::format("mark_{}", mark));
  exam.exam_summary_de = kArenaFeedback.fill("exam_summary", exam.exam_score_points, exam.exam_max_points,
                                             exam.exam_percent, exam.exam_grade_mark_de);
  student.tell(mark <= kLastPassingMark, exam.exam_summary_de);
}

}  // namespace oxel
