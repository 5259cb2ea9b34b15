/*
 * Judges what a learner hands in and turns the verdict into feedback, hints, points and entries in
 * the learner graph. Answers to a guiding question and submissions of an exercise each split into
 * an accept and a reject path, which end in a message to the student. A wrong guiding answer also
 * uses up a hint, while a solved exercise is booked in the graph, saved and followed by the next
 * deal. The calls are linked only through the student state: its hint level decides which hint
 * comes next, and its hint flag whether a later success may extend the streak.
 */
#include "pimo_math_arena/arena_core/practice.h"

#include <cmath>

#include "pimo_math_arena/arena_catalogue/subject_bands.h"
#include "pimo_math_arena/arena_core/feedback.h"
#include "pimo_math_arena/arena_core/learner_graph_file.h"
#include "pimo_math_arena/arena_core/misconceptions.h"
#include "pimo_math_arena/arena_core/slider_mission.h"

namespace oxel {
namespace {

constexpr std::uint32_t kFirstGuidingAnswerXp = 25;
constexpr std::uint32_t kRepeatedGuidingAnswerXp = 5;
constexpr std::uint32_t kMasteredExerciseXp = 30;
constexpr std::uint32_t kPuzzleXp = 40;

/// Hint `number` of `count`.
struct ShownHint {
  std::uint64_t number;
  std::uint64_t count;
  std::string_view text;
};

// Raises the student's hint level by one and stops it at the number of hints, so the last hint
// repeats. With three hints and level 2 the call gives 3 of 3, and so does the next one. An empty
// list counts as one hint, which makes the fallback 1 of 1 and keeps the index below from being
// used. The returned text is a view, so the hints and the fallback must outlive it.
ShownHint take_next_hint(PimoStudentState& student, const Texts& hints, std::string_view fallback) {
  const std::uint64_t count = std::max<std::uint64_t>(hints.size(), 1);
  const std::uint64_t number = student.current_hint_level = std::min(student.current_hint_level + 1, count);
  return {number, count, hints.empty() ? fallback : hints[number - 1]};
}

/// The note on exactly converted units, one for each step that had one.
std::string conversion_notes(const std::vector<std::string>& conversions) {
  // Steps without a conversion hold an empty text here and add nothing, so an answer in the
  // expected units leaves the feedback as it was.
  std::string notes;
  for (const std::string& conversion : conversions)
    if (!conversion.empty()) notes += kArenaFeedback.fill("unit_converted", conversion);
  return notes;
}

// Books a right guiding answer. Repeating the question still pays, but the result of mark_mastered
// decides between 25 and 5 points. The graph is saved before the message is sent, once points and
// node are both up to date.
void accept_guiding_answer(PimoStudentState& student, const PimoGradeModule& module, std::string_view answer,
                           const std::string& conversion) {
  ++student.correct_attempts;
  const std::uint32_t gain = student.mark_mastered(module.module_id) ? kFirstGuidingAnswerXp : kRepeatedGuidingAnswerXp;
  student.earn_xp(module.grade, gain);
  // A module without a node in the graph is left without one; its points and its mastered mark
  // still count.
  if (PimoLearnerNode* node = student.personal_graph.node(module.module_id)) {
    // A guiding question counts as one solved exercise at most: 0 becomes 1, while 4 stays 4.
    // Repeating it cannot push the count up.
    node->exercises_solved = std::max<std::uint32_t>(node->exercises_solved, 1);
    if (!student.current_exercise_used_hint)
      node->unassisted_streak =
          static_cast<std::uint8_t>(std::min<int>(node->unassisted_streak + 1, node->streak_target));
    // Only ever raises the mastery, so a learner who is further on loses nothing by answering the
    // guiding question again.
    node->mastery_percent = std::max(node->mastery_percent, kGuidingQuestionMastery);
  }
  save_learner_graph(student);
  // The last hint serves as the explanation of the right answer, even if the learner never got
  // that far.
  const Texts& hints = module.socratic_challenge.hints_de;
  student.tell(true, kArenaFeedback.fill("step_right", trim(answer), hints.empty() ? "" : hints.back(), gain) +
                         conversion_notes({conversion}));
}

// Ends the streak, looks for a known misconception and moves on to the next hint. The hint level
// is the one that arena_request_hint raises too, so wrong answers and requests work through one
// shared sequence.
void reject_guiding_answer(PimoStudentState& student, const PimoGradeModule& module, std::string_view answer) {
  const PimoSocraticChallenge& challenge = module.socratic_challenge;
  student.personal_graph.break_streak(module.module_id);
  // A guiding question has no subtopic tag or field id of its own. The module id and "answer" take
  // the places that reject_step fills with the exercise's tag and the step's field id.
  const auto warning = detect_misconception(
      student.personal_graph,
      {module.module_id, module.module_id, "answer", answer, challenge.expected_answer, challenge.question_de});
  if (warning) save_learner_graph(student);
  const auto [number, count, hint] = take_next_hint(student, challenge.hints_de, "");
  student.tell(false, warning ? kArenaFeedback.fill("step_misconception", *warning, number, count, hint)
                              : kArenaFeedback.fill("step_wrong", trim(answer), number, count, hint));
}

// Looks up the answer by the step's field id, and only the first step may fall back to "answer". A
// missing answer comes back empty and is judged like any other. The view points into the map,
// which must outlive it.
std::string_view answer_to_step(const PimoStepAnswers& answers, const PimoExercise& exercise, std::size_t index) {
  auto found = answers.find(exercise.step_fields[index].field_id);
  if (found == answers.end() && index == 0) found = answers.find("answer");
  return found == answers.end() ? std::string_view() : found->second;
}

/// An exercise with a hint for each step gives the one of the step that failed; any other gives its first hint.
const std::string& tip_for_step(const PimoExercise& exercise, std::size_t index) {
  // With three steps and three hints, a failure at index 1 gives the second hint. With three steps
  // and two hints there is no pairing, so the first hint is given. The result refers into the
  // exercise, or to its model solution if it has no hints.
  const Texts& hints = exercise.hints_de;
  if (hints.empty()) return exercise.model_solution_de;
  return hints.size() == exercise.step_fields.size() ? hints[index] : hints.front();
}

// Tells the learner which step failed, counting from 1, and adds either the detected misconception
// or a tip. Unlike a wrong guiding answer, this leaves the hint level alone.
void reject_step(PimoStudentState& student, const PimoExercise& exercise, std::size_t index, std::string_view answer) {
  const PimoExerciseStep& step = exercise.step_fields[index];
  // The step label alone may not say what is asked, so the exercise's prompt goes with it.
  const std::string task = exercise.prompt_de + "\n" + step.label_de;
  const auto warning = detect_misconception(student.personal_graph, {exercise.module_id, exercise.subtopic_tag,
                                                                     step.field_id, answer, step.expected_value, task});
  // A failed puzzle costs no streak; every other kind ends the streak of the exercise's own
  // module.
  if (exercise.kind != kOlympiadPuzzle) student.personal_graph.break_streak(exercise.module_id);
  save_learner_graph(student);
  const std::string& tip = tip_for_step(exercise, index);
  student.tell(false, warning
                          ? kArenaFeedback.fill("exercise_misconception", step.label_de, trim(answer), *warning)
                          : kArenaFeedback.fill("exercise_step_wrong", index + 1, step.label_de, trim(answer), tip));
}

/// The streak counts for 40 points and the solved exercises for 60, each up to its target.
std::uint8_t mastery_of(const PimoLearnerNode& node) {
  // A target of 0 counts as 1, which avoids a division by zero, and going past a target earns
  // nothing extra. A streak of 2 out of 3 and 3 solved out of 5 give 26.67 + 36, rounded to 63.
  const auto share = [](double reached, double target) { return std::min(reached / std::max(target, 1.0), 1.0); };
  return saturating_cast<std::uint8_t>(std::round(40 * share(node.unassisted_streak, node.streak_target) +
                                                  60 * share(node.exercises_solved, node.exercises_target)));
}

// Enters a solved exercise into its module's node and returns that node, which lives in the graph.
// The solved count and the streak must be updated before the mastery, because mastery_of is
// computed from both.
const PimoLearnerNode& book_solved_exercise(PimoLearnerGraph& graph, const PimoExercise& exercise, bool used_hint) {
  const PimoLearnerNode fresh{.module_id = exercise.module_id,
                              .grade = exercise.grade,
                              .title_de = exercise.subtopic_title_de,
                              .unlocked_for_school = true};
  // The fresh node goes in only if the module has none yet; an existing node keeps its progress.
  PimoLearnerNode& node = graph.nodes.try_emplace(exercise.module_id, fresh).first->second;
  ++graph.total_generated_solved;
  // One solved exercise resolves all misconceptions noted for the module. The exchange yields the
  // old flag, so one that was resolved earlier is not counted a second time.
  for (PimoMisconception& misconception : node.misconceptions)
    if (!std::exchange(misconception.resolved, true)) ++graph.total_misconceptions_resolved;
  ++node.exercises_solved;
  if (!used_hint) node.extend_streak();
  if (!is_one_of(exercise.kind, node.completed_kinds)) node.completed_kinds.push_back(exercise.kind);
  node.set_mastery(mastery_of(node));
  return node;
}

// Names the first module that requires this one, and stays empty if the node is not deeply
// mastered or nothing builds on it.
std::string follow_up_note(const PimoModules& modules, const PimoLearnerNode& node) {
  if (node.deep_mastered)
    for (const PimoGradeModule& module : modules)
      if (module.requires_module_id == node.module_id)
        return kArenaFeedback.fill("follow_up_unlocked", module.book_chapter_title);
  return {};
}

// Credits the exercise's own module and subject, which need not be those of the open module. The
// feedback is written from the updated node, and the next exercise is dealt last.
void accept_exercise(PimoArenaState& state, const PimoExercise& exercise, const std::vector<std::string>& conversions) {
  PimoStudentState& student = state.student_state;
  const bool is_puzzle = exercise.kind == kOlympiadPuzzle;
  // The node is a reference to the updated entry, so the points and texts below already include
  // this exercise.
  const PimoLearnerNode& node =
      book_solved_exercise(student.personal_graph, exercise, student.current_exercise_used_hint);
  ++student.correct_attempts;
  ++student.solved_by_subject[std::string(band_of(exercise.grade).folder)];
  student.mark_mastered(exercise.module_id);
  student.earn_spendable_xp(exercise.grade, is_puzzle            ? kPuzzleXp
                                            : node.deep_mastered ? kMasteredExerciseXp
                                                                 : kExerciseXp);
  save_learner_graph(student);

  const std::string note = follow_up_note(state.modules, node);
  // The texts count towards the goal of 5, which a module keeps once it is reached.
  const std::uint32_t solved_shown = std::min<std::uint32_t>(node.exercises_solved, 5);
  student.tell(true,
               (is_puzzle ? kArenaFeedback.fill("puzzle_solved", kPuzzleXp, exercise.model_solution_de, solved_shown,
                                                node.mastery_percent, note)
                          : kArenaFeedback.fill("exercise_solved", exercise.model_solution_de, solved_shown,
                                                std::min<int>(node.unassisted_streak, 3), node.mastery_percent, note)) +
                   conversion_notes(conversions));
  // The counter moves on before the deal, as it is the variant number from which exercises are
  // made. A puzzle is followed by another puzzle; after other kinds no particular kind is asked
  // for.
  ++student.exercise_variant_counter;
  deal_exercise(state, is_puzzle ? kOlympiadPuzzle : "");
}

}  // namespace

// Marks the exercise as helped, which keeps a later success from extending the streak, and ends
// the current streak at once. Without an exercise, or with one that has no hints, the guiding
// question's hints are used. The message carries neither a right nor a wrong verdict.
void arena_request_hint(PimoArenaState& state) {
  PimoStudentState& student = state.student_state;
  const PimoGradeModule& module = state.active_module();
  const std::optional<PimoExercise>& exercise = student.active_exercise;
  student.current_exercise_used_hint = true;
  student.personal_graph.break_streak(exercise ? exercise->module_id : module.module_id);
  const Texts& hints =
      exercise && !exercise->hints_de.empty() ? exercise->hints_de : module.socratic_challenge.hints_de;
  const auto [number, count, hint] = take_next_hint(student, hints, kArenaFeedback.view("hint_fallback"));
  student.tell(std::nullopt, kArenaFeedback.fill("hint", number, count, hint));
}

void arena_check_step(PimoArenaState& state, std::string_view answer) {
  const PimoGradeModule& module = state.active_module();
  ++state.student_state.total_attempts;
  if (const AnswerVerdict verdict = judge_challenge(answer, module.socratic_challenge); verdict.right)
    accept_guiding_answer(state.student_state, module, answer, verdict.conversion_de);
  else
    reject_guiding_answer(state.student_state, module, answer);
}

void arena_submit_exercise(PimoArenaState& state, const PimoStepAnswers& answers) {
  PimoStudentState& student = state.student_state;
  // A copy, so it does not depend on the active exercise while the next one is dealt. If none is
  // active, the exercise is made from the open module and the current variant number.
  const PimoExercise exercise = student.active_exercise
                                    ? *student.active_exercise
                                    : state.exercise(student.active_module_id, student.exercise_variant_counter);
  // Counts the submission once, however many steps it has.
  ++student.total_attempts;
  // The sliders come first: if they miss the target, no step is judged. An exercise without step
  // fields is decided by this check alone.
  if (sliders_miss_target(exercise, state.modules, student.active_params)) {
    student.personal_graph.break_streak(exercise.module_id);
    student.tell(false, kArenaFeedback.fill("sliders_off", exercise.hints_de.empty() ? "" : exercise.hints_de.front()));
    return;
  }
  std::vector<std::string> conversions;
  for (std::size_t index = 0; index < exercise.step_fields.size(); ++index) {
    const std::string_view answer = answer_to_step(answers, exercise, index);
    AnswerVerdict verdict = exercise.step_fields[index].judge(answer);
    // The first wrong step ends the judging. Conversions collected from earlier steps are then
    // dropped, and no points are given for them.
    if (!verdict.right) return reject_step(student, exercise, index, answer);
    conversions.push_back(std::move(verdict.conversion_de));
  }
  accept_exercise(state, exercise, conversions);
}

}  // namespace oxel
