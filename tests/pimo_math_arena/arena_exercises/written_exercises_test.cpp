/*
 * Checks the exercises written for particular modules: the tables, the fraction series and the
 * olympiad puzzles. The sweeps run through variants, kinds and grade codes, test that each
 * exercise can be solved and is cleanly worded, and count distinct prompts to show that every row
 * is reached. The later tests pin chosen rows by id, answers and text. Most go through
 * exercise_of, whose arena holds a single module "only", so a result with that module id shows
 * that the generator fell back to it.
 */
#include <gmock/gmock.h>

#include <set>

#include "pimo_math_arena/arena_catalogue/catalogue.h"
#include "pimo_math_arena/arena_exercises/generator.h"
#include "support/json.h"
#include "support/text.h"

namespace oxel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The largest variant shows that choosing a row and writing the id both work at the end of the
// range.
constexpr std::uint32_t kLastVariant = UINT32_MAX;
// These three share one set of fraction exercises, which carry grade 6 whatever the grade of the
// module.
constexpr std::string_view kFractionModules[] = {"k05_m03", "k05_m04", "k06_m02"};
/// With the number of rows of each table.
const std::map<std::string, std::size_t> kTableModules = {
    {"k06_m01", 5},    {"k07_m01", 5},    {"k07_m02", 5},    {"k07_m03", 5},    {"k07_m04", 5},    {"k07_m05", 5},
    {"k07_m06", 5},    {"k07_m07", 5},    {"k07_m08", 5},    {"eng_s1_m02", 1}, {"eng_s1_m07", 1}, {"eng_s2_m01", 1},
    {"eng_s2_m05", 4}, {"deu_s1_m02", 4}, {"deu_s2_m05", 4}, {"lat_s1_m01", 3}, {"lat_s2_m02", 3}, {"phy_s1_m01", 4},
    {"phy_s1_m05", 4}, {"phy_s1_m06", 4}, {"phy_s2_m06", 4}, {"phy_s2_m07", 4}, {"che_s1_m04", 4}, {"che_s1_m07", 4},
    {"che_s2_m05", 4}, {"che_s2_m06", 4}, {"che_s3_m03", 5}, {"che_s4_m01", 4}, {"bio_s1_m08", 6}, {"bio_s2_m01", 4},
    {"bio_s3_m03", 3}, {"bio_s3_m05", 4}, {"bio_s4_m04", 1}, {"bio_s4_m07", 4}, {"geo_s1_m01", 4}, {"geo_s1_m02", 4},
    {"geo_s3_m01", 3}, {"cat_s1_m07", 4}, {"cat_s2_m02", 4}};

/// From an arena whose only module is "only", of that grade.
PimoExercise exercise_of(std::string_view module_id, std::uint32_t variant, std::string_view kind = {},
                         PimoGradeCode grade = 6) {
  // The arena only views this local, which is enough because the exercise is returned by value.
  // The id asked for need not be in the arena: written exercises are found by that id, and for
  // others "only" steps in.
  const PimoGradeModule only{.module_id = "only", .grade = grade};
  return generate_module_exercise({{&only, 1}, "only"}, module_id, variant, kind);
}

/// "a=1|+1; b=2" for two steps that accept "1" or "+1", and "2".
std::string answers_of(const PimoExercise& exercise) {
  Texts steps;
  for (const PimoExerciseStep& step : exercise.step_fields)
    steps.push_back(step.field_id + "=" + join(step.accepted_equivalents, "|"));
  return join(steps, "; ");
}

// A learner must be able to solve the exercise: it has steps, their ids differ, and each step
// takes its expected value and every listed equivalent.
void expect_solvable(const PimoExercise& exercise) {
  std::set<std::string> field_ids;
  EXPECT_FALSE(exercise.step_fields.empty()) << exercise.exercise_id;
  for (const PimoExerciseStep& step : exercise.step_fields) {
    const std::string where = exercise.exercise_id + " " + step.field_id;
    EXPECT_TRUE(field_ids.insert(step.field_id).second) << where;
    EXPECT_TRUE(step.accepts(step.expected_value)) << where;
    for (const std::string& equivalent : step.accepted_equivalents)
      EXPECT_TRUE(step.accepts(equivalent)) << where << ": " << equivalent;
    // The other direction: a step must not accept everything. The prefix turns 7 into "777" and
    // "consul" into "77consul", and an empty input must fail as well.
    for (const std::string& wrong : {std::string(), "77" + step.expected_value})
      EXPECT_FALSE(step.accepts(wrong)) << where << ": " << wrong;
  }
}

/// Also finds unfilled placeholders: the only braces meant are those of TeX.
void expect_well_written(const PimoExercise& exercise) {
  expect_solvable(exercise);
  EXPECT_EQ(exercise.hints_de.size(), 2u) << exercise.exercise_id;
  // Paired bold marks split a text into an odd number of parts: "a **b** c" gives three. An even
  // number means that a mark was left open.
  EXPECT_EQ(split(exercise.prompt_de, "**").size() % 2, 1u) << exercise.prompt_de;
  std::string text = to_json(exercise);
  // Removes the braces that JSON and TeX need. A brace still there afterwards comes from a
  // placeholder that was not filled in.
  for (const std::string_view meant : {"{\"", ":{}", "\\text{", "_{2n+2}"}) text = replace_all(text, meant, "");
  EXPECT_THAT(text, Not(HasSubstr("{")));
}

TEST(ExerciseSweep, EveryBuiltInModuleAcceptsItsOwnAnswersInEveryKind) {
  const PimoModules modules = build_builtin_modules();
  for (const PimoGradeModule& module : modules)
    for (const auto kind : {kStepByStep, kWidgetMission, kErrorDetective, kWordProblem, kOlympiadPuzzle})
      for (std::uint32_t variant = 0; variant < 6; ++variant) {
        const PimoExercise exercise = generate_module_exercise({modules, ""}, module.module_id, variant, kind);
        expect_solvable(exercise);
        EXPECT_EQ(exercise.module_id, module.module_id);
        // The fraction modules report grade 6 except for puzzles, which keep the grade of the
        // module like everything else.
        EXPECT_EQ(exercise.grade,
                  is_one_of(module.module_id, kFractionModules) && kind != kOlympiadPuzzle ? 6 : module.grade);
      }
}

TEST(ExerciseSweep, EveryRowOfEveryTable) {
  for (const auto& [module_id, rows] : kTableModules) {
    std::set<std::string> prompts;
    // The longest table has six rows, so twelve variants go round each table at least twice. The
    // count below then proves both that every row turns up and that no further prompt appears.
    for (std::uint32_t variant = 0; variant < 12; ++variant) {
      const PimoExercise exercise = exercise_of(module_id, variant);
      expect_well_written(exercise);
      EXPECT_EQ(exercise.module_id, module_id);
      prompts.insert(exercise.prompt_de);
    }
    EXPECT_EQ(prompts.size(), rows) << module_id;
  }
}

TEST(ExerciseSweep, EveryFractionExercise) {
  for (const std::string_view module_id : kFractionModules) {
    std::set<std::string> prompts;
    for (const auto kind : {kStepByStep, kWidgetMission, kErrorDetective, kWordProblem})
      for (std::uint32_t variant = 0; variant < 16 * 7; ++variant) {
        const PimoExercise exercise = exercise_of(module_id, variant, kind);
        EXPECT_EQ(exercise.kind, kind);
        // Variants that repeat a prompt are checked for their kind only.
        if (prompts.insert(exercise.prompt_de).second) expect_well_written(exercise);
      }
    // 31 prompts: 19 in the step-by-step series and four for each of the other three kinds.
    EXPECT_EQ(prompts.size(), (4 + 7 + 4 + 4) + 3 * 4u) << module_id;
  }
}

TEST(ExerciseSweep, EveryPuzzleOfEveryGradeCode) {
  std::set<std::string> prompts;
  // Runs over every code, including those that belong to no subject. The counter is an int because
  // an eight-bit one could never exceed 255 and the loop would not end.
  for (int grade = 0; grade <= 255; ++grade)
    for (std::uint32_t variant = 0; variant < 5; ++variant) {
      const PimoExercise puzzle = exercise_of("only", variant, kOlympiadPuzzle, static_cast<PimoGradeCode>(grade));
      EXPECT_EQ(puzzle.grade, grade);
      // The grade is checked for every code, the rest once for each puzzle.
      if (!prompts.insert(puzzle.prompt_de).second) continue;
      expect_well_written(puzzle);
      EXPECT_EQ(puzzle.kind, kOlympiadPuzzle);
      EXPECT_TRUE(puzzle.kind_badge_de.starts_with("🏆 ")) << puzzle.exercise_id;
      // Has to stop the test, since the next line reads the second step.
      ASSERT_EQ(puzzle.step_fields.size(), 2u) << puzzle.exercise_id;
      EXPECT_TRUE(puzzle.step_fields[1].label_de.starts_with("2. ")) << puzzle.exercise_id;
    }
  EXPECT_EQ(prompts.size(), 54u);
}

// The id ends in the full variant, not in the row it picked: variant 5 of the three-row lat_s1_m01
// still ends in "_gen_5". A kind counts only in its exact letter case, so "WORD_PROBLEM" leads to
// a step-by-step exercise. With a blank in front, "olympiad_puzzle" brings no puzzle either.
TEST(WrittenExercises, VariantAndKindChooseTheRow) {
  const std::tuple<const char*, std::uint32_t, const char*, const char*, const char*> cases[] = {
      {"k06_m01", 7, "word_problem", "_gen_7", "ggt=5; reduced_fraction=3/4; kgv=60"},
      {"k07_m03", kLastVariant, "", "_gen_4294967295", "opposite=7|+7; abs_val=7|+7"},
      {"lat_s1_m01", 5, "", "_gen_5", "nominative_subject=consul; accusative_object=senatorem"},
      {"che_s4_m01", 0, "", "_gen_0", "anode_pole=minuspol|minus|-|der minuspol; cell_voltage=1,1|1,10|1.1|1.10"},
      {"bio_s3_m03", 2, "", "_gen_2", "f2_main_pct=50|50%|50 %; f2_rec_pct=25|25%|25 %|1/4"},
      {"geo_s3_m01", 2, "Error_detective", "_demography_2", "natural_growth_pm=-3|-3|-3 ‰; total_growth_pm=2|+2|2 ‰"},
      {"cat_s1_m07", 3, "", "_clock_3", "next_hour_target=10|10 uhr; digital_clock_time=9:30|09:30|9.30"},
      {"k06_m02", 0, "", "_sbs_exp_0", "factor=20; hundredths=60/100|60; decimal=0,6|0,60|0.6|0.60; percent=60|60%"},
      {"k06_m02", 13, "step_by_step", "_sbs_exp_13",
       "factor=10; hundredths=90/100|90; decimal=0,9|0,90|0.9|0.90; percent=90|90%"},
      {"k05_m03", 20, " ", "_sbs_red_exp_20",
       "ggt=2; reduced_fraction=7/20; hundredths=35/100|35; decimal=0,35|0.35; percent=35|35%"},
      {"k05_m04", kLastVariant, "WORD_PROBLEM", "_sbs_rev_4294967295",
       "decimal=0,85|0.85; hundredths=85/100|85; ggt=5; reduced_fraction=17/20"},
      {"k06_m02", 3, " olympiad_puzzle", "_sbs_eig_3",
       "thousandths=875/1000|875; decimal=0,875|0.875; percent=87,5|87.5|87,5%|87.5%"},
      {"k06_m02", 5, "", "_wm_5", "percent=75|75%"},
      {"k06_m02", 6, "", "_ed_6", "factor=5; hundredths=35/100|35; decimal=0,35|0.35; percent=35|35%"},
      {"k06_m02", 2, " word_problem\n", "_wp_2",
       "decimal=0,45|0.45; hundredths=45/100|45; ggt=5; reduced_fraction=9/20"},
      {"k06_m02", 3, "", "_wp_3",
       "reduced_fraction=4/5; hundredths=80/100|80; decimal=0,8|0,80|0.8|0.80; percent=80|80%"},
  };
  for (const auto& [module_id, variant, kind, id_ending, answers] : cases) {
    const PimoExercise exercise = exercise_of(module_id, variant, kind);
    EXPECT_EQ(exercise.exercise_id, std::string(module_id) + id_ending);
    EXPECT_EQ(answers_of(exercise), answers) << exercise.exercise_id;
  }
}

TEST(WrittenExercises, NumbersEnterTheTextsInTheirStyleAndTexBracesStay) {
  // The texts are searched in the JSON form, where each TeX backslash is doubled. Decimal commas
  // and points may stand in one sentence, as in the row with +0.80 V and 1,56 V.
  const std::tuple<const char*, std::uint32_t, const char*> cases[] = {
      {"k07_m04", 0, "(-4) - (-7) = (-4) + (7) = 3."},
      {"phy_s2_m07", 1, "(12 · 4) : (12 + 4) = 48 : 16 = 3 Ω."},
      {"phy_s1_m06", 0, "2. Fangfrage: Wie viele Kilogramm"},
      {"che_s4_m01", 1, "+0.80 V - (-0.76 V) = 1,56 V."},
      {"che_s3_m03", 4, "C_nH_{2n+2}):** Ein gesättigtes Alkan-Molekül besitzt genau **n = 8 "},
      {"bio_s1_m08", 2, "6000 mL/min (6,0 L/min)"},
      {"bio_s3_m05", 0, "gegenüber von Adenin (A)"},
      {"geo_s1_m01", 2, R"($1 : 100000$:** Auf deiner)"},
      {"geo_s1_m01", 1, R"(**$6\\,\\text{cm}$**)"},
  };
  for (const auto& [module_id, variant, text] : cases)
    EXPECT_THAT(to_json(exercise_of(module_id, variant)), HasSubstr(text));
}

TEST(WrittenExercises, ATableKeepsItsKindButGeographyAndCatalanLeaveErrorDetectivesToTheGuidingQuestion) {
  // The request for a step-by-step exercise does not change the kind that the table sets.
  EXPECT_EQ(exercise_of("che_s2_m06", 0, kStepByStep).kind, kErrorDetective);
  for (const auto& [module_id, rows] : kTableModules) {
    // For these two subjects the result must come from "only", which shows that the table was
    // passed over.
    const bool gives_way = module_id.starts_with("geo_") || module_id.starts_with("cat_");
    EXPECT_EQ(exercise_of(module_id, 0, kErrorDetective).module_id, gives_way ? "only" : module_id);
  }
}

// The order of the two letters is free, their case is not: "aA" equals "Aa", but "AA" and "aa" are
// other genotypes. A comparison that ignored case would accept all of them.
TEST(WrittenExercises, AGenotypeKeepsItsLetterCase) {
  const PimoExercise exercise = exercise_of("bio_s3_m03", 3);
  const PimoExerciseStep& genotype = exercise.step_fields.at(0);
  EXPECT_EQ(genotype.expected_value, "Aa");
  EXPECT_TRUE(genotype.accepts(" aA "));
  EXPECT_FALSE(genotype.accepts("AA"));
  EXPECT_FALSE(genotype.accepts("aa"));
  EXPECT_THAT(exercise.model_solution_de, ::testing::EndsWith("gelb (Aa)."));
}

TEST(WrittenExercises, OnlyTheModuleWithFractionSlidersSendsTheLearnerToThem) {
  // The sliders are set to 7/20, the fraction behind the 35 percent that the other two modules ask
  // for below.
  EXPECT_THAT(exercise_of("k06_m02", 2, kWidgetMission).target_widget_params,
              ElementsAre(std::pair("conv_den", 20.0), std::pair("conv_num", 7.0)));
  for (const char* module_id : {"k05_m03", "k05_m04"}) {
    const PimoExercise mission = exercise_of(module_id, 2, kWidgetMission);
    EXPECT_EQ(answers_of(mission), "percent=35|35%");
    // "egler" without its first letter finds the German word for slider in both upper and lower
    // case.
    EXPECT_FALSE(contains_any(to_json(mission), {"conv_", "egler", "Balken"})) << to_json(mission);
  }
}

// The grade of the arena's module chooses the series, not the id asked for: k06_m01 in grade 7
// gets a "k79" puzzle. The id can still change the puzzle within a series, as variant 2 shows for
// "only" and k06_m02. The puzzle itself always belongs to "only".
TEST(OlympiadPuzzles, GradeCodeAndVariantChooseThePuzzle) {
  const std::tuple<const char*, PimoGradeCode, std::uint32_t, const char*> cases[] = {
      {"only", 0, kLastVariant, "u1_rueckwaerts_4294967295"},
      {"only", 4, 9, "u1_gauss10_9"},
      {"only", 5, 2, "k56_apfelkorb_2"},
      {"k06_m02", 6, 2, "k56_teleskop_bruch_2"},
      {"k06_m02", 6, 3, "k56_dirichlet_murmeln_3"},
      {"k06_m01", 6, 0, "k56_rechenmeister_kgv_0"},
      {"k06_m01", 7, 2, "k79_winkeljagd_thales_2"},
      {"only", 9, 5, "k79_binom_trick_5"},
      {"only", 10, 12, "k1012_restklassen_7_12"},
      {"only", 100, 3, "k1012_diagonalen_3"},
      {"only", 101, 4, "eng_uk_us_code_4"},
      {"only", 120, 4, "deu_komma_opa_4"},
      {"only", 121, kLastVariant, "lat_hexameter_dichter_4294967295"},
      {"only", 200, 6, "cat_balearen_article_salat_6"},
      {"only", 204, 9, "phy_schall_echo_9"},
      {"only", 213, 7, "che_schiffsrumpf_opferanode_7"},
      {"only", 230, 4, "bio_weidenbaum_paradoxon_4"},
      {"only", 255, 5, "geo_london_vs_kaltes_labrador_5"},
  };
  for (const auto& [asked_id, grade, variant, id] : cases) {
    const PimoExercise puzzle = exercise_of(asked_id, variant, kOlympiadPuzzle, grade);
    EXPECT_EQ(puzzle.exercise_id, std::string("olymp_") + id);
    EXPECT_EQ(puzzle.module_id, "only");
  }
}

}  // namespace
}  // namespace oxel::testing
