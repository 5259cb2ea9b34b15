#include "reading/admission.h"

#include <gmock/gmock.h>

#include "reader_cases.h"

namespace oxel::testing {

namespace {

TEST(Admission, AddsUpEachPersonAtThePriceOfTheirKind) {
  // The values worked out by hand: each person at the price their kind or age gives, days and extras with it.
  const ReaderCase cases[] = {
      {"mein neffe (11) und ich ins museum, erwachsene 12, kinder 6, audioguide 3", "21", ""},
      {"wir sind 2 erwachsene und 3 kinder, eintritt erwachsene 20, kinder 10", "70", ""},
      {"tageskarte 7 € pro erwachsener, 3 € für kinder, wir sind 2 erwachsene und 1 kind", "17", ""},
      // An age bound decides the kind; the youngest go free.
      {"2 erwachsene und kinder mit 4 und 7: erwachsene 6,50, kinder ab 6 jahren 3,50, jüngere frei", "33/2", ""},
      {"freizeitpark, 40 für erwachsene und 30 für jugendliche von 13-17, ich, meine frau und unser sohn (16)", "110",
       ""},
      {"meine oma (70) und ich (35) im kino, normal 11 euro, senioren ab 65 zahlen 8", "19", ""},
      {"eintritt 9 €, kinder unter 6 frei, ich hab kinder mit 3 und 8 und komme selbst mit", "18", ""},
      // A price per day for each day counted.
      {"skipass 2 tage, 50 € pro tag für erwachsene, 30 für jugendliche von 14-17, ich und meine tochter (15)", "160",
       ""},
  };
  expect_read_as(admission_in, cases, &PriceQuestion::unit);
}

TEST(Admission, TakesNoAgeForAPricePaidOnce) {
  // "wird 10" tells how old she turns; no noun before it names a price.
  const auto question = admission_in("meine tochter wird 10, wir laden 8 kinder ein, pro kind 12 €");
  EXPECT_FALSE(question && question->sum.contains("10")) << question->sum;
}

TEST(Admission, AsksForAPriceThatNoKindGivesAndLeavesOtherStoriesAlone) {
  // Sons of 13 and 16 pay neither the adults' price nor the pupils' by anything the message says.
  const auto unpriced = admission_in("kletterhalle: erwachsene 16, schüler 11, ich und meine 2 söhne (13 und 16)");
  ASSERT_TRUE(unpriced);
  EXPECT_THAT(unpriced->missing, ::testing::HasSubstr("„2 söhne“"));
  for (const char* message : {
           "ausflug mit 24 schülern und 3 lehrern, bus kostet 960, lehrer zahlen nichts, was zahlt jeder schüler",
           "erwachsene 12, kinder 6, wir sind 4, was zahlt jeder",
           "3 kinder, jedes bekommt 2 kekse, packung 1,99",
           "wir sind 2 erwachsene und kinder, erwachsene 10, kinder 5",
           "4 kinder (zwischen 3 und 9 jahre alt), pro kind 7 € und für die eltern zusammen 18 €, gesamt",
           // A fee for a period is no entry price.
           "wir haben 3 kinder, die kita kostet 320 € pro kind im monat, was im jahr",
           "2 kinder im verein, beitrag 15 € pro kind monatlich, was im jahr",
       })
    EXPECT_FALSE(admission_in(message) && admission_in(message)->missing.empty()) << message;
}

}  // namespace
}  // namespace oxel::testing
