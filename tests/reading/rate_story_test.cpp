#include "reading/rate_story.h"

#include <gmock/gmock.h>

#include "reader_cases.h"
#include "reading/consumption.h"
#include "reading/plain_problem.h"
#include "support/fraction.h"

namespace oxel::testing {
namespace {

TEST(RateStory, PutsQuantitiesAndRatesTogetherByTheirUnits) {
  // The values worked out apart, with python3's fractions; the unit is empty for money.
  const ReaderCase cases[] = {
      // Energy at a price, over periods the message counts.
      {"heizlüfter 2000 watt, 3 stunden am tag, 30 tage lang, kwh kostet 0,35 € – was kostet mich das", "63", ""},
      {"pc zieht 450 w, 4 std pro tag, strom 0,36 € die kwh, wie viel pro monat (30 tage)", "486/25", ""},
      {"waschmaschine läuft 3 mal die woche, jeder waschgang braucht 0,9 kwh, strom 34 cent, was im jahr mit 52 wochen",
       "5967/125", ""},
      {"wir sind 3 leute, jeder duscht täglich 8 minuten, durchlauferhitzer 21 kw, 0,32 €/kwh, was im monat (30 tage)",
       "2016/25", ""},
      {"12 lampen à 9 watt, 5 stunden am tag, wie viele kwh pro tag", "27/50", "kWh pro Tag"},
      // Counted things, each told per another.
      {"3 katzen, jede frisst 2 dosen am tag, eine dose kostet 0,89, was im monat mit 30 tagen", "801/5", ""},
      {"6 mütter backen je 2 kuchen, jeder kuchen hat 12 stücke, wie viele stücke", "144", "stücke"},
      {"ich hab 2 katzen, jede frisst 3 dosen am tag, wie viele dosen in der woche", "42", "dosen pro Woche"},
      // Days over weeks: seven to a week, also for one week told in words.
      {"4 kinder, jedes isst 2 joghurts am tag, wie viele joghurts in einer woche", "56", "joghurts"},
      {"unser hund frisst 3 dosen am tag, wie viele dosen in 2 wochen", "42", "dosen"},
      // Several prices, each times its own counts, added; rates of one kind told together add first.
      {"23 flaschen zu 25 cent und 14 zu 8 cent, wie viel euro", "687/100", ""},
      {"4 neue reifen je 89,90 plus montage 15 € pro reifen", "2098/5", ""},
      {"fitnessstudio 29,90 € im monat, 24 monate, dazu 39 € anmeldegebühr", "3783/5", ""},
      {"montags 4 std, mittwochs 3,5 std, freitags 5 std, lohn 13,50 €/std, was pro woche", "675/4", ""},
      {"3 nächte, 2 personen, 64 € pro person und nacht inkl frühstück, was kostet das", "384", ""},
      // A fee named by what it is for is per what follows it: each night, not once.
      {"4 nächte à 89 euro plus 2,50 kurtaxe pro nacht, gesamt?", "366", ""},
      {"2 nächte je 110 euro und 15 € parken pro nacht, was zahlen wir", "250", ""},
      // A contract: a price per month, behind it its adverb, the months and a fee once; cents are money where money
      // is asked.
      {"handyvertrag 15 € monatlich, 24 monate laufzeit, anschlussgebühr 29,99, gesamtkosten?", "38999/100", ""},
      {"fitnessstudio 24,99 im monat, laufzeit 12 monate, 19,99 anmeldegebühr, was kostet der vertrag insgesamt",
       "31987/100", ""},
      {"2 tickets à 24,90, wie viel insgesamt", "249/5", ""},
      // The price of so many, a rate turned over, and a year of twelve months.
      {"5 liter farbe kosten 34,95, ich brauch 8 liter", "1398/25", ""},
      {"7 äpfel kosten 3,50, was kosten 12 stück", "6", ""},
      {"getankt für 59 €, der liter 1,75, wie viele liter", "236/7", "l"},
      {"540 km mit schnitt 90 km/h plus 2 pausen je 20 min, wie lange in stunden", "20/3", "h"},
      {"abo € 49,99 im monat, was macht das aufs jahr", "14997/25", ""},
      // Things the lexicon does not know, priced each; a bare price after "à" or "zu" is money.
      {"12 luftballons a 0,35 €, 3 packungen servietten a 1,99 und einen kuchen für 24,50", "3467/100", ""},
      {"3 pizzen à 8,50 und 4 getränke à 2,80", "367/10", ""},
      // A count per another count, and each leg of a trip at its own speed.
      {"5 staffeln je 8 folgen à 60 minuten, wie viele stunden", "40", "h"},
      {"8 staffeln mit je 10 folgen, jede folge 52 minuten, wie viele stunden", "208/3", "h"},
      {"2 stunden mit 130 km/h und dann 30 min mit 80 km/h, wie weit insgesamt", "300", "km"},
      {"40 min mit 15 km/h und 20 min mit 12 km/h, wie weit", "14", "km"},
      // A daily amount beside one on a single weekday holds on the other six days.
      {"täglich 2 liter wasser, sonntags 3 liter, wie viel in der woche", "15", "l pro Woche"},
      {"jeden tag 8.500 schritte, nur sonntags 12.000, wie viele schritte in der woche", "63000", "schritte pro Woche"},
  };
  expect_read_as(rate_story_in, cases, &PriceQuestion::unit);
}

TEST(RateStory, GivesNoProductWhereAQuantityDoesNotFitOrTheStoryAsksOtherwise) {
  const char* const messages[] = {
      // A month has no fixed number of days; the nightly price is missing; a number fits nowhere.
      "jeden tag 5 km, wie viel in 3 monaten",
      "ferienhaus für 7 nächte, wir sind 5, endreinigung 80 €, was kostet das gesamt",
      "6 eier zu je 30 ct, 4 körbe, was kosten 10",
      // What stands behind "für" is for all of the count together, not for each.
      "4 tickets für 12 €, was kostet das",
      "3 eier für 12 muffins, wie viele eier für 30 muffins",
      // Taking away, sharing out and reaching a target are no products.
      "verkauft 15 tassen zu 4 €, gebühr 8 €, was bleibt mir",
      "konto 50 €, jede woche kommen 12,5 € dazu, wie viele wochen bis 250 €",
      "6 leute, rechnung 214,80 €, 2 kinder zahlen nix, den rest teilen die erwachsenen",
      // How many of one thing go into another is a division this reader does not make.
      "ich hab 6 eier und brauche 2 für einen kuchen, wie viele kuchen kann ich backen",
  };
  for (const char* message : messages) {
    const std::optional<PriceQuestion> question = rate_story_in(message);
    EXPECT_TRUE(!question || !question->missing.empty()) << message << ": " << question->sum;
  }
  // What is missing is asked for: the days of a month, the price of a stay; a count that fits nowhere is named.
  const auto month = rate_story_in("jeden tag 5 km, wie viel in 3 monaten");
  ASSERT_TRUE(month);
  EXPECT_THAT(month->missing, ::testing::HasSubstr("„3 monaten“"));
  const auto stay = rate_story_in("ferienhaus für 7 nächte, wir sind 5, endreinigung 80 €, was kostet das gesamt");
  ASSERT_TRUE(stay);
  EXPECT_THAT(stay->missing, ::testing::HasSubstr("„7 nächte“ und „wir sind 5“"));
  // A whole number before a word it counts is no price: "2 etagen" and "wir 4" are named, not added to the sum.
  for (const auto& [message, named] : {std::pair{"2 etagen, 1500 l öl, 1,05 € der liter, was kostet das", "„2 etagen“"},
                                       std::pair{"wir 4 gehen bowlen, die bahn kostet 28 € pro stunde, 2 stunden, was "
                                                 "kostet das",
                                                 "„wir 4“"}}) {
    const auto question = rate_story_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_THAT(question->missing, ::testing::HasSubstr(named)) << message;
  }
  const auto unplaced =
      rate_story_in("in meiner 4 zimmer wohnung sind 6 led lampen à 9 watt, 5 stunden am tag, wie viele kwh pro tag");
  ASSERT_TRUE(unplaced);
  EXPECT_THAT(unplaced->missing, ::testing::HasSubstr("„4 zimmer“"));
}

// The chain asks the narrower readers first; where this reader also answers, both give the same value.
TEST(RateStory, AgreesWithTheNarrowerReaders) {
  const char* const messages[] = {
      "staubsauger 1200 watt, 20 minuten am tag, 30 tage, wieviel kwh",
      "heizofen 1800 w, jeden tag 2 stunden, 30 tage lang, 30 ct pro kwh, kosten",
      "bügeleisen 2400 watt, 15 minuten am tag, 20 tage, 35 ct die kwh",
      "heizlüfter 2 kw, 3 stunden am tag, ein monat (30 tage), 35 ct pro kwh",
      "benzin 1,85 pro liter, 30 liter getankt, was zahl ich",
      "die fahrt kostet 3,20 €, wie viel für 10 fahrten",
      "3 bleche mit je 18 plätzchen, wie viele plätzchen",
      "spart 15 € pro monat, wie viel nach 9 monaten",
  };
  std::size_t compared = 0;
  for (const char* message : messages) {
    const std::optional<PriceQuestion> ours = rate_story_in(message);
    std::optional<PriceQuestion> narrow = consumption_question_in(message);
    if (!narrow) narrow = plain_problem_in(message);
    if (!ours || !narrow || !ours->missing.empty() || !narrow->missing.empty()) continue;
    ++compared;
    EXPECT_EQ(exact_value_of(ours->sum), exact_value_of(narrow->sum))
        << message << ": " << ours->sum << " against " << narrow->sum;
  }
  EXPECT_GE(compared, 4u);
}

}  // namespace
}  // namespace oxel::testing
