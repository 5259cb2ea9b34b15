/*
 * Covers everyday practice: hints, the guiding question, exercises, puzzles and slider missions,
 * with the XP, streak and mastery they lead to. Some tests work on the exercise the arena has
 * dealt, others put one of their own into the student state and then submit it. Since streak and
 * mastery live in the node of a module, tests set or read them there.
 */
#include "pimo_math_arena/arena_core/arena_fixture.h"

namespace oxel::testing {
namespace {

// Belongs to k03_m01, while the arena starts on another module, which shows where the work is
// booked. The second step has an id that the misconception check knows, and the third has no
// label.
PimoExercise three_steps(std::string kind = "step_by_step") {
  return {.exercise_id = "x",
          .module_id = "k03_m01",
          .kind = std::move(kind),
          .step_fields = {{"a", "Erstens", "", "1"}, {"reduced_fraction", "Zweitens", "", "3/4"}, {"c", "", "", "3"}},
          .model_solution_de = "So geht es."};
}

TEST_F(Arena, HintsRunOutOnTheLastOneAndCostTheStreak) {
  // Starts above zero so that the loss is visible.
  node(std::string(kFirstModuleId)).unassisted_streak = 2;
  for (const char* shown : {"(1/3): Folge den", "(2/3): 4 ist", "(3/3): Das Zeichen", "(3/3): Das Zeichen"}) {
    act("hint");
    EXPECT_THAT(feedback(), HasSubstr(shown));
  }
  EXPECT_EQ(node(std::string(kFirstModuleId)).unassisted_streak, 0);

  // A module without hints still offers one general hint.
  state().modules.front().socratic_challenge.hints_de.clear();
  act("next_exercise");
  act("hint");
  EXPECT_THAT(feedback(), HasSubstr("(1/1): Rechne Schritt für Schritt"));
}

TEST_F(Arena, TheGuidingQuestionPaysMostTheFirstTime) {
  open("k05_m04");
  // An answer that is a number rather than text reads as blank, and the valid input beside it is
  // not used instead.
  act("check_step", {{"answer", 11}, {"input", "11"}});
  EXPECT_THAT(feedback(), StartsWith("🤔 '' stimmt noch nicht ganz. Pimo-Tipp (1/"));
  for (const char* gain : {"(+25 XP)", "(+5 XP)", "(+5 XP)", "(+5 XP)"}) {
    act("check_step", {{"input", " 11,0 "}});
    EXPECT_THAT(feedback(), ::testing::AllOf(HasSubstr("'11,0'"), EndsWith(gain)));
  }
  EXPECT_EQ(student().xp_points, 40u);
  // The 40 XP do not reach the arcade points, which stay at their starting 60.
  EXPECT_EQ(graph().arcade_spendable_xp, 60u);
  EXPECT_EQ(node("k05_m04").unassisted_streak, 3);
  act("check_step", {{"answer", "12"}});
  EXPECT_EQ(node("k05_m04").unassisted_streak, 0);
  // Still the value from the first right answer: neither the repeats nor the wrong answer have
  // changed it.
  EXPECT_EQ(node("k05_m04").mastery_percent, 25);
}

TEST_F(Arena, FiveUnassistedExercisesMasterAModuleWhereverTheSlidersStand) {
  open("k02_m01");
  act("update_params", {{"params", {{"tens_a", 5}}}});
  // Each exercise adds 12 points up to 60, and the streak adds 40 · streak / 3 up to 40. The
  // second exercise gives 24 + 26.7 = 51, the third 36 + 40 = 76, and from then on only the
  // exercises count.
  for (const int mastery : {25, 51, 76, 88, 100}) {
    solve();
    EXPECT_EQ(node("k02_m01").mastery_percent, mastery);
  }
  // Four exercises pay 15 XP each, and the fifth, which completes the mastery, pays 30.
  EXPECT_EQ(student().xp_points, 4 * 15u + 30);
  EXPECT_THAT(feedback(), HasSubstr("5/5 Übungen, Streak ohne Hilfe: 3/3 (100 %) 🔓 Meisterschaft"));

  // The wrong answer ends the streak, so the next right one gives 60 + 13.3 = 73. The deep mastery
  // once reached is kept.
  act("submit_exercise", {{"answer", "0"}});
  solve();
  EXPECT_EQ(node("k02_m01").mastery_percent, 73);
  EXPECT_TRUE(node("k02_m01").deep_mastered);
}

TEST_F(Arena, ExercisesSolvedWithHintsNeverMasterAModule) {
  open("k02_m01");
  // With the streak held at zero by the hints, only the 12 points for each exercise remain, and
  // they end at 60.
  for (const int mastery : {12, 24, 36, 48, 60, 60}) {
    act("hint");
    solve();
    EXPECT_EQ(node("k02_m01").mastery_percent, mastery);
  }
}

TEST_F(Arena, JudgingStopsAtTheFirstWrongStepAndBooksOnTheExercisesOwnModule) {
  student().active_exercise = three_steps();
  // The plain answer serves as the first step. The right third step goes unmentioned, because
  // judging ends at the blank second one.
  act("submit_exercise", {{"answer", "1"}, {"step_answers", {{"c", "3"}}}});
  EXPECT_EQ(feedback(), "🤔 Schritt 2 ('Zweitens') stimmt noch nicht ganz (deine Eingabe: ''). Tipp: So geht es.");
  // 6/8 has the right value but is not reduced, so the diagnosis takes the place of the usual tip.
  act("submit_exercise", {{"step_answers", {{"a", "1"}, {"reduced_fraction", " 6/8 "}}}});
  EXPECT_THAT(feedback(), StartsWith("Bei 'Zweitens' (Eingabe '6/8'): 💡 Fast richtig"));

  // A right solution also closes the open misconception.
  solve();
  EXPECT_TRUE(node("k03_m01").misconceptions.at(0).resolved);
  EXPECT_EQ(graph().total_misconceptions_resolved, 1u);
  EXPECT_THAT(student().mastered_modules, ElementsAre("k03_m01"));
  EXPECT_EQ(node(std::string(kFirstModuleId)).exercises_solved, 0u);
}

TEST_F(Arena, AWrongStepGetsItsOwnHintWhereEachStepHasOne) {
  // Three hints for three steps are matched one to one, so step 2 gets the second. Two hints
  // cannot be matched, so the first is used, and with none the model solution steps in.
  const std::pair<Texts, const char*> cases[] = {
      {{"Zu eins.", "Zu zwei.", "Zu drei."}, "Tipp: Zu zwei."},
      {{"Allgemein.", "Genauer."}, "Tipp: Allgemein."},
      {{}, "Tipp: So geht es."},
  };
  for (const auto& [hints, tip] : cases) {
    student().active_exercise = three_steps();
    student().active_exercise->hints_de = hints;
    // 9/9 differs in value from 3/4, so no diagnosis gets in the way of the tip.
    act("submit_exercise", {{"step_answers", {{"a", "1"}, {"reduced_fraction", "9/9"}}}});
    EXPECT_THAT(feedback(), EndsWith(tip)) << hints.size();
  }
}

TEST_F(Arena, APuzzleSparesTheStreakAndIsFollowedByAnother) {
  student().active_exercise = three_steps("olympiad_puzzle");
  node("k03_m01").unassisted_streak = 10;
  // A submission without any answer is wrong, yet it leaves the streak alone, just as the solution
  // after it does.
  act("submit_exercise");
  solve();
  EXPECT_EQ(node("k03_m01").unassisted_streak, 10);
  EXPECT_EQ(student().xp_points, 40u);
  EXPECT_EQ(student().active_exercise->kind, "olympiad_puzzle");
}

TEST_F(Arena, AFractionMissionNeedsItsFractionOnTheSlidersIfTheModuleHasThem) {
  // 6/8 passes because it equals 3/4. So does -3/-4 in value, but negative sliders are refused.
  // The last two modules have no such sliders and accept 3/5.
  const std::tuple<std::string, int, int, bool> cases[] = {{"k06_m02", 3, 4, true},  {"k06_m02", 6, 8, true},
                                                           {"k06_m02", 3, 5, false}, {"k06_m02", -3, -4, false},
                                                           {"k05_m03", 3, 5, true},  {"k05_m04", 3, 5, true}};
  for (const auto& [module_id, numerator, denominator, accepted] : cases) {
    student().active_exercise = state().exercise(module_id, 1, kWidgetMission);  // Asks for 3/4.
    // No module is opened here, so it is the exercise's own module that decides whether the
    // sliders matter. They must be set before solving, which is when they are looked at.
    act("update_params", {{"params", {{"conv_num", numerator}, {"conv_den", denominator}}}});
    solve();
    EXPECT_EQ(student().last_feedback_is_correct, accepted) << module_id << ' ' << numerator << '/' << denominator;
  }
}

}  // namespace
}  // namespace oxel::testing
