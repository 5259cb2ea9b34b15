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
  };
  for (const auto& [message, places, words] : cases) {
    const auto rounding = rounding_asked(message);
    ASSERT_TRUE(rounding) << message;
    EXPECT_EQ(rounding->places, places) << message;
    EXPECT_EQ(rounding->words.size(), words) << message;
  }
  EXPECT_FALSE(rounding_asked("auf wieviele arten kann ich 6 buecher stellen"));
}

}  // namespace
}  // namespace oxel::testing
