/*
 * Tests the Catalan, Latin and German labs, where a control mostly picks a wording instead of
 * feeding a formula. The tables therefore look at which form an index selects, what an index out
 * of range falls back to, and whether grammar and colour agree with the choice. The last German
 * test renders a lab directly, since it compares two parts of one result.
 */
#include "pimo_math_arena/arena_labs/subject_labs.h"
#include "pimo_math_arena/picture_sweep.h"

namespace oxel::testing {
namespace {

TEST(CatalanLabs, AreSound) { expect_sound_pictures(catalan_labs()); }
TEST(LatinLabs, AreSound) { expect_sound_pictures(latin_labs()); }
TEST(GermanLabs, AreSound) { expect_sound_pictures(german_labs()); }

// Quarters count towards the coming hour, so 3:30 is two quarters of four, and after twelve comes
// one. Hour 0 and quarter -1 are held at 1:00, and quarter 7 at 3. The hands turn about (165,
// 145): at 3:30 the hour hand stands at 3.5 · 30° = 105°, and with length 42 it ends at (205.6,
// 155.9).
TEST(CatalanLabs, ClockNamesTheQuartersOfTheComingHour) {
  // Takes the texts by value, so that they can be moved into the case.
  const auto at = [](double hour, double quarter, Texts shown) {
    return LabCase{"CAT_BELL_CLOCK_QUARTERS_LAB", {{"current_hour", hour}, {"quarter_q", quarter}}, std::move(shown)};
  };
  expect_shown(
      catalan_labs(),
      {
          at(3, 2,
             {"3:30 Uhr ≙ Són dos quarts de quatre (2/4 = halb 4!)", R"(x2="165.0" y2="205.0")",
              R"(x2="205.6" y2="155.9")"}),
          at(12, 0,
             {"12:00 Uhr ≙ Són les dotze en punt", "(1:00)", R"(x2="165.0" y2="85.0")", R"(x2="165.0" y2="103.0")"}),
          at(0, -1, {"1:00 Uhr ≙ És la una en punt"}),
          at(12, 1, {"És un quart d'una (1/4 vorwärts auf 1 Uhr!)"}),
          at(10, 7, {"10:45 Uhr ≙ Són tres quarts d'onze (3/4 = Viertel vor 11!)"}),
      });
}

// An order of 25 at 0,10 € is held at 20 portions and 0,50 €, and the total of 10,00 € comes from
// the held values. The castell lab answers to two controls that count differently: level 0 is held
// at the first tier, while tier 3 counts from zero and means the fourth.
TEST(CatalanLabs, BoundTheirValuesOrFallBack) {
  expect_shown(
      catalan_labs(),
      {
          {"CAT_BOQUERIA_MARKET_DIALOG_LAB", {{"unit_price_eur", 1.25}}, {"3 Portionen × 1,25 € = 3,75 €"}},
          {"CAT_BOQUERIA_MARKET_DIALOG_LAB", {{"item_count", 25}, {"unit_price_eur", 0.1}}, {"20 × 0,50 € = 10,00 €"}},
          {"CAT_PERIPHRASTIC_PAST_TIMELINE",
           {},
           {"Ahir (jo) vaig parlar", "„Gestern habe/hat ich gesprochen / sprach“"}},
          {"CAT_PERIPHRASTIC_PAST_TIMELINE",
           {{"person_idx", 9}, {"verb_idx", 2.5}},
           {"L'any passat van visitar Barcelona", "„Letztes Jahr habe/hat sie (Pl.) besucht"}},
          {"CAT_CASTELLS_SANT_JORDI_LAB", {{"tower_level", 0}}, {"1. La Pinya"}},
          {"CAT_CASTELLS_SANT_JORDI_LAB", {{"castell_tier", 3}}, {"4. L'Enxaneta"}},
          {"CAT_CONDITIONAL_SI_CLAUSES_LAB", {{"si_clause_type", 4}}, {"Typ 2"}},
          {"CAT_ARTICLE_ADJECTIVE_MATRIX_LAB",
           {{"gender_number_mode", 2}},
           {"Vor unbetontem 'i/u' bleibt 'la': la idea"}},
      });
}

// An index past the end must still name a form: case 6 gives the ablative, and person 7 the third
// person singular.
TEST(LatinLabs, SecondNamesDrawTheLabOfTheirTopic) {
  expect_shown(
      latin_labs(),
      {
          {"LAT_SIX_CASES_TEMPLE", {{"case_idx", 6}}, {"Kasus-Bogen: 5. Ablativ"}},
          {"LAT_VERB_PERSON_WHEEL", {{"person_idx", 7}}, {"Verb-Schild: 3. Person Singular"}},
          {"LAT_PAST_TENSE_BUILDER", {}, {"Vergangenheit: Perfekt"}},
          {"LAT_ORATOR_ROSTRA_RHETORIC", {{"fig_idx", 2}}, {"Chiasmus", "castrorum imperatorem ducemque hostium"}},
          {"LAT_HEXAMETER_SCANNER_LAB", {{"verse_idx", 2}}, {"sínt sub a- / quá, sub a- / quá"}},
          {"LAT_LYRIC_EPIGRAM_BALANCE", {{"maxim_idx", 2}}, {"Carpe diem"}},
          {"LAT_FABULIST_FABLE_STAGE", {}, {"Römisches Recht: S · P · Q · R   (Senatus Populusque Romanus)"}},
      });
}

// A probe of 2.5 must not be cut down to 2, since the two cases differ in both word and colour.
TEST(GermanLabs, DetectiveColoursItsVerdict) {
  expect_shown(
      german_labs(),
      {
          {"DEU_DAS_DASS_SCALE", {{"probe_case", 2}}, {R"(fill="#f59e0b" font-size="20" font-weight="bold">⟶ „dass“)"}},
          {"DEU_DAS_DASS_SCALE",
           {{"probe_case", 2.5}},
           {R"(fill="#10b981" font-size="20" font-weight="bold">⟶ „das“)"}},
      });
}

// The bar is compared with the summary of the same render, so a change of wording in one place
// alone fails.
TEST(GermanLabs, FootBarRepeatsTheSummary) {
  const PimoWidgetRender render = german_labs().render("DEU_TENSE_TIMELINE_LAB", {{"tense_idx", 6}});
  EXPECT_THAT(render.summary_de, ::testing::StartsWith("Plusquamperfekt (Vorvergangenheit): hatte / war"));
  EXPECT_THAT(render.svg, ::testing::HasSubstr(">📖 " + render.summary_de + "</text>"));
}

}  // namespace
}  // namespace oxel::testing
