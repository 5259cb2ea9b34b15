#include "reading/consumption.h"

#include <gmock/gmock.h>

#include "support/fraction.h"

namespace oxel::testing {
namespace {

struct Case {
  const char* message;
  const char* value;  // Worked out apart, with python3's fractions.
  const char* unit;   // Empty for money.
};

TEST(ConsumptionQuestion, PutsEveryAmountRateAndPeriodTogetherToWhatIsAsked) {
  const Case cases[] = {
      {"verbrauch 6 liter auf hundert, 150 km, wie viel sprit", "9", "l"},
      {"7,5 l/100km, 40 km zur arbeit hin und zurück, 5 mal die woche, wieviel liter pro woche", "30", "l pro Woche"},
      {"pendle 25 km einfach, 6 l/100 km, 20 arbeitstage im monat, liter im monat", "60", "l pro Monat"},
      {"tank 60 liter, auto braucht 7,5 l auf 100 km, wie weit komme ich", "800", "km"},
      {"e auto 16 kwh/100 km, 250 km, 0,40 €/kwh, was kostet das", "16", ""},
      {"auto braucht 8 l/100km, benzin 1,75 €/l, was kostet ein km", "0.14", ""},
      {"ich fahr 500 km und hab 35 liter verbraucht, wie hoch ist der verbrauch auf 100 km", "7", "l pro 100 km"},
      {"ich tanke 40 liter für 70 euro, was kostet der liter", "1.75", ""},
      {"6 l/100km, hin und zurück 120 km, literpreis 1,70, was kostet das", "12.24", ""},
      {"hin und zurück sind es 2 mal 150 km, 6 liter auf 100, benzin 1,79, was kostet die fahrt", "32.22", ""},
      // A price named by what it buys, a period asked behind a comma or with "was", a new one told without its unit.
      {"laptop läuft 8 stunden am tag mit 45 watt, strom 0,30, im jahr", "39.42", ""},
      {"heizung 2 kw läuft jeden abend 3 stunden, strom 0,36 je kwh, was pro woche", "15.12", ""},
      {"alter kühlschrank 120 kwh im jahr, der neue nur 85, strom 0,35, ersparnis im jahr", "12.25", ""},
      // What two eat added up, the count of them beside; whole days asked are rounded down: 15 kg / 550 g = 27,27.
      {"2 hunde, der große frisst 400 g am tag, der kleine 100 g, ein sack hat 15 kg, wie viele tage reicht der", "30",
       "d"},
      {"2 hunde, der große frisst 400 g am tag, der kleine 150 g, für wie viele volle tage reicht ein 15 kg sack", "27",
       "Tage"},
      {"spritkosten für 420 km einfach, 6,8 l auf 100, diesel 1,65, hin und zurück", "94.248", ""},
      // A fee paid once comes on top: 240 · 11 / 100 · 1,69 + 89.
      {"transporter fährt 240 km mit 11 l/100 km, diesel 1,69, miete 89 für den tag, was kostet der umzug", "133.616",
       ""},
      {"benzin 1,85 pro liter, 30 liter getankt, was zahl ich", "55.5", ""},
      {"staubsauger 1200 watt, 20 minuten am tag, 30 tage, wieviel kwh", "12", "kWh"},
      {"fernseher 80 w, 6 std täglich, ein jahr (365 tage), strom 0,30 €, kosten", "52.56", ""},
      {"alter trockner 400 kwh im jahr, neuer 250 kwh, 0,30 € pro kwh, ersparnis", "45", ""},
      // The one not called new is the old one: (300 − 120) · 0,35.
      {"unser kühlschrank braucht 300 kwh im jahr, ein neuer 120 kwh, was spare ich bei 0,35 € pro kwh", "63", ""},
      {"balkonkraftwerk 0,8 kwp, 1000 kwh pro kwp im jahr, wieviel kwh", "800", "kWh pro Jahr"},
      {"dusche 8 l/min, 7 minuten täglich, wie viel liter im jahr", "20440", "l pro Jahr"},
      {"heizöl 1500 liter im jahr, 0,98 euro pro liter, kosten im monat", "122.5", ""},
      {"gas 1500 m³ im jahr, 1 m³ sind 10 kwh, 12 ct/kwh, was zahle ich im jahr", "1800", ""},
      {"wasserhahn tropft 0,2 liter pro stunde, wieviel liter im jahr", "1752", "l pro Jahr"},
      // A period before the time it is of, behind a power; a price told where nothing is asked asks the cost.
      {"heizofen 1800 w, jeden tag 2 stunden, 30 tage lang, 30 ct pro kwh, kosten", "32.4", ""},
      {"bügeleisen 2400 watt, 15 minuten am tag, 20 tage, 35 ct die kwh", "4.2", ""},
      // Evenings are days; a month is a twelfth of a year of 365 days.
      {"heizlüfter 2 kw jeden abend 3 stunden, 30 tage, 35 ct pro kwh", "63", ""},
      {"heizlüfter 2 kw, 3 stunden am tag, einen monat lang, 35 ct pro kwh", "63.875", ""},
      {"heizlüfter 2 kw, 3 stunden am tag, ein monat (30 tage), 35 ct pro kwh", "63", ""},
  };
  for (const auto& [message, value, unit] : cases) {
    const std::optional<PriceQuestion> question = consumption_question_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(exact_value_of(question->sum), Fraction::from_decimal(value)) << message << ": " << question->sum;
    EXPECT_EQ(question->unit, unit) << message;
    EXPECT_EQ(question->is_money, std::string_view(unit).empty()) << message;
  }
}

TEST(ConsumptionQuestion, LeavesWhatItCannotPutTogetherToOthers) {
  const char* const messages[] = {
      // Wages and rents are money and time alone; a bill is shared by people, not multiplied.
      "stundenlohn 14,50 euro, 38 stunden die woche, 4 wochen, was verdien ich",
      "wir waren 4 leute, 3 tage, 120 euro, wie viel pro tag",
      // Two of a kind that are not an old and a new one: a comparison for the rule of three.
      "wenn ich täglich 3 € ausgebe reicht das geld 40 tage, wie lange reicht es bei 5 € täglich",
      // A number that takes no part, or nothing that is asked.
      "7 l/100 km, 300 km, 1,80 €/l und 25 minuten, kosten",
      "auto 6 l/100km, 300 km",
      "19 % von 200 € pro monat",
      // Nothing asked, and no price told that would make it a cost.
      "aquarium 150 w, 8 stunden täglich, 30 tage",
      // The people in a car and a count of cars do not use more on one way, unless each of them is said to go it.
      "wir sind 3 und fahren 450 km, 6,5 l pro 100 km, wie viel liter",
      "ich hab 2 autos und fahre 300 km, 7 l auf 100 km, wie viel liter",
      // A fee per a period, which the trip does not tell the length of.
      "transporter 300 km, 10 l auf 100 km, diesel 1,65, miete 30 € pro tag, was kostet das",
  };
  for (const char* message : messages) EXPECT_FALSE(consumption_question_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
