/*
 * Runs German messages through list_question_in and checks which numbers become values, which only
 * weight them or set a target, and which figure is asked. Plain lists come first, then weighted
 * grades and a mean to reach, then messages that must give no question at all. The doubles helper
 * turns exact fractions into numbers that compare with plain literals.
 */
#include "reading/list_statistics.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// The results are compared without a tolerance, so to_double must yield the very double that a
// literal such as 1.7 yields.
std::vector<double> doubles(const std::vector<Fraction>& values) {
  std::vector<double> shown;
  for (const Fraction& value : values) shown.push_back(value.to_double());
  return shown;
}

TEST(ListStatistics, ReadsTheNumbersListedAndTheFigureAsked) {
  const std::tuple<const char*, ListFigure, std::vector<double>, std::string> cases[] = {
      {"was ist der durchschnitt von 3, 7, 8 und 12", ListFigure::Mean, {3, 7, 8, 12}, ""},
      {"mittelwert von 2 4 4 5?", ListFigure::Mean, {2, 4, 4, 5}, ""},
      {"durchschnit von 3 und 5", ListFigure::Mean, {3, 5}, ""},
      {"hab 4 tests geschrieben: 72, 85, 90, 65 punkte. wie ist mein schnitt", ListFigure::Mean, {72, 85, 90, 65}, ""},
      {"meine noten: 2, 3, 1, 2 und 4. was ist mein notendurchschnitt", ListFigure::Mean, {2, 3, 1, 2, 4}, ""},
      {"ich bin 5 km, 7 km und 9 km gelaufen, wie viel im schnitt", ListFigure::Mean, {5, 7, 9}, "km"},
      {"median von 12, 5, 9, 20, 7", ListFigure::Median, {12, 5, 9, 20, 7}, ""},
      {"wie gross ist die spannweite bei 12 18 7 25", ListFigure::Range, {12, 18, 7, 25}, ""},
      {"kleinster wert von 17, 42, 8 und 33?", ListFigure::Smallest, {17, 42, 8, 33}, ""},
      {"addier mal 12, 30, 7 und 51", ListFigure::Sum, {12, 30, 7, 51}, ""},
      {"Der Durchschnitt von zehn, zwanzig und dreißig?", ListFigure::Mean, {10, 20, 30}, ""},
      {"durchschnitt aus 1200, 1350 und 1100 euro miete", ListFigure::Mean, {1200, 1350, 1100}, "€"},
  };
  for (const auto& [message, figure, values, unit] : cases) {
    const auto question = list_question_in(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_THAT(question->figures, ::testing::ElementsAre(figure)) << message;
    EXPECT_EQ(doubles(question->values), values) << message;
    EXPECT_EQ(question->unit, unit) << message;
    EXPECT_FALSE(question->is_weighted) << message;
    // The 4 of "hab 4 tests" is not among the values, yet it may not turn up as unread either.
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(ListStatistics, WeightsAGradeThatCountsMoreAndFindsTheMeanToReach) {
  // Weights follow the order of the values, not the order in which the message names them, and are
  // not scaled to 1: 1,7 takes 40 and 2,3 takes 60, which makes (1.7 * 40 + 2.3 * 60) / 100 =
  // 2.06.
  const std::tuple<const char*, std::vector<double>, std::vector<double>> cases[] = {
      {"noten 2, 3 und 2, die schulaufgabe mit 4 zählt doppelt, durchschnitt?", {2, 3, 2, 4}, {1, 1, 1, 2}},
      {"klassenarbeit zählt doppelt: schriftlich 2, mündlich 3, was ist meine note", {2, 3}, {2, 1}},
      {"schriftlich 60 %, mündlich 40 %: mündlich 1,7 und schriftlich 2,3, gesamtnote?", {1.7, 2.3}, {40, 60}},
  };
  for (const auto& [message, values, weights] : cases) {
    const auto question = list_question_in(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(doubles(question->values), values) << message;
    EXPECT_EQ(doubles(question->weights), weights) << message;
    EXPECT_TRUE(question->is_weighted) << message;
  }
  // The target stays out of the values. After 2, 3 and 4 the next grade would have to be 4 * 2.5 -
  // 9 = 1.
  const auto needed = list_question_in(
      "ich hab 2, 3 und 4 geschrieben, welche note brauche ich in der nächsten arbeit für einen schnitt von 2,5");
  ASSERT_TRUE(needed);
  EXPECT_EQ(doubles(needed->values), (std::vector<double>{2, 3, 4}));
  EXPECT_EQ(needed->mean_to_reach, Fraction::of(5, 2));
  // The ordinal "3." is no value, and the 80 named again as the mean is not listed twice.
  const auto third = list_question_in("was brauch ich beim 3. test, wenn ich 70 und 80 habe, für einen schnitt von 80");
  ASSERT_TRUE(third);
  EXPECT_EQ(doubles(third->values), (std::vector<double>{70, 80}));
  // A count that contradicts the list, 3 against four grades, still yields a question, but missing
  // must quote it.
  const auto disagreeing = list_question_in("meine 3 noten: 2, 4, 1 und 3, was ist der schnitt");
  ASSERT_TRUE(disagreeing);
  EXPECT_THAT(disagreeing->missing, ::testing::HasSubstr("3 noten"));
}

// A figure without numbers, or with a single one, is no list either.
TEST(ListStatistics, LeavesSumsPricesRatesAndTablesToTheirReaders) {
  for (const char* message :
       {"was ist 3 mal 4", "durchschnitt von 3 + 4", "2 brot je 3,20 und 3 milch, was ist der höchste preis",
        "mit dem rad 45 km in 2 stunden, durchschnittsgeschwindigkeit?", "arbeit von 7:45 bis 16:20, schnitt?",
        "name;alter\nanna;34\nben;29\ndurchschnittsalter?", "was ist der durchschnitt", "summe von 12"})
    EXPECT_FALSE(list_question_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
