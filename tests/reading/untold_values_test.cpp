/*
 * Checks that untold_value_in asks back when a cost story lacks the power of a device or the price
 * of a night, and stays silent when the value is there.
 */
#include "reading/untold_values.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// The question must quote the part that cannot be reckoned with: 2 hours at 0,32 per kWh give no
// cost without the watts.
TEST(UntoldValues, AsksForThePowerOrThePriceThatTheStoryLacks) {
  const std::pair<const char*, const char*> cases[] = {
      {"strom 0,32 pro kwh, waschmaschine läuft 2 stunden, was kostet ein waschgang", "„2 stunden“"},
      {"der trockner läuft 90 minuten, kwh kostet 0,35, was kostet eine ladung", "„90 minuten“"},
      {"wir sind 5 leute und das hotel kostet pro nacht, wie viel zahlt jeder für 3 nächte", "„pro nacht“"},
  };
  for (const auto& [message, quoted] : cases) {
    const auto question = untold_value_in(message);
    ASSERT_TRUE(question) << message;
    EXPECT_THAT(question->missing, ::testing::HasSubstr(quoted)) << message;
    EXPECT_TRUE(question->sum.empty()) << message;
  }
}

// The value may stand before or after its unit, as in "pro nacht 80 €" and "die nacht kostet 65
// €", and a told consumption of 120 kWh needs no power.
TEST(UntoldValues, LeavesStoriesThatTellTheValue) {
  for (const char* message :
       {"heizlüfter mit 2 kw läuft 3 stunden am tag, kwh kostet 0,36, was kostet das",
        "wasserkocher 2000 watt, 3 minuten, 0,36 € die kwh, was kostet einmal kochen",
        "verbrauch 120 kwh, strom 0,35, was kostet das", "das zimmer kostet pro nacht 80 €, 3 nächte",
        "die nacht kostet 65 €, wir bleiben 4 nächte"})
    EXPECT_FALSE(untold_value_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
