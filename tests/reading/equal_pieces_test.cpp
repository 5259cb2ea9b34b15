/*
 * Checks that a count of equal things and the sides of one of them become a product written out as
 * text, together with the unit of its result. Messages that lack a part of this, or ask for
 * something else, must give nothing.
 */
#include "reading/equal_pieces.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// The sums by hand: the count times the sides of one thing, in one unit of length.
TEST(EqualPieces, MultipliesTheSizeOfOneByTheCount) {
  // The sum is compared as text, so the order of the factors and their decimal points count. Sides
  // are converted to fit the unit of the result: 20 cm beside 2 m becomes 0.2, but stays in cm
  // where square centimetres are asked. For litres the sides are in decimetres, so 40 x 30 x 20 cm
  // gives 4 * 3 * 2. Hectares take a last factor: 2 * 100 * 50 * 0.0001 = 1 ha.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"3 fenster je 1,2 m breit und 1,5 m hoch, wie viel glas", "3 * 1.2 * 1.5", "m²"},
      {"4 bretter je 2 m lang, 20 cm breit", "4 * 2 * 0.2", "m²"},
      {"6 fliesen mit je 30 cm x 60 cm, wie viel m²", "6 * 0.3 * 0.6", "m²"},
      {"2 beete jeweils 3 x 4 m", "2 * 3 * 4", "m²"},
      {"12 fliesen à 20x20 cm, wie viel m²", "12 * 0.2 * 0.2", "m²"},
      {"drei gleiche platten 80 cm mal 60 cm, wieviel quadratzentimeter", "3 * 80 * 60", "cm²"},
      {"5 kisten, jede 40 x 30 x 20 cm, wie viel liter passen rein", "5 * 4 * 3 * 2", "l"},
      {"10 bretter jeweils 2 m lang 10 cm breit und 2 cm dick", "10 * 2 * 0.1 * 0.02", "m³"},
      {"2 felder je 100 m x 50 m in hektar", "2 * 100 * 50 * 0.0001", "ha"},
  };
  for (const auto& [message, sum, unit] : cases) {
    const auto read = equal_pieces_in(message);
    ASSERT_TRUE(read) << message;
    EXPECT_EQ(read->sum, sum) << message;
    EXPECT_EQ(read->unit, unit) << message;
    // Words such as "je" or "wie viel glas" must be covered by the reading too, not just the
    // numbers.
    EXPECT_TRUE(unread_parts(message, read->reading).empty()) << message;
  }
}

TEST(EqualPieces, LeavesWhatAsksSomethingElseOfTheSizes) {
  for (const char* message : {
           "3 fenster je 1,2 m breit und 1,5 m hoch, glas kostet 40 euro pro m²",  // a price
           "4 bilder je 30 x 40 cm, wie viel m rahmen",                            // a frame
           "3 fenster 1,2 m breit und 1,5 m hoch",                                 // no "each"
           "fenster je 1,2 m breit und 1,5 m hoch",                                // no count
           "3 bretter je 2 m lang",                                                // one side
           "3 säcke je 25 kg und 2 m lang",                                        // a weight
           "3 zimmer je 4 x 5 m, 2,5 m hoch, wie viel wandfläche",                 // the area of three sides
       })
    EXPECT_FALSE(equal_pieces_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
