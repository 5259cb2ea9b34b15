/*
 * Checks that pack_fill_in finds the content, unit, price and pack word of a single pack in a
 * German question that also gives the sizes of the bed to fill. The table moves the pack's clause
 * around the sentence, and the last checks expect no result.
 */
#include "reading/pack_fill.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

TEST(PackFill, ReadsWhatOnePackHoldsAndCostsWhereverTheClauseSaysIt) {
  // A message without a price must give nullopt, not zero. The pack word is expected as written:
  // "säcke" where the question names it, else "sack" from the pack's own clause.
  const std::tuple<const char*, double, const char*, std::optional<double>, const char*> cases[] = {
      {"hochbeet 2 m lang, 80 cm breit, 60 cm hoch, ein sack erde hat 40 liter und kostet 4,50, wie viele säcke", 40,
       "l", 4.5, "säcke"},
      {"hochbeet 2 m x 1 m x 0,8 m, sack erde 70 l für 8,99 €, wieviele brauch ich", 70, "l", 8.99, "sack"},
      {"beet 1,2 x 0,8 x 0,7 m, beutel erde 40 liter, 3,99 € das stück, wie viele beutel", 40, "l", 3.99, "beutel"},
      {"kasten 80 x 20 x 18 cm, erde im 10 l sack, wie viele säcke", 10, "l", std::nullopt, "säcke"},
  };
  for (const auto& [message, content, unit, price, packs] : cases) {
    const auto fill = pack_fill_in(message);
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(fill) << message;
    EXPECT_EQ(fill->content, content) << message;
    EXPECT_EQ(fill->unit, unit) << message;
    EXPECT_EQ(fill->price, price) << message;
    EXPECT_EQ(fill->packs, packs) << message;
  }
  // A pack with a number this reader has no role for, and no sizes told apart from the pack.
  EXPECT_FALSE(pack_fill_in("beet 2 x 1 x 0,5 m, 3 säcke erde zu 40 liter, reicht das"));
  EXPECT_FALSE(pack_fill_in("ein sack erde hat 40 liter und kostet 4,50"));
}

}  // namespace
}  // namespace oxel::testing
