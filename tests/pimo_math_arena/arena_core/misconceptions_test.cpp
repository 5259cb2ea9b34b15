/*
 * Feeds wrong answers to detect_misconception and checks both the explanation it returns and the
 * entry it books in the learner graph. A finding depends on the module, the step and often the
 * numbers in the prompt, so many cases come in pairs: one that must be recognised and a near miss
 * that must not.
 */
#include "pimo_math_arena/arena_core/misconceptions.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(Misconceptions, AreRecognisedByPlaceAndAnswer) {
  // Stands in for an empty result, so that one substring check serves both kinds of case.
  constexpr std::string_view kNone = "nothing found";
  // The numbers of a case have to fit the mistake. Adding numerators and denominators of 1/3 + 1/4
  // gives 2/7, but for 1/3 + 1/5 it would be 2/8, so 2/7 is no match there. Two fractions probe
  // the integer range: 1073741827 · 4 is 2^32 + 12, which in 32 bits would pass for 3 · 4 and make
  // the fraction equal to 3/4, and -2147483648 has no positive counterpart in 32 bits.
  const std::pair<PimoWrongAnswer, std::string_view> cases[] = {
      {{"m", "", "decimal", "0,34", "0,75", "Schreibe 3/4 als Dezimalzahl."}, "zaehler_nenner_als_kommazahl"},
      {{"m", "", "decimal", "0,34", "0,75"}, kNone},
      {{"m", "", "percent", "35", "68", "Wie viel Prozent sind 17/25?"}, kNone},
      {{"m", "", "percent", "1725", "68", "Wie viel Prozent sind 17/25?"}, "zaehler_nenner_als_kommazahl"},
      {{"m", "", "other", "0,34", "0,75"}, kNone},
      {{"m", "", "percent", "2,5", "25"}, "Aus 0.25 werden 25 %, nicht 2.5 %!"},
      {{"m", "", "percent", "inf", "inf0"}, kNone},
      {{"m", "", "reduced_fraction", "6/8", "3/4"}, "durch 2 → 3/4."},
      {{"m", "", "reduced_fraction", "6/9", "3/4"}, kNone},
      {{"m", "", "reduced_fraction", "1073741827/4", "3/4"}, kNone},
      {{"m", "", "reduced_fraction", "-2147483648/1073741824", "-2/1"}, "durch 1073741824 → -2/1."},
      {{"m", "", "hundredths", "3/100", "75/100"}, "3 · 25 = 75/100."},
      {{"m", "", "hundredths", "78/100", "75/100"}, "erweitern_addiert_statt_multipliziert"},
      {{"m", "", "hundredths", "0", "75/100"}, kNone},
      {{"m", "addition_hauptnenner", "sum", "2/7", "7/12", "1/3 + 1/4 = ?"}, "nenner_addiert_statt_hauptnenner"},
      {{"m", "addition_hauptnenner", "sum", "2/7", "8/15", "1/3 + 1/5 = ?"}, kNone},
      {{"eng_s3_m01", "", "answer", "I go with bus.", "x"}, "interferenz_with_bus"},
      {{"deu_s3_m01", "", "answer", "with bus", "x"}, kNone},
      {{"phy_s1_m06", "", "answer", "10", "60"}, kNone},
      {{"phy_s2_m07", "", "r_parallel", "9", "2", "6 Ω und 3 Ω parallel"}, "parallelschaltung"},
      {{"phy_s2_m07", "", "r_parallel", "77", "2", "6 Ω und 3 Ω parallel"}, kNone},
      {{"phy_s2_m07", "", "r_parallel", "!!!", "2"}, kNone},
      {{"phy_s2_m07", "", "r_series", "12", "9", "Reihenschaltung aus 6 Ω und 3 Ω"}, kNone},
      {{"phy_s1_m04", "", "answer", "55", "35", "Der Strahl fällt unter 35° zum Lot ein."}, "reflexion_winkel"},
      {{"phy_s1_m04", "", "answer", "30", "35", "Der Strahl fällt unter 35° zum Lot ein."}, kNone},
      {{"phy_s1_m05", "", "answer", "108", "30", "Ein Auto fährt 108 km/h. Wie viele m/s?"}, "einheiten_falle"},
      {{"phy_s1_m05", "", "answer", "36", "30", "Ein Auto fährt 108 km/h. Wie viele m/s?"}, kNone},
      {{"lat_s1_m02", "", "answer", "Der Tempel", "templa"}, "neutrum_plural_a_falle"},
      {{"lat_s2_m03", "", "answer", "sie ist erobert", "x"}, "perfekt_passiv"},
      {{"lat_s2_m03", "", "answer", "er ist erobert worden", "x"}, kNone},
      {{"bio_s3_m01", "", "answer", "23", "46"}, "bio_mitosis"},
      {{"bio_s3_m01", "", "answer", "46", "23"}, kNone},
      {{"cat_s1_m07", "", "answer", "4,30", "3:30"}, "cat_quarter"},
      {{"cat_s3_m03", "", "answer", "Son", "són"}, "cat_diacritic"},
      {{"cat_s3_m03", "", "answer", "son", "més"}, kNone},
  };
  for (const auto& [wrong, explanation] : cases) {
    // A fresh graph for each case keeps the count at 0 or 1, which is what the comparison with a
    // bool below relies on.
    PimoLearnerGraph graph;
    EXPECT_THAT(detect_misconception(graph, wrong).value_or(std::string(kNone)), ::testing::HasSubstr(explanation))
        << wrong.answer;
    EXPECT_EQ(graph.total_misconceptions_detected, explanation != kNone) << wrong.answer;
  }
}

TEST(Misconceptions, ARepeatReopensTheEntryWithItsNewNumbers) {
  PimoLearnerGraph graph;
  // A reference, so it shows what each later call does to the list.
  auto& entries = graph.nodes["m"].misconceptions;
  detect_misconception(graph, {"m", "", "reduced_fraction", "6/8", "3/4"});
  // As if the learner had overcome the mistake in the meantime.
  entries.at(0).resolved = true;
  // The same mistake with other numbers, 9/12 instead of 6/8, updates the existing entry: it
  // counts two occurrences, is open again and explains the latest answer.
  detect_misconception(graph, {"m", "", "reduced_fraction", "9/12", "3/4"});
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].occurrences, 2u);
  EXPECT_FALSE(entries[0].resolved);
  EXPECT_THAT(entries[0].explanation_de, ::testing::HasSubstr("9/12"));
}

}  // namespace
}  // namespace oxel::testing
