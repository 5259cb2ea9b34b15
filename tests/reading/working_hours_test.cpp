#include "reading/working_hours.h"

#include <gmock/gmock.h>

#include "support/fraction.h"

namespace oxel::testing {
namespace {

TEST(WorkingHours, ReadsOvertimeAndPartTimeIntoOneSum) {
  // Values by hand: worked less the contract; a share of the full time; part over full in percent.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"vertrag 38,5 h, diese woche 42 h 15 min gearbeitet, wie viele überstunden", "3.75", "h"},
      {"ich hab 40 stunden vertrag und diese woche 43,5 stunden gearbeitet wie viele überstunden", "3.5", "h"},
      {"soll 39 stunden, gearbeitet 36 std 20 min, wie viele minusstunden", "-2.6666666666666666", "h"},
      {"40 stunden vertrag, gearbeitet: 8,5 + 9 + 8 + 9,5 + 7 stunden, überstunden?", "2", "h"},
      {"ich hab 4 tage a 9,5 stunden gearbeitet, vertrag sind 35 stunden, überstunden?", "3", "h"},
      {"teilzeit 75 % von 40 h, wie viele stunden pro woche", "30", "h"},
      {"vollzeit 40 std, ich mache 80 prozent, wieviele stunden sind das", "32", "h"},
      {"20 stunden bei 40 stunden vollzeit, wie viel prozent", "50", ""},
      {"ich arbeite 25 stunden, vollzeit wären 40, wie viel prozent teilzeit ist das", "62.5", ""},
      // A month is 52/12 weeks; paid by the hour, the sum is money.
      {"ich arbeite 39 wochenstunden, wie viel ist das im monat", "169", "h"},
      {"ich verdiene 15,50 € die stunde und arbeite 38 stunden die woche, was ist das im monat", "2552.3333333333333",
       ""},
      {"160 stunden im monat für 13 euro die stunde, was bekomme ich im jahr", "24960", ""},
      // A wage named by its words needs no sign of money: 14,50 · 37,5 · 52 / 12 = 2356,25.
      {"stundenlohn 14,50 und 37,5 stunden die woche, was verdiene ich im monat", "2356.25", ""},
      {"ich krieg 14,50 die stunde, arbeite 20 stunden die woche, wie viel im jahr", "15080", ""},
  };
  for (const auto& [message, value, unit] : cases) {
    const auto question = working_hours_in(message);
    ASSERT_TRUE(question) << message;
    const auto worked = exact_value_of(question->sum);
    ASSERT_TRUE(worked) << question->sum;
    EXPECT_NEAR(worked->to_double(), std::stod(value), 1e-9) << message;
    EXPECT_EQ(question->unit, unit) << message;
    EXPECT_EQ(question->is_money, !question->is_percent && question->unit.empty()) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
    // Between weeks and months the reply says which month it reckons with.
    EXPECT_EQ(question->assumed.empty(),
              !(std::string_view(message).contains("woche") && std::string_view(message).contains("monat")))
        << message;
  }
}

TEST(WorkingHours, LeavesOtherSpansOfTimeAlone) {
  for (const char* message : {"ich arbeite 8 stunden am tag, 5 tage die woche", "wie viele überstunden sind erlaubt",
                              "vollzeit oder teilzeit, was ist besser", "18 euro die stunde, 25 stunden die woche",
                              "38 stunden die woche und 2 stunden fahrt am tag, wie viele im monat"})
    EXPECT_FALSE(working_hours_in(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
