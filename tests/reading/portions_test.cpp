/*
 * Checks that portions_in divides a whole amount by a portion size and rounds to a whole count,
 * with the direction set by the wording.
 */
#include "reading/portions.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(Portions, CountsTheFullPortionsOrThoseThatMakeTheWhole) {
  // Asking what fits or comes out rounds down: 1,5 / 0,2 = 7,5 gives 7. "ergeben" rounds up: 5 /
  // 0,33 is about 15,2, so 16. Mixed units still divide, 2 l by 250 ml being 8, yet are shown as
  // told.
  const std::tuple<const char*, const char*, long, bool> cases[] = {
      {"wie viele 0.2 l gläser aus einer 1.5 liter flasche", "1,5 l / 0,2 l", 7, false},
      {"wie viele 250 ml tassen passen in eine 2 l kanne", "2 l / 250 ml", 8, false},
      {"wie viele 0.33 l dosen ergeben 5 liter", "5 l / 0,33 l", 16, true},
      {"wieviele 1.5 m stücke bekomme ich aus 10 m seil", "10 m / 1,5 m", 6, false},
  };
  for (const auto& [message, shown, whole, rounded_up] : cases) {
    const auto portions = portions_in(message);
    ASSERT_TRUE(portions) << message;
    EXPECT_EQ(portions->shown, shown) << message;
    EXPECT_EQ(portions->whole, whole) << message;
    EXPECT_EQ(portions->rounded_up, rounded_up) << message;
    // Fails if a part of the message is marked as read too often or missed, even where the count
    // is right.
    EXPECT_EQ(portions->reading.used.size(), 4u) << message;
  }
  // Amounts of two kinds, a third number, or no count asked: no portions.
  for (const char* message : {"wie viele 0.5 kg aus 3 l", "wie viele 0.2 l gläser aus 2 flaschen mit 1.5 l",
                              "0.2 l aus einer 1.5 liter flasche"})
    EXPECT_FALSE(portions_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
