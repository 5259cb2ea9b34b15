#include "reading/interest_question.h"

#include <gmock/gmock.h>

#include "reading/compound_proportion.h"
#include "reading/percent_of_group.h"

namespace oxel::testing {
namespace {

TEST(InterestQuestion, ReadsEachRoleOfTheNumbersIntoOneSum) {
  const std::pair<const char*, const char*> cases[] = {
      {"5000 € für 8 monate zu 3 % zinsen, wie viel zinsen", "5000 * 3 % * 8 / 12"},
      {"tagesgeld 2,5 % p.a., 10000 euro, 90 tage, wie viel zinsen", "10000 * 2.5 % * 90 / 360"},
      {"kredit 15000 € mit 6,9 % zinsen, wie viel zinsen zahl ich im monat", "15000 * 6.9 % / 12"},
      {"auf 4000 euro gab es in 6 monaten 90 euro zinsen, welcher zinssatz", "90 / (4000 * 6 / 12) * 100"},
      {"wie viel muss ich anlegen um bei 2 % im jahr 500 € zinsen zu bekommen", "500 / (2 %)"},
      {"ich spare jedes jahr 1200 euro bei 2 % zinsen, wie viel nach 10 jahren", "1200 * ((1 + 2 %)^10 - 1) / (2 %)"},
      {"5000 euro bei 4 % zinsen, monatlich verzinst, wie viel nach 3 jahren", "5000 * (1 + 4 % / 12)^36"},
      {"ein auto kostet 24000 € und verliert jedes jahr 15 % an wert, wert nach 3 jahren", "24000 * (1 - 15 %)^3"},
      {"festgeld 25.000 € für 18 monate, 3,2 % p.a. ohne zinseszins, wie viel zinsen", "25000 * 3.2 % * 18 / 12"},
      {"3000 € für 18 monate zu 2 % zinsen, wie viel zinsen", "3000 * 2 % * 18 / 12"},
      {"welcher zinssatz ergibt aus 8000 € in zwei jahren 8500 € ohne zinseszins", "(8500 - 8000) / (8000 * 2) * 100"},
      {"kredit 20000 €, 5 jahre laufzeit, 4 % zinsen, wie hoch ist die monatliche rate",
       "20000 * (4 % / 12) * (1 + 4 % / 12)^60 / ((1 + 4 % / 12)^60 - 1)"},
      {"eine pflanze wächst jede woche um 10 %, sie ist 20 cm hoch, wie hoch nach 4 wochen", "20 * (1 + 10 %)^4"},
      // From the year told to the year asked: from the first to the third it grows twice.
      {"im ersten jahr 820 euro und jedes jahr 7 % mehr, was im dritten jahr", "820 * (1 + 7 %)^2"},
      {"miete 650 im ersten jahr, steigt jedes jahr um 3 %, was zahl ich im 4. jahr", "650 * (1 + 3 %)^3"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = interest_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(InterestQuestion, CountsTheYearsToATargetOrAMultiple) {
  const auto doubled = interest_question_in("nach wie vielen jahren hat sich mein geld verdoppelt bei 4 % zinsen");
  ASSERT_TRUE(doubled && doubled->periods);
  EXPECT_EQ(doubled->periods->target, *Fraction::of(2, 1));
  EXPECT_EQ(doubled->periods->factor, *Fraction::of(104, 100));
  // Inflation leaves 1 / (1 + rate) of the worth each year.
  const auto halved = interest_question_in("bei 3 % inflation, wann ist mein geld nur noch die hälfte wert");
  ASSERT_TRUE(halved && halved->periods);
  EXPECT_EQ(halved->periods->target, *Fraction::of(1, 2));
  EXPECT_EQ(halved->periods->factor, *Fraction::of(100, 103));
  const auto reached = interest_question_in("nach wie vielen jahren werden aus 5000 € bei 3 % zinsen 8000 €");
  ASSERT_TRUE(reached && reached->periods);
  EXPECT_EQ(reached->periods->start, *Fraction::of(5000, 1));
  EXPECT_EQ(reached->periods->target, *Fraction::of(8000, 1));
}

TEST(InterestQuestion, FindsMoneyAtInterestWhoseRateIsMissing) {
  for (const char* message :
       {"3000 euro mit zinseszins angelegt, wie viel nach 5 jahren", "5000 € aufs tagesgeld, was hab ich nach 2 jahren",
        "10000 € festgeld für 3 jahre, was hab ich dann", "ich lege 3000 euro fest an für 5 jahre",
        "kredit 10000 € über 5 jahre, wie hoch ist die monatliche rate"}) {
    const auto reading = interest_without_rate_in(message);
    ASSERT_TRUE(reading) << message;
    EXPECT_TRUE(unread_parts(message, *reading).empty()) << message;
  }
  // A rate given or asked, a deposit each month, or a story of more amounts is no such question.
  for (const char* message :
       {"3000 euro zu 2 % mit zinseszins angelegt, wie viel nach 5 jahren",
        "3000 € angelegt, nach 5 jahren sind es 3500 €, welcher zinssatz",
        "ich leg jeden monat 100 € an, wie viel hab ich nach 5 jahren", "ich habe 3 katzen und 2 hunde"})
    EXPECT_FALSE(interest_without_rate_in(message)) << message;
}

TEST(InterestQuestion, LeavesWhatItCannotPlaceOrWhatOthersRead) {
  // Whole years of compound interest are the price reader's; paying a loan back owes interest on less each month;
  // a rate each week says nothing of 18 months.
  for (const char* message :
       {"2500 euro zu 2% zinsen fuer 4 jahre mit zinseszins", "was ist 3 mal 4 prozent",
        "ich habe 3 katzen und 2 hunde",
        "ich tilge jeden monat 300 € von meinem kredit über 10000 € bei 5 % zinsen, wie lange dauert es",
        "die pflanze wächst jede woche um 10 %, sie ist 20 cm hoch, wie hoch nach 18 monaten",
        "ich habe 4 % zinsen und 1000 euro"})
    EXPECT_FALSE(interest_question_in(message)) << message;
}

TEST(CompoundProportion, ScalesByEachFactorDirectlyOrInversely) {
  const std::pair<const char*, const char*> cases[] = {
      {"6 arbeiter brauchen für 4 wände 12 tage, wie lange brauchen 8 arbeiter für 6 wände", "12 * 6 / 8 * 6 / 4"},
      {"5 hühner legen in 6 tagen 25 eier, wie viele eier legen 8 hühner in 9 tagen", "25 * 8 / 5 * 9 / 6"},
      {"15 arbeiter schaffen in 8 tagen 240 m zaun, wie viele arbeiter braucht man fuer 360 m in 6 tagen",
       "15 * 8 / 6 * 360 / 240"},
      // One named by its article, in the singular, counts as 1 beside its plural.
      {"ein wasserhahn füllt in 8 minuten 40 liter, wie lange brauchen 2 wasserhähne für 120 liter",
       "8 * 120 / 40 * 1 / 2"},
      {"12 arbeiter brauchen 6 tage für ein haus, wie viele tage brauchen 9 arbeiter für 2 häuser", "6 * 12 / 9 * 2"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = compound_proportion_in(message);
    ASSERT_TRUE(question) << message;
    // The factors may stand in any order; the value is what counts.
    EXPECT_EQ(exact_value_of(question->sum), exact_value_of(sum)) << message;
  }
  EXPECT_FALSE(compound_proportion_in("4 maler brauchen 9 tage, wie lange brauchen 6 maler"));
  EXPECT_FALSE(compound_proportion_in("6 arbeiter brauchen 12 tage, wie lange brauchen 8 arbeiter für 6 wände"));
  EXPECT_FALSE(compound_proportion_in("6 freunde essen in 2 stunden 12 pizzen, 3 freunde trinken 9 bier"));
}

TEST(PercentOfGroup, TakesEachPercentOfTheOneBefore) {
  const std::pair<const char*, const char*> cases[] = {
      {"in einem dorf mit 1800 einwohnern sind 27 % über 65, wie viele sind das", "1800 * 27 %"},
      {"30 % der 240 mitarbeiter arbeiten in teilzeit, davon 25 % männer, wie viele männer", "240 * 30 % * 25 %"},
      {"in der klasse sind 28 kinder, 25 % davon haben ein haustier, wie viele ohne haustier", "28 * (1 - 25 %)"},
      {"eine schulklasse mit 25 schülern hat 40 % mädchen, wie viele jungen sind in der klasse", "25 * (1 - 40 %)"},
      // The others where the question turns from what is gone to what is there, or from a deed denied to the deed.
      {"im karton sind 200 eier, 5 % sind kaputt, wie viele sind heil", "200 * (1 - 5 %)"},
      {"60 bewerber, 35 % bestehen nicht, wie viele bestehen", "60 * (1 - 35 %)"},
      {"von 30 schülern fehlen 20 %, wie viele sind da", "30 * (1 - 20 %)"},
  };
  for (const auto& [message, sum] : cases) {
    const auto question = percent_of_group_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->sum, sum) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  EXPECT_FALSE(percent_of_group_in("von 28 kindern haben 7 ein haustier, wie viel prozent"));
  // A side asked that the part told has none of: those who come may be more than those who did not cancel.
  EXPECT_FALSE(percent_of_group_in("120 gäste, 15 % sagen ab, wie viele kommen"));
  // Two parts of the group, neither of the other.
  EXPECT_FALSE(
      percent_of_group_in("von 24 kindern ist ein drittel krank und ein viertel im urlaub, wie viele sind da"));
}

}  // namespace
}  // namespace oxel::testing
