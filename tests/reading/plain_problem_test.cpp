#include "reading/plain_problem.h"

#include <gmock/gmock.h>

#include "reader_cases.h"

namespace oxel::testing {
namespace {

TEST(PlainProblem, PutsTheNumbersTogetherByTheirRoles) {
  // Values by hand: a price or an amount of one thing times the count of them; an amount per period times the periods
  // (a year is twelve months); times per period, amount and periods; a share of the whole; groups times their size;
  // amounts added; the gap between two values of one quantity, either told first. Money has no unit of its own here.
  const ReaderCase cases[] = {
      {"eine fahrkarte kostet 2,80 €, was kosten 5 fahrkarten", "14", ""},
      {"für eine nacht zahlt man 65 €, was kosten 4 nächte", "260", ""},
      {"ein paket wiegt 2,5 kg, wie viel wiegen 6 pakete", "15", "kg"},
      {"er spart 20 € im monat, wie viel nach 7 monaten", "140", ""},
      {"ich lege 30 € im monat zur seite, wie viel hab ich nach einem jahr", "360", ""},
      {"ich jogge 4 mal die woche 5 km, wie viele km in 3 wochen", "60", "km"},
      {"2000 € gehalt, wie viel sind 15 % davon", "300", ""},
      {"4 kartons mit je 30 büchern, wie viele bücher", "120", ""},
      {"mia hat 13 € und bekommt 9 € geschenkt, wie viel hat sie", "22", ""},
      {"tom hat 12 murmeln und lisa 9 murmeln, wie viele haben sie zusammen", "21", ""},
      {"gestern 9 grad, heute 14,5 grad, wie viel wärmer", "11/2", "°C"},
      {"die pflanze war 12 cm, jetzt 19 cm, wie viel gewachsen", "7", "cm"},
      {"jetzt 61,2 kg, vorher 63 kg, wie viel abgenommen", "9/5", "kg"},
  };
  expect_read_as(plain_problem_in, cases, &PriceQuestion::unit);
  const ReaderCase areas[] = {{"die tür ist 0,9 m breit und 2 m hoch, wie viel m²", "9/5", "m²"}};
  expect_read_as(area_of_sides_in, areas, &PriceQuestion::unit);
}

TEST(PlainProblem, LeavesWhatTheRolesDoNotDetermine) {
  // Each would give a wrong number if the roles were guessed: groups to be filled, another thing than the one priced,
  // a change the other way, money spent, two kinds of things, there and back, the others of a share, a part told as a
  // share, a ratio, periods that hold no whole number of the other, a shape with a formula of its own.
  for (const char* message : {
           "30 kekse, je 6 in eine tüte, wie viele tüten",
           "das brot kostet 3 €, wie viel für 4 brötchen",
           "ich wog 82 kg, jetzt 78,5 kg, wie viel zugenommen",
           "hat 24 € und kauft für 17 € ein, wie viel hat sie",
           "ich fahr jeden tag 14 km zur arbeit und zurück, wie viele km in 5 tagen",
           "von 30 schülern haben 60 % bestanden, wie viele sind durchgefallen",
           "12 % davon sind 384 €, wie viel ist das ganze",
           "wie viel mal mehr ist 48 als 12",
           "die pflanze wächst 3 cm pro woche, wie viel in 10 tagen",
           "ich hab 3 kinder und 2 hunde, wie viele zusammen",
           "ich spare 15 € pro monat und habe schon 100 €, wie viel nach 9 monaten",
       })
    EXPECT_FALSE(plain_problem_in(message)) << message;
  EXPECT_FALSE(area_of_sides_in("dreieck grundseite 6 cm hoehe 4 cm flaeche"));
  EXPECT_FALSE(area_of_sides_in("das fenster ist 120 cm breit und 1,5 m hoch, wie viel m²"));
}

}  // namespace
}  // namespace oxel::testing
