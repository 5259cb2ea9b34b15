#include "reading/trip_legs.h"

#include <gmock/gmock.h>

#include "support/fraction.h"

namespace oxel::testing {
namespace {

TEST(TripLegs, AveragesTheWholeWayOverTheWholeTime) {
  // Worked out by hand: 200 km in 3 h; 200 km in 2 h; 140 km in 1,5 h.
  const std::pair<const char*, Fraction> cases[] = {
      {"erst 100 km mit 50 km/h, dann 100 km mit 100 km/h, durchschnitt", *Fraction::of(200, 3)},
      {"120 km in 1,5 h und dann 80 km in 0,5 h, durchschnittsgeschwindigkeit", *Fraction::of(100, 1)},
      {"1 stunde mit 80 km/h und 30 minuten mit 120 km/h, schnitt?", *Fraction::of(280, 3)},
  };
  for (const auto& [message, speed] : cases) {
    const auto question = average_speed_of_legs(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(exact_value_of(question->sum), speed) << message << ": " << question->sum;
    EXPECT_EQ(question->unit, "km/h");
  }
  // One leg is a plain speed; an amount that pairs with nothing is not averaged.
  for (const char* message :
       {"240 km in 2 std 15 min, wie schnell im schnitt", "100 km mit 50 km/h, dann 100 km und 3 kg, durchschnitt"})
    EXPECT_FALSE(average_speed_of_legs(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
