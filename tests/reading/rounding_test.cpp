#include "reading/rounding.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(Rounding, ReadsThePlacesAndTheWordsThatAskForThem) {
  const std::tuple<const char*, int, std::size_t> cases[] = {
      {"wurzel 5 auf 3 stellen", 3, 1},
      {"22 durch 7 gerundet auf zwei nachkommastellen", 2, 2},
      {"runde 9,87654 auf eine Stelle", 1, 2},
      {"1000 durch 7 auf ganze zahl runden", 0, 2},
      // Places told without "auf": after the point, or by a word that names decimal places.
      {"80 durch 7 mit zwei stellen nach dem komma", 2, 1},
      {"4 durch 9 mit einer stelle hinterm komma", 1, 1},
      // Fillers of the request belong to it.
      {"1 durch 3, vier nachkommastellen bitte", 4, 2},
      {"runde mir 2,71828 auf zwei stellen", 2, 3},
      // Tens and more, named behind "auf" with an article or an adjective between.
      {"48765 auf tausender runden", -3, 2},
      {"runde 1234,5 auf den naechsten hunderter", -2, 2},
      {"391 auf volle zehner gerundet", -1, 2},
  };
  for (const auto& [message, places, words] : cases) {
    const auto rounding = rounding_asked(message);
    ASSERT_TRUE(rounding) << message;
    EXPECT_EQ(rounding->places, places) << message;
    EXPECT_EQ(rounding->words.size(), words) << message;
  }
  EXPECT_FALSE(rounding_asked("auf wieviele arten kann ich 6 buecher stellen"));
  // "auf hundert" counts a way, not a place.
  EXPECT_FALSE(rounding_asked("6,5 liter auf hundert, 80 km, wie viel sprit"));
  // Places of a number that are no rounding asked.
  EXPECT_FALSE(rounding_asked("eine zahl mit 3 stellen, die durch 7 teilbar ist"));
}

}  // namespace
}  // namespace oxel::testing
