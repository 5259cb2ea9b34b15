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
      // Cents are summed in euros: 0,40 · 8; 0,50 · 30.
      {"ein apfel kostet 40 cent, was kosten 8 äpfel", "16/5", ""},
      {"ich spare 50 cent am tag, wie viel in 30 tagen", "15", ""},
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
      // Each one's amount told after the count, before it, or for each time: 26 · 4,50; 14 · 3; 5 · 65; 7 · 6.
      {"26 kinder, jedes soll 4,50 € für den ausflug zahlen, wie viel kommt zusammen", "117", ""},
      {"die kinder bekommen je 3 äpfel, es sind 14 kinder, wie viele äpfel brauch ich", "42", ""},
      {"ich hab 5 mal getankt, jedes mal für 65 euro, wie viel hab ich ausgegeben", "325", ""},
      {"wir haben 7 tische und an jedem sitzen 6 leute, wie viele leute sind da", "42", ""},
      // Days in each week are times per week (3 · 6,5 h · 4); groups per week, their size in minutes, asked in hours
      // (3 · 90 min · 8 = 36 h); grams asked in kilos (10 · 340 g = 3,4 kg).
      {"sie arbeitet 3 tage die woche jeweils 6,5 stunden, wie viele stunden sind das in 4 wochen", "78", "h"},
      {"jede woche 3 trainings à 90 minuten, wie viele stunden in 8 wochen", "36", "h"},
      {"10 gläser zu je 340 g, wie viel kilo", "17/5", "kg"},
      // Shared out: 56 / 7; groups shared, 3 · 8 / 6 and 2 · 20 / 8.
      {"56 bonbons auf 7 kinder verteilt, wie viele bekommt jedes kind", "8", ""},
      {"3 pizzen mit je 8 stücken, wir sind 6 leute, wie viele stücke kriegt jeder", "4", ""},
      {"4 freunde teilen sich 3 pizzen, jede hat 8 stücke, wie viele stücke pro person", "6", ""},
      // A store over what goes each period, units made alike: 15000 g / 600 g; 10000 g / 250 g a week.
      {"wie viele tage reicht ein 15 kg sack, wenn der hund 600 g am tag frisst", "25", "Tage"},
      {"ein 10 kg sack futter, die vögel fressen 250 g pro woche, wie lange reicht das", "40", "Wochen"},
      // A value of one thing by a verb of what it is, times the count, asked in another unit: 0,7 m · 8000 = 5,6 km.
      {"ein schritt ist etwa 0,7 m, ich gehe 8000 schritte, wie viele km sind das", "28/5", "km"},
      {"ein song hat 8 mb, wie viel mb brauchen 250 songs", "2000", "MB"},
      // What a whole leaves: 23 − 17,4; 1,5 l − 600 ml; 512 − 387 of one thing; 420 · 40 %; what went between states.
      {"mein koffer darf 23 kg wiegen, es sind schon 17,4 kg drin, wie viel darf noch rein", "28/5", "kg"},
      {"die flasche hat 1,5 liter, ich hab 600 ml getrunken, wie viel ist noch drin", "9/10", "l"},
      {"die festplatte hat 512 gb, 387 gb sind belegt, wie viel ist frei", "125", "GB"},
      {"ich hab 60 % vom buch gelesen, es hat 420 seiten, wie viele seiten fehlen noch", "168", ""},
      {"die tüte hatte 500 g, jetzt sind noch 320 g drin, wie viel hab ich gegessen", "180", "g"},
      {"der tank fasst 45 liter, drin sind noch 8 liter, wie viel kann ich tanken", "37", "l"},
      // Groups of a size each against the whole of their kind: 20 − 5 · 2; 50 − 6 · 4.
      {"5 freunde, jeder bringt 2 flaschen mit, wie viele flaschen fehlen noch bis 20", "10", "flaschen"},
      {"wir brauchen 50 stühle, 6 tische mit je 4 stühlen haben wir schon, wie viele fehlen noch", "26", "stühle"},
      {"heute morgen waren 24 brötchen da, jetzt noch 7, wie viele wurden gegessen", "17", "brötchen"},
      // An amount over a span, for each period asked: 240 / 12; 42 / (3 · 7).
      {"die 240 seiten lese ich in 12 tagen, wie viele seiten am tag", "20", ""},
      {"in 3 wochen bin ich 42 km gelaufen, wie viel km am tag", "2", "km"},
  };
  expect_read_as(plain_problem_in, cases, &PriceQuestion::unit);
  const ReaderCase areas[] = {{"die tür ist 0,9 m breit und 2 m hoch, wie viel m²", "9/5", "m²"}};
  expect_read_as(area_of_sides_in, areas, &PriceQuestion::unit);
}

TEST(PlainProblem, LeavesWhatTheRolesDoNotDetermine) {
  // Each would give a wrong number if the roles were guessed: groups to be filled, another thing than the one priced,
  // what each of another kind needs, a change the other way, money spent, two kinds of things, there and back, the
  // others of a share, a part told as a share, a ratio, periods that hold no whole number of the other, a shape with a
  // formula of its own.
  for (const char* message : {
           "30 kekse, je 6 in eine tüte, wie viele tüten",
           "26 schüler und 2 lehrer, jedes kind braucht 3 lunchpakete, wie viele für die kinder",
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
           // A rest asked of things that are no amount of the numbers, or of amounts added; a store eaten by two at
           // once; what each one gets where no count of them is told; money shared, which the reader of bills
           // splits, who pays nothing and all.
           "ich habe 50 €, ein buch kostet 12 €, wie viele bücher kann ich noch kaufen",
           "ich hab 20 € und bekomme noch 15 € dazu, wie viel hab ich noch",
           "eine 1,5 liter flasche, jedes glas fasst 0,25 liter, wie viele gläser kann ich füllen",
           "wir sind 6 leute, jeder isst 2 würstchen, wie viele würstchen kriegt jeder",
           "der zug hat 12 wagen mit je 80 plätzen, wie viele plätze pro wagen",
           "das zimmer ist 4 m lang, die wand 2,5 m hoch, wie viel ist frei",
           "wie viele tage reicht ein 15 kg sack, wenn 2 hunde je 600 g am tag fressen",
           "56 bonbons, jedes kind bekommt 8, wie viele kinder",
           "die rechnung sind 84 euro, wir sind 4 leute, wie viel pro kopf",
           // Two shares are of one whole, not two amounts.
           "mia trinkt ein viertel der flasche, jan ein drittel, wie viel ist noch drin",
       })
    EXPECT_FALSE(plain_problem_in(message)) << message;
  EXPECT_FALSE(area_of_sides_in("dreieck grundseite 6 cm hoehe 4 cm flaeche"));
  EXPECT_FALSE(area_of_sides_in("das fenster ist 120 cm breit und 1,5 m hoch, wie viel m²"));
}

}  // namespace
}  // namespace oxel::testing
