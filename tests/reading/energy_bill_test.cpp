/*
 * Checks that two meter readings and a price per kilowatt hour become a sum to work out, or a
 * question back to the user where the order of the readings is in doubt.
 */
#include "reading/energy_bill.h"

#include <gmock/gmock.h>

#include "support/fraction.h"

namespace oxel::testing {
namespace {

TEST(MeterReadings, CostTheEnergyBetweenTwoReadings) {
  // Worked out by hand: the newer reading less the older, times the price of a kilowatt hour.
  const std::pair<const char*, const char*> cases[] = {
      {"zählerstand          12.345 kwh,          14.010 kwh, kwh 0,34, was hat der strom gekostet", "566.1"},
      {"alter zählerstand 12.345, neuer zählerstand 14.010, preis 0,34 € pro kwh, wie viel muss ich zahlen", "566.1"},
      {"zählerstand alt 12.500, neu 15.800 kwh, 0,32 € pro kwh", "1056"},
      {"stromzaehler: alt 3.400 kwh, neu 3.950 kwh, strompreis 0,33, was kostet das", "181.5"},
  };
  for (const auto& [message, value] : cases) {
    const auto question = energy_bill_in(message);
    ASSERT_TRUE(question) << message;
    // The sum is text, so it is evaluated and compared as an exact fraction, free of rounding and
    // of how the sum is written. Dots group thousands: (14010 - 12345) * 0.34 = 566.1.
    EXPECT_EQ(exact_value_of(question->sum), Fraction::from_decimal(value)) << message << ": " << question->sum;
  }
}

TEST(MeterReadings, AsksWhichReadingIsTheOlderWhereTheNewerIsLower) {
  const auto question = energy_bill_in("zählerstand alt 500 kwh, neu 400 kwh, 0,30 € pro kwh");
  ASSERT_TRUE(question);
  // 400 less 500 would bill a negative amount, so the sum stays empty and missing carries the
  // question instead.
  EXPECT_TRUE(question->sum.empty());
  EXPECT_THAT(question->missing, ::testing::HasSubstr("welcher Stand der ältere ist"));
}

}  // namespace
}  // namespace oxel::testing
