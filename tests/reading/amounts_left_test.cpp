/*
 * Checks that amounts_left_in works out what remains, is missing, or falls to each part when
 * amounts of one kind are cut, joined or shared out. The first test fixes value and unit together,
 * the second lists messages that must give no reading.
 */
#include "reading/amounts_left.h"

#include <gmock/gmock.h>

#include "reader_cases.h"
#include "support/fraction.h"

namespace oxel::testing {
namespace {

// By hand: 240 − 75 = 165 cm; 320 − 4 · 75 = 20 cm; 1200 − 750 = 450 g; 2500 / 4 = 625 ml; 12,6 / 3 = 4,2 m;
// 1,8 + 2,4 = 4,2 kg; 3 · 80 − 200 = 40 cm missing.
TEST(AmountsLeft, TakesPutsTogetherAndCutsAmountsOfOneKindInTheirUnits) {
  // The value counts in the unit beside it and is a reduced fraction where it is not whole: 12 m
  // 60 cm is 63/5 m, and a third of that is 21/5 m.
  const ReaderCase cases[] = {
      {"ein brett ist 2 m 40 cm lang, ich säge 75 cm ab, wie viel bleibt", "165", "cm"},
      {"stoff 3 m 20 cm, ich schneide 4 stücke à 75 cm ab, was bleibt", "20", "cm"},
      {"kuchen braucht 1 kg 200 g mehl, ich hab 750 g, wie viel fehlt", "450", "g"},
      {"2 l 500 ml wasser auf 4 flaschen verteilen, wie viel ml pro flasche", "625", "ml"},
      {"ein seil 12 m 60 cm in 3 gleiche stücke schneiden, wie lang ist jedes", "21/5", "m"},
      {"ein paket 1 kg 800 g und eins 2 kg 400 g, zusammen wie viel kg", "21/5", "kg"},
      {"ich hab 2 m stoff und brauche 3 stücke à 80 cm, wie viel fehlt", "40", "cm"},
  };
  expect_read_as([](const char* message) { return amounts_left_in(message); }, cases, &PriceQuestion::unit);
}

// Three pieces of 80 cm are 240 cm, more than the 2 m of cloth, so asking what is left gets no
// reading; asked as what is missing, the same numbers give 40 cm above.
TEST(AmountsLeft, LeavesConversionsMixedKindsAndUnplacedNumbersAlone) {
  for (const char* message : {"2 m 40 cm in cm", "1 m 70 cm plus 45 cm", "2 kg mehl und 3 m stoff, was bleibt",
                              "regal 1 m 20 cm, ich hab 3 bretter je 45 cm, passt das", "3 m, 7 tage, wie viel bleibt",
                              "ich hab 2 m stoff und schneide 3 stücke à 80 cm ab, was bleibt",
                              // A span of time is no number of parts.
                              "jeden tag 5 km, wie viel in 3 monaten"})
    EXPECT_FALSE(amounts_left_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
