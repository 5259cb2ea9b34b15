/*
 * Takes mock exams from their start to their marking. The Arena tests send actions through the
 * fixture and then read the student state, while the ExamMarking tests build a PimoStudentState by
 * hand and call arena_submit_exam_simulation on it, which lets them choose the tasks and expected
 * values freely. Answers are looked up by exercise id first and by step within that.
 */
#include "pimo_math_arena/arena_core/arena_fixture.h"
#include "pimo_math_arena/arena_core/exam_marking.h"

namespace oxel::testing {
namespace {

// Every case also passes k03_m04 in module_ids, but the arena goes there only for bio_s2_own and
// eng_s9. Blanks around the preset id are ignored while its case counts, so K07 stays on the first
// module.
TEST_F(Arena, ThePresetIdDecidesWhereTheArenaMoves) {
  const std::tuple<const char*, int, std::string_view> cases[] = {
      {"", 6, "k06_m02"},
      {"k06_own", 6, "k06_m02"},
      {" k07_terme_gleichungen_kreis_prisma ", 7, "k07_m05"},
      {"K07_terme_gleichungen_kreis_prisma", 1, kFirstModuleId},
      {"olympiade_knobelei_koepfchen", 1, kFirstModuleId},
      {"k05_own", 1, kFirstModuleId},
      {"bio_s2_own", 222, "k03_m04"},
      {"eng_s9", 103, "k03_m04"},
      {"latein_epigraphik_und_rhetorik_raetsel", 123, "lat_s3_m03"},
  };
  for (const auto& [preset_id, grade, module_id] : cases) {
    // Going back first matters for the cases that expect grade 1: otherwise they would still stand
    // on the module of the case before.
    open(kFirstModuleId);
    act("start_exam_trainer", {{"preset_id", preset_id}, {"module_ids", {"k03_m04"}}});
    EXPECT_EQ(student().active_grade, grade) << preset_id;
    EXPECT_EQ(student().active_module_id, module_id) << preset_id;
    EXPECT_EQ(student().exam_trainer.exam_tasks.size(), 8u);
  }
  EXPECT_EQ(student().exam_trainer.exam_tasks.back().kind, "olympiad_puzzle");
  EXPECT_TRUE(node("k07_m08").unlocked_for_school);
  EXPECT_FALSE(node("k04_m02").unlocked_for_school);
}

TEST_F(Arena, AnExamIsMarkedAgainButCreditedOnce) {
  act("submit_exam_simulation");
  EXPECT_THAT(feedback(), HasSubstr("keine Probe-Klassenarbeit"));
  EXPECT_FALSE(student().exam_trainer.exam_submitted);

  act("start_exam_trainer",
      {{"preset_id", "own"}, {"mode", "exam"}, {"module_ids", {"k03_m01", "k03_m04", "k03_m07"}}});
  // A reference, so the checks below see the result of each later submission.
  const PimoExamTrainer& exam = student().exam_trainer;
  EXPECT_EQ(exam.mode, ExamTrainerMode::ExamSimulation);
  Json answers;
  for (const PimoExercise& task : exam.exam_tasks) answers[task.exercise_id] = right_answers(task);
  Json flawed = answers;
  // Blanks count as no answer, and the feedback shows them as '—'.
  flawed.at("k03_m04_gen_7")["answer"] = "  ";

  act("submit_exam_simulation", {{"task_answers", flawed}});
  EXPECT_THAT(feedback(), HasSubstr("7 / 8 Teilpunkte (87.5 %) → Note 2"));
  EXPECT_THAT(exam.exam_task_evaluations.at(7).step_feedbacks_de, ElementsAre(EndsWith("'—' → Richtig wäre '6222'")));
  act("submit_exam_simulation", {{"all_answers", answers}});
  EXPECT_EQ(exam.exam_percent, 100);
  // Seven right tasks at 5 XP each make 35. The second, flawless submission lifts the percentage
  // to 100 but pays nothing more.
  EXPECT_EQ(student().xp_points, 35u);
  EXPECT_EQ(node("k03_m01").mastery_percent, 60);
  EXPECT_EQ(node("k03_m04").exercises_solved, 2u);
}

TEST(ExamMarking, ABoundBelongsToTheBetterMark) {
  // Of 1000 steps, 920 are 92 % and just earn a 1, while 919 are 91.9 % and earn a 2. The other
  // bounds lie at 80, 65, 50 and 25 %.
  const std::pair<int, char> cases[] = {{920, '1'}, {919, '2'}, {800, '2'}, {650, '3'},
                                        {649, '4'}, {500, '4'}, {250, '5'}, {249, '6'}};
  for (const auto& [right, mark] : cases) {
    PimoExercise task{.exercise_id = "x"};
    // All steps share one id, so the single answer "1" is right for exactly as many steps as the
    // case asks for.
    for (int i = 0; i < 1000; ++i)
      task.step_fields.push_back({.field_id = "f", .expected_value = i < right ? "1" : "2"});
    PimoStudentState student;
    student.exam_trainer.exam_tasks = {task};
    arena_submit_exam_simulation(student, {{"x", {{"f", "1"}}}});
    // The text starts with "Note ", which puts the digit at index 5.
    EXPECT_EQ(student.exam_trainer.exam_grade_mark_de.at(5), mark) << right;
    EXPECT_EQ(student.last_feedback_is_correct, mark <= '3') << right;
  }
}

TEST(ExamMarking, ATaskKeepsItsFirstDiagnosis) {
  PimoStudentState student;
  student.exam_trainer.exam_tasks = {{.exercise_id = "x",
                                      .prompt_de = "Schreibe 3/4 mit dem Nenner 100 und als Dezimalzahl.",
                                      .step_fields = {{"hundredths", "", "", "75/100"}, {"decimal", "", "", "0,75"}}}};
  // Both answers match a known mistake. The task as a whole reports that of the first step, and
  // the second one still shows up in the feedback of its own step.
  arena_submit_exam_simulation(student, {{"x", {{"hundredths", "78"}, {"decimal", "0,34"}}}});
  const PimoExamTaskEvaluation& evaluation = student.exam_trainer.exam_task_evaluations.at(0);
  EXPECT_THAT(evaluation.detected_misconception_de.value(), HasSubstr("erweitern_addiert"));
  EXPECT_THAT(evaluation.step_feedbacks_de.at(1), HasSubstr("'0,75' (🛑 Klassische Komma-Falle"));
}

}  // namespace
}  // namespace oxel::testing
