/*
 * Checks how amounts are made from doubles, multiplied by ratios and rounded to cents, and what
 * becomes of amounts too large for 64-bit cents.
 */
#include "support/money.h"

#include <gmock/gmock.h>

#include "support/json.h"

namespace oxel {
namespace {

// A double holds 1.005 as 1.00499999999999989…; the decimal that was written rounds up.
TEST(Money, ReadsANumberAsTheDecimalItWasWrittenAs) {
  // The factor is applied before the single rounding: 24.005 × 3 = 72.015 gives 7202 cents,
  // whereas rounding first would give 2401 × 3 = 7203. `Up` goes towards positive infinity, so
  // -0.001 becomes 0, and even 1e-300 becomes a whole cent.
  const std::tuple<double, Ratio, ToCent, std::int64_t> cases[] = {
      {1.005, {}, ToCent::HalfAwayFromZero, 101},
      {2.675, {}, ToCent::HalfAwayFromZero, 268},
      {-1.005, {}, ToCent::HalfAwayFromZero, -101},
      {1.0049, {}, ToCent::HalfAwayFromZero, 100},
      {12.345, {70, 100}, ToCent::HalfAwayFromZero, 864},  // 8.6415 €
      {0.05, {70, 100}, ToCent::HalfAwayFromZero, 4},      // 3.5 cents
      {24.005, {3}, ToCent::HalfAwayFromZero, 7202},       // 72.015 €
      {2000.01, {}, ToCent::Up, 200001},
      {2000.001, {}, ToCent::Up, 200001},
      {2000, {}, ToCent::Up, 200000},
      {-0.001, {}, ToCent::Up, 0},
      {1e-300, {}, ToCent::Up, 1},
      {1e-300, {}, ToCent::HalfAwayFromZero, 0},
      {1e16, {}, ToCent::HalfAwayFromZero, 1'000'000'000'000'000'000},
  };
  for (const auto& [value, factor, rounding, cents] : cases)
    EXPECT_EQ(Money::of(value, factor, rounding).in_cents(), cents) << value;
}

TEST(Money, RoundsAProductHalfAwayFromZero) {
  // Halves move away from zero on both sides: -1.5 cents become -2, but -1.4 become -1.
  const std::tuple<std::int64_t, Ratio, std::int64_t> cases[] = {
      {345250, {119, 100}, 410848},  // 3452.50 € with 19 %: 4108.475 €
      {5, {1, 10}, 1},
      {4, {1, 10}, 0},
      {-5, {1, 10}, -1},
      {-15, {1, 10}, -2},
      {-14, {1, 10}, -1},
      {137300, {13, 10}, 178490},
      {1, {2, 3}, 1},
      {1, {1, 3}, 0},
  };
  for (const auto& [cents, factor, product] : cases)
    EXPECT_EQ(Money::cents(cents).times(factor).in_cents(), product) << cents << " × " << factor.numerator;
}

TEST(Money, KeepsTheSignOfWhatIsOutOfRange) {
  const Money above = Money::of(1e17);
  const Money below = Money::of(-1e300);
  // 9e16 € are 9e18 cents, just below the limit of about 9.22e18 for 64 bits; 1e17 € exceed it.
  EXPECT_EQ(Money::of(9e16).in_cents(), 9'000'000'000'000'000'000);
  EXPECT_EQ(above.in_cents(), std::nullopt);
  EXPECT_EQ(Money::euros(100'000'000'000'000'000).in_cents(), std::nullopt);
  EXPECT_EQ((above - Money::euros(5)).in_euros(), HUGE_VAL);
  EXPECT_EQ(std::max(below, Money()), Money());
  EXPECT_GT(above, Money::euros(5));
  // Only the sign survives out of range, so -1e300 negated equals 1e17.
  EXPECT_EQ(below.times({-1}), above);
  // The difference of two such amounts is unknown, so it is neither zero nor infinite.
  EXPECT_TRUE(std::isnan((above - above).in_euros()));
  EXPECT_EQ(to_json(std::array{Money::cents(410848), Money::euros(49), above, below}), "[4108.48,49.0,null,null]");
}

}  // namespace
}  // namespace oxel
