/*
 * Evaluates sums given as text and checks that the result is exact, both as a decimal and as a
 * reduced fraction. Rounding is tested separately on such exact values, and sums without an exact
 * result must give no value.
 */
#include "support/fraction.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// Expected values from python3's fractions module.
TEST(ExactSum, KeepsEveryDigitAndEveryFraction) {
  // A decimal exists only if the reduced denominator has no prime factor besides 2 and 5: 200
  // gives 67.915, while 12, 35 and 27 give none. Powers group from the right, so `2^3^2` is 2^9 =
  // 512 and not 8^2 = 64.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"99999999 * 99999999", "9999999800000001", "9999999800000001"},
      {"2^100", "1267650600228229401496703205376", "1267650600228229401496703205376"},
      {"12345678901 * 98765432109", "1219326311336229232209", "1219326311336229232209"},
      {"5/6 - 1/4", "none", "7/12"},
      {"2/7 * 3/5", "none", "6/35"},
      {"1/3 + 1/6", "0.5", "1/2"},
      {"-1 : 8", "-0.125", "-1/8"},
      {"79.90 * (1 - 15 %)", "67.915", "13583/200"},
      {"(3 / 2)^-3", "none", "8/27"},
      {"0.1 + 0.2 - 0.3", "0", "0"},
      {"2^3^2", "512", "512"},
  };
  for (const auto& [sum, decimals, fraction] : cases) {
    const auto value = exact_value_of(sum);
    ASSERT_TRUE(value) << sum;
    EXPECT_EQ(value->decimal_text().value_or("none"), decimals) << sum;
    EXPECT_EQ(value->fraction_text(), fraction) << sum;
  }
}

// Expected values from python3's decimal module, ROUND_HALF_UP.
TEST(ExactSum, RoundsHalfAwayFromZero) {
  // Negative places round to the left of the point: with -3, 48765 is 48.765 thousands and becomes
  // 49000, while 449.99 is below half a thousand and becomes 0.
  const std::tuple<const char*, int, const char*> cases[] = {{"67.915", 2, "67.92"},
                                                             {"44.991", 2, "44.99"},
                                                             {"-2.5", 0, "-3"},
                                                             {"1/3", 4, "0.3333"},
                                                             {"2/3", 0, "1"},
                                                             // To tens and thousands.
                                                             {"48765", -3, "49000"},
                                                             {"1234.5", -2, "1200"},
                                                             {"-45", -1, "-50"},
                                                             {"449.99", -3, "0"}};
  for (const auto& [sum, places, rounded] : cases)
    EXPECT_EQ(rounded_to(*exact_value_of(sum), places)->decimal_text(), rounded) << sum;
}

TEST(ExactSum, RefusesWhatItCannotHoldExactly) {
  // Refused are also a root that would come out even, units, and a product too large to hold,
  // besides sums that break off.
  for (const char* sum : {"1 / 0", "x + 1", "sqrt(4)", "3 m * 4 m", "2^0.5", "10^40 * 10^40", "(1 + 2", "1 + ", ""})
    EXPECT_FALSE(exact_value_of(sum)) << sum;
}

}  // namespace
}  // namespace oxel::testing
