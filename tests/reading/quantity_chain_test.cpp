#include "reading/quantity_chain.h"

#include <gmock/gmock.h>

#include "reader_cases.h"
#include "reading/rate_story.h"
#include "support/fraction.h"

namespace oxel::testing {
namespace {

TEST(QuantityChain, MultipliesAndDividesEveryQuantityToTheUnitAsked) {
  // The values worked out by hand; the unit is empty for money.
  const ReaderCase cases[] = {
      // Per person and per unit price, the people counted before, after or added up.
      {"5 personen, je 400 g spargel, das kilo 12,90 — was kostet das", "129/5", ""},
      {"pro person 0,3 kg pommes, 1 kg 6 €, 2 erwachsene und 3 kinder, was kostet das", "9", ""},
      {"wir sind 4 erwachsene und 2 kinder, pro person 0,25 l saft, flasche 1 l 1,99 €, was kostet das", "597/200", ""},
      {"3 kinder, jedes kind 2 euro taschengeld pro woche, wie viel im jahr", "312", ""},
      // Amounts of one kind told one after the other add up first, in the unit of the first.
      {"3 kg äpfel und 2 kg birnen, das kilo 2 euro, was kostet das", "10", ""},
      {"2 kg mehl und 500 g zucker, kilo 1 euro, was kostet das", "5/2", ""},
      {"ein liter milch kostet 1,19, wir trinken 2 liter am tag, wie viel im jahr", "8687/10", ""},
      // Sides make an area or a volume, at a price or a density per it.
      {"pool 4 m lang, 3 m breit, 1,2 m hoch gefüllt, wasser 4,20 € pro m³, was kostet die füllung", "1512/25", ""},
      {"beet 3 m x 1,5 m, 6 pflanzen pro m², wie viele pflanzen", "27", "pflanzen"},
      {"18 m² terrasse, platte 40 x 40 cm, wie viele platten", "225/2", "platten"},
      {"ein liter farbe reicht für 8 m², 42 m² wand, zweimal streichen, wie viel liter", "21/2", "l"},
      // Consumption over a way, steps, people and hours, a share of a battery, a step of degrees.
      {"ich fahr jeden tag 14 km zur arbeit und zurück, wie viele km in 5 tagen", "140", "km"},
      {"12 km zur arbeit, hin und zurück, 5 tage die woche, wie viele km in der woche", "120", "km pro Woche"},
      {"8.500 schritte am tag, ein schritt 70 cm, wie viele km in der woche", "833/20", "km pro Woche"},
      {"0,5 l bier pro person und stunde, 30 gäste, 5 stunden, wie viel bier", "75", "l"},
      {"akku 64 kWh, von 20 auf 80 % laden, kWh 0,30 €, was kostet das", "288/25", ""},
      {"50 liter boiler von 15 auf 60 grad, 1,163 Wh pro liter und grad, kWh 0,35 €, was kostet das", "73269/80000",
       ""},
      {"fernseher 80 watt, 4 stunden am tag, kwh 0,35 €, was kostet das im jahr", "1022/25", ""},
      // Periods of fixed length: a year of twelve months, a week of seven days.
      {"1.800 liter heizöl im jahr, liter 1,05 €, wie viel pro monat", "315/2", ""},
      {"ich trinke 3 tassen kaffee am tag, eine tasse kostet 0,20 €, was kostet das in der woche", "21/5", ""},
      // How long a supply lasts, and how many containers a need fills; a piece is whatever else is counted.
      {"3 tabletten am tag, packung 100 stück, wie viele tage reicht die", "100/3", "Tage"},
      {"2 tassen kaffee am tag, 8 g pro tasse, packung 500 g, wie lange reicht die", "125/4", "Tage"},
      {"6 personen, jeder bekommt 2 wuerstchen, packung hat 8 stueck, wie viele packungen", "3/2", "packungen"},
      {"ein gast trinkt 3 glaeser, 40 gaeste, flasche reicht fuer 6 glaeser, wie viele flaschen", "20", "flaschen"},
      {"ein kasten hat 20 flaschen, 0,5 l pro flasche, wie viele liter sind 3 kästen", "30", "l"},
      {"10 kisten je 12 flaschen je 0,33 l, wie viele liter", "198/5", "l"},
      {"in der klasse sind 24 kinder, jedes kind bekommt 3 hefte, ein heft kostet 0,89, was kostet das", "1602/25", ""},
      {"wir sind zu fuenft, pro person 300 g fleisch, das kilo 9,90, was zahlen wir", "297/20", ""},
      {"fuer 8 leute je 200g lachs, kilo lachs 24 euro, was kostet der lachs", "192/5", ""},
      {"wasserkocher 1,7 liter von 20 auf 100 grad, 1,163 wh pro liter und grad, wie viele wh", "19771/125", "Wh"},
  };
  expect_read_as(quantity_chain_in, cases, &QuantityChain::unit);
}

TEST(QuantityChain, CountsWholeThingsUpAndWholeDaysDown) {
  const auto tiles = quantity_chain_in("terrasse 6 x 4 m, fliese 30 x 30 cm, wie viele fliesen");
  ASSERT_TRUE(tiles);
  EXPECT_EQ(tiles->whole, QuantityChain::Whole::Up);
  const auto days = quantity_chain_in("hund frisst 300 g am tag, sack 15 kg, wie viele tage reicht der sack");
  ASSERT_TRUE(days);
  EXPECT_EQ(days->whole, QuantityChain::Whole::Down);
  for (const char* budget : {"ich hab 20 € und ein eis kostet 1,50 €, wie viele eis kann ich kaufen",
                             "fuer 30 € bekomme ich wie viele hefte, ein heft kostet 0,89"}) {
    const auto bought = quantity_chain_in(budget);
    ASSERT_TRUE(bought) << budget;
    EXPECT_EQ(bought->whole, QuantityChain::Whole::Down) << budget;
  }
  const auto money = quantity_chain_in("120 m³ wasser im jahr, 5,85 € pro m³, was kostet das im jahr");
  ASSERT_TRUE(money);
  EXPECT_TRUE(money->is_money);
  EXPECT_EQ(money->whole, QuantityChain::Whole::No);
}

TEST(QuantityChain, GivesNoChainWhereAQuantityDoesNotFitOrTheStoryAsksOtherwise) {
  const char* const messages[] = {
      // Three amounts of money are added, not multiplied; a fence round a garden has no length told.
      "flohmarkt: 10 bücher je 3 euro, 4 spiele je 6 euro, standgebühr 12 euro, wie viel hab ich eingenommen",
      "zaun um den garten, tor 2 m, pro meter 11 euro, was kostet das",
      // Nothing is asked; a bill is shared, not multiplied; no price is told for the money asked.
      "ich habe 3 kg für 5 € gekauft und 2 kg geschenkt bekommen",
      "pizza 24 €, 4 personen, wie viel pro person",
      "ein liter farbe reicht für 8 m², wand 42 m², was kostet das",
      // A month has no fixed number of weeks; two lengths side by side are no rate.
      "ich lauf 3 mal die woche 8 km, wie viele km im monat",
      "2 m und 3 m, wie viele meter",
      // Taking away is no product.
      "5 personen, je 400 g spargel, das kilo 12,90, 3 € rabatt, was kostet das",
  };
  for (const char* message : messages) {
    const std::optional<QuantityChain> chain = quantity_chain_in(message);
    EXPECT_FALSE(chain) << message << ": " << chain->sum;
  }
}

// Where the reader of rate stories answers too, both give the same value.
TEST(QuantityChain, AgreesWithTheReaderOfRateStories) {
  const char* const messages[] = {
      "heizlüfter 2000 watt, 3 stunden am tag, 30 tage lang, kwh kostet 0,35 € – was kostet mich das",
      "12 lampen à 9 watt, 5 stunden am tag, wie viele kwh pro tag",
      "3 katzen, jede frisst 2 dosen am tag, eine dose kostet 0,89, was im monat mit 30 tagen",
      "6 mütter backen je 2 kuchen, jeder kuchen hat 12 stücke, wie viele stücke",
      "ich hab 2 katzen, jede frisst 3 dosen am tag, wie viele dosen in der woche",
      "4 kinder, jedes isst 2 joghurts am tag, wie viele joghurts in einer woche",
      "3 nächte, 2 personen, 64 € pro person und nacht inkl frühstück, was kostet das",
      "8 staffeln mit je 10 folgen, jede folge 52 minuten, wie viele stunden",
      "abo € 49,99 im monat, was macht das aufs jahr",
  };
  std::size_t compared = 0;
  for (const char* message : messages) {
    const std::optional<QuantityChain> ours = quantity_chain_in(message);
    const std::optional<PriceQuestion> story = rate_story_in(message);
    if (!ours || !story || !story->missing.empty()) continue;
    ++compared;
    EXPECT_EQ(exact_value_of(ours->sum), exact_value_of(story->sum))
        << message << ": " << ours->sum << " against " << story->sum;
  }
  EXPECT_GE(compared, 3u);
}

}  // namespace
}  // namespace oxel::testing
