/*
 * Checks that times_as_large_in turns two amounts of one kind into a division of the larger by the
 * smaller, whichever was named first. The result carries a sum to calculate and a text to show.
 */
#include "reading/times_as_large.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(TimesAsLarge, DividesTheLargerByTheSmallerInOneUnit) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"der neffe ist 96 cm groß, ich bin 1,80, wie viel mal größer bin ich", "1.8 / 0.96", "1,8 m / 96 cm"},
      {"sohn 1,10 m, mann 1,87 m, wievielmal so groß ist mein mann", "1.87 / 1.1", "1,87 m / 1,1 m"},
      {"der koffer wiegt 24 kg, die tasche 6 kg, wie oft so schwer ist der koffer", "24 / 6", "24 kg / 6 kg"},
  };
  for (const auto& [message, sum, shown] : cases) {
    const auto read = times_as_large_in(message);
    ASSERT_TRUE(read) << message;
    // The sum has both amounts in one unit, so 96 cm becomes 0.96 beside 1.8, while the shown text
    // keeps cm.
    EXPECT_EQ(read->sum, sum) << message;
    EXPECT_EQ(read->shown, shown) << message;
  }
  // Amounts of two kinds, three amounts, or no such question.
  EXPECT_FALSE(times_as_large_in("ich bin 1,80 m und wiege 75 kg, wie viel mal größer"));
  EXPECT_FALSE(times_as_large_in("3 m, 4 m und 5 m, wie viel mal länger"));
  EXPECT_FALSE(times_as_large_in("der neffe ist 96 cm groß, ich bin 1,80"));
}

}  // namespace
}  // namespace oxel::testing
