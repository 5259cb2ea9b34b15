/*
 * Checks the path from a question with several wishes to a complete reply. asked_quantities lists
 * what a message asks for, unanswered_quantities holds that list against a reply, asked_parts cuts
 * the message into what is told and a part for each value, and unanswered_sentence words the
 * refusal for what stays open. The parts are spans, so they have to be read against the same
 * message they were cut from.
 */
#include "reading/asked_quantities.h"

#include <gmock/gmock.h>

#include "support/text.h"

namespace oxel::testing {
namespace {

/// The kinds asked, in order, with the unit named for each ("-" for none).
std::string asked_in(std::string_view message) {
  std::string kinds;
  // A blank goes before each kind but the first, so a message that asks for nothing gives an empty
  // string.
  for (const AskedQuantity& asked : asked_quantities(message))
    kinds += (kinds.empty() ? "" : " ") + asked.kind + ":" + (asked.unit ? asked.unit->symbol : "-");
  return kinds;
}

TEST(AskedQuantities, ReadsEachValueAskedInOrderWithItsUnit) {
  // The kind "unit" stands for a value asked by its unit alone, as in "wie viel kwh". Where a
  // quantity is named as well, the two make one entry: "wie schnell in km/h" is speed:km/h, not a
  // speed and a unit. The noun can decide the kind: "wie lang" asks for the perimeter with a fence
  // around a garden, but for a plain length with a balcony's railing. "In stunden und minuten" is
  // recorded as hours only.
  const std::pair<const char*, const char*> cases[] = {
      {"rechteck 7,5 x 4 m, fläche und umfang", "area:- perimeter:-"},
      {"wasserkocher 2 kW, 5 minuten, wie viel kwh und was kostet das bei 32 ct", "unit:kWh cost:-"},
      {"10 km in 48 min, pace pro km und km/h", "pace:- unit:km/h"},
      {"backofen 3,4 kW 45 min, kwh? und was kostet das bei 30 cent", "unit:kWh cost:-"},
      {"ich laufe 5 km in 25 minuten, wie schnell in km/h und welche pace", "speed:km/h pace:-"},
      {"masse 500 g, volumen 200 cm³, dichte in g pro cm³", "density:g/cm³"},
      {"aquarium 60 x 30 x 40 cm wie viel liter passen rein", "unit:l"},
      {"ein zimmer 4 x 5 m, wie viel quadratfuß", "unit:ft²"},
      {"pizza 12 min, teig vorher 1 std 15 min gehen lassen, jetzt 17:40, wann fertig", "clock:-"},
      {"350 gramm in pfund (englische pounds)", "unit:lb"},
      {"zimmer 4 x 5 m, wie viel quadratyard", "unit:yd²"},
      {"kreis durchmesser 10 cm fläche und umfang", "area:- perimeter:-"},
      {"garten 20 m x 15 m, wie groß ist er und wie lang ist der zaun", "size:- perimeter:-"},
      {"balkon 4 x 2,5 m, wie groß ist er und wie lang ist das geländer", "size:- length:-"},
      {"2 räume, 20 m² und 15 m², wie groß ist der unterschied", ""},
      {"wie lange brauche ich für 42 km mit 14 km/h, in stunden und minuten", "duration:h"},
      {"250 km, 7 l auf 100 km, wieviel sprit und was kostet das bei 1,75 €", "fuel:- cost:-"},
      // Told, not asked: a value beside the word, a unit behind a number or in a rate, a share of a size.
      {"fläche 20 m², breite 4 m, wie lang", "length:-"},
      {"1.150 km einfach, 7,2 l verbrauch, literpreis 1,85, was kostet das", "cost:-"},
      {"heizlüfter 2000 w läuft 3 stunden, kosten bei 40 cent/kwh?", "cost:-"},
      {"mein auto braucht 6,5 liter auf 100 km, liter kostet 1,79, was kostet die fahrt", "cost:-"},
      {"benzin kostet 1,79, 6,5 l auf 100 km, 300 km, was kostet die fahrt", "cost:-"},
      {"backform 20 cm statt 26 cm, wie viel prozent der fläche ist das", ""},
      // What a cost is shared by.
      {"hausmeister 2400 € im jahr, nach fläche verteilt, wir haben 90 von 600 qm, was zahlen wir", "cost:-"},
      {"heizkosten 1800 € gemäß verbrauch, wir haben 12 %, was zahlen wir", "cost:-"},
      {"F = m*a mit m = 80 kg und a = 3 m/s2", ""},
      {"welcher tag ist der 3. oktober 2028", ""},
      {"wann hat oma geburtstag", ""},
      {"zeig mir ein beispiel zur kinetischen energie", ""},
  };
  for (const auto& [message, kinds] : cases) EXPECT_EQ(asked_in(message), kinds) << message;
}

TEST(AskedQuantities, AReplyGivesWhatIsAskedOnlyInItsQuantityAndUnit) {
  // The last column counts the asked values that the reply leaves open. A result must fit in
  // quantity and in the unit asked: 8 m³ is a volume but does not answer "wie viel liter", and 30
  // m² does not answer "wie viel m". The first rectangle reply gives only the perimeter, 2 · (7,5
  // + 4) = 23 m, so the area is still missing and the count is 1; with the line for 30 m² added it
  // is 0.
  const std::tuple<const char*, const char*, std::size_t> cases[] = {
      {"rechteck 7,5 x 4 m, fläche und umfang", "🧮 **2 · (7,5 m + 4 m) = 23 m**", 1},
      {"rechteck 7,5 x 4 m, wie viel m", "🧮 **7,5 m · 4 m = 30 m²**", 1},
      {"würfel 2 m, wie viel liter", "🧮 **V ≈ 8 m³** (SI: 8 m³)", 1},
      {"rechteck 7,5 x 4 m, fläche und umfang", "🧮 **7,5 m · 4 m = 30 m²**\n\n🧮 **2 · (7,5 m + 4 m) = 23 m**",
       0},
      // The inputs left of "=" are no result, nor a number worked out on the way to a price.
      {"heizlüfter 2 kw, 3 stunden, verbrauch und kosten bei 40 cent/kwh?",
       "🧮 **`2 * 3 * 40 / 100 = 2,4`** – also **2,40 €**", 1},
      {"ein zimmer 4 x 5 m, wie viel quadratfuß", "🧮 **4 m · 5 m = 20 m²**", 1},
      {"würfel 10 cm, wie viel liter passen rein", "🧮 **V = 1000 cm³**", 1},
      {"350 gramm in pfund (englische pounds)", "🧮 **350 g ≈ 0,7716 lb** (SI: 0,35 kg)", 0},
      {"80 kmh in ms", "🧮 **80 km/h ≈ 22,2222 m/s**", 0},
      {"zimmer 4 x 5 m, wie viel quadratyard", "🧮 **4 m · 5 m = 20 m²**", 1},
      {"400 m² in ar", "🧮 **400 m² = 4 a** (SI: 400 m²)", 0},
      {"2500 blatt für 19,99, ein blatt in cent", "🧮 **`19,99 / 2500 * 100 = 0,7996`**", 0},
      {"mit 18 km/h, 1 stunde 20 min unterwegs, wie weit", "🧮 **1 stunde 20 min : 18 ≈ 4,4444 min**", 1},
      {"jetzt 17:40, pizza 12 min, wann fertig", "🧮 **17:40 + 12 min = 17:52 Uhr**", 0},
      {"42 km mit 14 km/h, wie lange in stunden und minuten", "🧮 **42 km bei 14 km/h = 3 h**", 0},
      // Sizes without a unit give a bare number, which answers what its symbol is of, and nothing else.
      {"kegel radius 3 höhe 7, volumen?", "🧮 **V ≈ 65,9734**", 0},
      {"kegel radius 3, höhe 4, mantelfläche?", "🧮 **V ≈ 37,6991**", 1},
      {"kegel radius 3 höhe 4 mantelfläche", "🧮 **V ≈ 37,6991**", 1},
      // A length named by another measure is not the radius, nor the weight asked beside an area.
      {"kreis mit fläche 50 cm², radius und umfang", "🧮 **U ≈ 25,0663 cm**", 1},
      {"kreis mit fläche 50 cm², radius und umfang", "🧮 **r ≈ 3,9894 cm**\n\n🧮 **U ≈ 25,0663 cm**", 0},
      {"kreis radius 5 cm, fläche und gewicht", "🧮 **A ≈ 78,5398 cm²**", 1},
      {"umfang eines kreises 10 m, radius?", "🧮 **r ≈ 1,5915 m**", 0},
  };
  // The reply is printed with the message on failure, since several cases share a message and
  // differ only in the reply.
  for (const auto& [message, reply, missing] : cases)
    EXPECT_EQ(unanswered_quantities(asked_quantities(message), reply).size(), missing) << message << "\n" << reply;
}

TEST(AskedQuantities, SplitsTheQuestionIntoWhatIsToldAndOnePartForEachValue) {
  const std::string_view message = "wasserkocher 2 kW, 5 minuten, wie viel kwh und was kostet das bei 32 ct";
  const AskedParts parts = asked_parts(message, asked_quantities(message));
  // What is told ends before the comma that leads to the first question, and the "und" between the
  // two questions belongs to neither part.
  EXPECT_EQ(parts.told.in(message), "wasserkocher 2 kW, 5 minuten");
  // The size is asserted first because the lines below index into the parts.
  ASSERT_EQ(parts.parts.size(), 2u);
  EXPECT_EQ(parts.parts[0].in(message), "wie viel kwh");
  EXPECT_EQ(parts.parts[1].in(message), "was kostet das bei 32 ct");
  // A period said for one value holds for the other, right behind what that one asks.
  const std::string_view yearly = "laptop 65 w, 8 h am tag, wie viel kwh im jahr und was kostet das bei 0,35 €/kwh";
  const AskedParts per_year = asked_parts(yearly, asked_quantities(yearly));
  // The period is held once as shared text, though it was typed within the first question only.
  ASSERT_EQ(per_year.shared.size(), 1u);
  EXPECT_EQ(per_year.shared.front().in(yearly), "im jahr");
  // share_at is a position in the whole message, not within the part, so the part's begin is
  // subtracted to get a length. It marks where the shared period belongs in the second part:
  // behind "was kostet das" and before "bei 0,35 €/kwh".
  EXPECT_EQ(yearly.substr(per_year.parts[1].begin, per_year.share_at[1] - per_year.parts[1].begin), "was kostet das");
  const std::string_view monthly = "2 kw, 4 std am tag, wie viel kwh im monat (30 tage) und was kostet das bei 35 ct";
  const AskedParts per_month = asked_parts(monthly, asked_quantities(monthly));
  ASSERT_EQ(per_month.shared.size(), 1u);
  // A bracket right behind the period stays with it, so the 30 days that define the month reach
  // both values.
  EXPECT_EQ(per_month.shared.front().in(monthly), "im monat (30 tage)");
  const std::string_view spanned = "tv 90 w, 5 h am tag, wie viel kwh in 14 tagen und was kostet das bei 0,35 €/kwh";
  const AskedParts over_span = asked_parts(spanned, asked_quantities(spanned));
  // A span with a number of its own, "in 14 tagen", is shared in the same way as "im jahr".
  ASSERT_EQ(over_span.shared.size(), 1u);
  EXPECT_EQ(over_span.shared.front().in(spanned), "in 14 tagen");
  // A clause that gives a price alone, its decimal comma kept.
  const std::string_view trip = "auto 6,5 l auf 100 km, 450 km, 1,79 € der liter: verbrauch und kosten?";
  // The commas in "6,5" and "1,79" stand between digits and must not end a clause; otherwise the
  // price would be cut to "79 € der liter".
  const AskedParts trip_parts = asked_parts(trip, asked_quantities(trip));
  ASSERT_EQ(trip_parts.prices.size(), 1u);
  // Trimmed because the test leaves open whether the span takes in the blanks around the clause.
  EXPECT_EQ(trim(trip_parts.prices.front().in(trip)), "1,79 € der liter");
  // With a single value asked there is nothing to split, and the parts stay empty.
  EXPECT_TRUE(asked_parts("wie viel liter passen rein", asked_quantities("wie viel liter passen rein")).parts.empty());
  const std::string_view refused = "rechteck 7,5 x 4 m, fläche und umfang";
  // The sentence quotes the word the person typed, „fläche“, and not the kind "area", which is why
  // it takes the message along with the open quantities. Only the first of the two values asked is
  // passed as open, yet the wording withholds any result.
  EXPECT_EQ(unanswered_sentence(refused, {asked_quantities(refused).front()}),
            "Du fragst nach „fläche“, und das kann ich aus deinen Angaben nicht so ausrechnen, wie du es fragst; "
            "ohne es nenne ich kein Ergebnis – frag mich bitte einzeln danach.");
}

}  // namespace
}  // namespace oxel::testing
