#include "reading/supplies.h"

#include <gmock/gmock.h>

#include "reader_cases.h"
#include "support/fraction.h"

namespace oxel::testing {
namespace {

// By hand: 150 · 2 / 20 = 15; 100 · 2 / 24 = 25/3; 235 / 50 = 4,7; 9 / 2 = 4,5; 18 · 0,25 kg = 4,5 kg;
// 24 · 12,50 − 240 = 60; 12 · 2 / 16 = 3/2; 20 · 3 / 25 = 12/5.
TEST(Supplies, GivesEachNumberItsRoleByTheWordsAroundIt) {
  const ReaderCase cases[] = {
      {"für die party kommen 150 gäste, jeder trinkt 2 flaschen, eine kiste hat 20 flaschen, wie viele kisten", "15",
       "Kisten"},
      {"bei 100 gästen die jeder 2 flaschen trinken und kisten zu 24 flaschen, wieviele kisten", "25/3", "Kisten"},
      {"eine kiste hat 12 flaschen. 80 gäste trinken je 3 flaschen, wieviele kisten muss ich kaufen", "20", "Kisten"},
      {"in einen bus passen 50 leute, es kommen 235 schüler, wie viele busse brauchen wir", "47/10", "Busse"},
      {"ein sack erde reicht für 2 kübel, ich habe 9 kübel, wie viele säcke brauch ich", "9/2", "Säcke"},
      {"jeder gast isst 250 g fleisch, 18 gäste, wie viel kg fleisch", "9/2", ""},
      {"jeder der 24 schüler zahlt 12,50 euro, der bus kostet 240 euro, wie viel bleibt übrig", "60", ""},
      {"jeder bekommt 2 stück kuchen, wir sind 12, ein blech ergibt 16 stücke, wie viele bleche", "3/2", "Bleche"},
      {"20 kinder, jedes kind bekommt 3 luftballons, eine tüte hat 25 ballons, wie viele tüten", "12/5", "Tüten"},
      // So many of a size each: 18 · 1,5 l / (12 · 0,75 l) = 3; 30 · 3 · 0,2 l / 0,75 l = 24.
      {"18 leute, jeder trinkt so 1,5 l, eine kiste hat 12 flaschen à 0,75 l, wie viele kisten", "3", "Kisten"},
      {"30 gäste, jeder trinkt 3 gläser à 0,2 l, eine flasche hat 0,75 l, wie viele flaschen", "24", "Flaschen"},
  };
  expect_read_as([](const char* message) { return supply_question_in(message); }, cases, &SupplyQuestion::containers);
}

TEST(Supplies, AsksWhatAContainerHoldsAndLeavesOtherStoriesAlone) {
  const auto missing = supply_question_in("für 150 gäste, jeder trinkt 2 flaschen, wie viele kisten brauche ich");
  ASSERT_TRUE(missing);
  EXPECT_THAT(missing->missing, ::testing::HasSubstr("„flaschen“ in eine der „kisten“"));
  for (const char* message :
       {"3 kisten à 20 flaschen, 17 getrunken, wie viele übrig", "wir sind 5, rechnung 137,50, wie viel pro person",
        "eine kiste hat 20 flaschen, jeder trinkt 250 g, 10 gäste, wie viele kisten",
        "wie viele flaschen zu 0,89 kann ich mit 10 euro kaufen",
        // What a budget buys is no container to be filled up to the next whole one.
        "ich hab 20 € und ein eis kostet 1,50 €, wie viele eis kann ich kaufen",
        // A share per a period is a rate, which the readers of rates put together with the period asked.
        "3 kinder, jedes trinkt 0,5 l milch am tag, wie viel liter in einer woche"})
    EXPECT_FALSE(supply_question_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
