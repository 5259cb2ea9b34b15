#include "reading/rest_after_part.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(RestAfterPart, GivesTheRestOrTheOutcomeThatTheWordsAsk) {
  // The whole is the amount beside a percent, or the larger of two sums of money, in whichever order they come.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"das haus hat 300000 gekostet, 20 % eigenkapital, wie viel muss ich finanzieren", "300000 * (1 - 20 %)", true},
      {"habe 50 € anzahlung gemacht, das handy kostet 399, wie viel fehlt noch", "399 - 50", true},
      {"ich hab 120 € angezahlt, das sofa kostet 890 €, wie viel muss ich noch zahlen", "890 - 120", true},
      {"ich wiege 82 kilo und will 10 % abnehmen, wie viel ist das dann", "82 * (1 - 10 %)", false},
      {"ich wiege 95 kg und will 8 % abnehmen, wie viel kilo sind das", "95 * 8 %", false},
      {"ich wiege 70 kg und will 5 % zunehmen, wie viel wiege ich dann", "70 * (1 + 5 %)", false},
  };
  for (const auto& [message, sum, is_money] : cases) {
    const auto found = rest_after_part_in(message);
    ASSERT_TRUE(found) << message;
    EXPECT_EQ(found->sum, sum) << message;
    EXPECT_EQ(found->is_money, is_money) << message;
  }
}

TEST(RestAfterPart, NeedsAPartPaidOrTakenAndTheRestAsked) {
  for (const char* message : {
           // The share itself is asked, a change over years, or no word says the rest is asked.
           "das haus hat 300000 gekostet, 20 % eigenkapital, wie viel ist das",
           "das auto hat 12000 gekostet und verliert jedes jahr 15 % an wert",
           "das handy kostet 399, 50 € anzahlung",
           // The amount is what the percent comes to, so the whole is still to be found.
           "8 % hab ich schon bezahlt, das waren 560 €, wie viel fehlt noch",
           "20 % von 50 % eigenkapital, wie viel fehlt",
       })
    EXPECT_FALSE(rest_after_part_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
