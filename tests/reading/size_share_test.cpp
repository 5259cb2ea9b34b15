/*
 * Checks how size_share_asked picks the one share of a size out of a German message. The share
 * comes back in two forms: a factor written as a sum with a decimal point, and a short text with a
 * decimal comma. Messages whose share belongs to something else must give nothing.
 */
#include "reading/size_share.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(SizeShare, ReadsAFillOrAPartOfASizeAndNothingElse) {
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"runder pool 3,6 m durchmesser, 1,1 m tief, zu 90 % gefüllt, wie viel liter", "90 / 100", "90 %"},
      {"planschbecken bis 12,5 prozent füllen", "12.5 / 100", "12,5 %"},
      {"badewanne 170 x 75 x 45 cm, zu 2/3 gefüllt", "2 / 3", "2/3"},
      {"garten 18 x 10 m, ein viertel davon wird beet", "1 / 4", "1/4"},
      {"garten 20 x 12 m, die hälfte davon ist rasen", "1 / 2", "1/2"},
      {"tank 1,2 x 1 x 1 m, halb voll", "1 / 2", "1/2"},
      {"terrasse 6 x 4 m, davon 3/4 überdacht", "3 / 4", "3/4"},
  };
  for (const auto& [message, factor, shown] : cases) {
    const auto share = size_share_asked(message);
    // The lines below read through share, so an empty result has to end the test here.
    ASSERT_TRUE(share) << message;
    EXPECT_EQ(share->factor, factor) << message;
    EXPECT_EQ(share->shown, shown) << message;
  }
  // A share that fills or divides nothing, a rest asked, and two shares are for other readers.
  EXPECT_FALSE(size_share_asked("15 % rabatt auf 80 euro"));
  EXPECT_FALSE(size_share_asked("tank 60 l, zu 65 % voll, wie viel ist noch frei"));
  EXPECT_FALSE(size_share_asked("zu 80 % gefüllt, davon 1/2 wasser"));
  EXPECT_FALSE(size_share_asked("ich hab eine halbe pizza gegessen"));
}

}  // namespace
}  // namespace oxel::testing
