/*
 * Checks what generate_module_exercise makes of modules that have just a guiding question or
 * nothing at all. One small module list serves both tests, which vary the active module, the
 * module asked for, the variant and the requested kind.
 */
#include <gtest/gtest.h>

#include "pimo_math_arena/arena_exercises/generator.h"

namespace oxel::testing {
namespace {

const std::vector<PimoGradeModule> kModules = {
    {.module_id = "first", .grade = 5, .socratic_challenge = {"Frage?", "7", {"7", "sieben"}, {}, {"Tipp", "Lösung"}}},
    {.module_id = "bio_x", .grade = 231, .socratic_challenge = {.expected_answer = "Nil"}},
    {.module_id = "lat_x", .grade = 5},
    {.module_id = "beyond", .grade = 240},
};

// A blank request leaves the kind to the variant, and the rows fit its remainder by four: 6 gives
// 2, the error detective. Blanks around a named kind are ignored.
TEST(GenericExercise, KindFollowsTheRequestOrTheVariantAndChoosesTheBadge) {
  const std::tuple<const char*, std::uint32_t, const char*, const char*, const char*> cases[] = {
      {"first", 6, "", "error_detective", "🕵️ Fehler-Detektiv"},
      {"first", 7, " ", "word_problem", "🌍 Text- & Transferaufgabe"},
      {"first", 1, " olympiad_puzzle", "olympiad_puzzle", "✍️ Selbst rechnen (Ohne Antwort-Kacheln)"},
      {"bio_x", 1, "", "widget_mission", "🌍 Interaktive Geographie-Atlas- & Klima-Mission"},
      {"lat_x", 0, " word_problem ", "word_problem", "📜 Römische Quellen- & Übersetzungs-Mission"},
      {"beyond", 1, "", "widget_mission", "🔬 Interaktive Labor-Messung"},
  };
  for (const auto& [module_id, variant, requested, kind, badge] : cases) {
    const PimoExercise exercise = generate_module_exercise({kModules, "first"}, module_id, variant, requested);
    EXPECT_EQ(exercise.kind, kind);
    EXPECT_EQ(exercise.kind_badge_de, badge);
  }
}

// No module is called "x". The model solution is the expected answer where the module has no
// further texts.
TEST(GenericExercise, AnUnknownModuleGivesWayToTheActiveOneAndThenToTheFirst) {
  const PimoExercise active = generate_module_exercise({kModules, "bio_x"}, "x", 12);
  EXPECT_EQ(active.exercise_id, "bio_x_gen_12");
  EXPECT_EQ(active.model_solution_de, "Nil");

  // The active id is unknown too, so the first module answers, and its last text becomes the
  // solution.
  const PimoExercise first = generate_module_exercise({kModules, "gone"}, "x", 0);
  EXPECT_EQ(first.prompt_de, "Frage?");
  EXPECT_EQ(first.model_solution_de, "Lösung");
  EXPECT_TRUE(first.step_fields.at(0).accepts("Sieben!"));
}

}  // namespace
}  // namespace oxel::testing
