#include "reading/calendar_dates.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// Day counts worked out with Python's datetime.date subtraction.
TEST(CalendarDates, CountsTheDaysBetweenTwoDatesAsTheyAreWritten) {
  const std::tuple<const char*, long, bool> cases[] = {
      {"wie viele tage vom 1.3. bis 15.4.", 45, false},
      {"wieviele tage sind es vom 24.12.2026 bis 6.1.2027", 13, false},
      {"wie lange vom 20.12. bis 2.1.", 13, false},
      {"urlaub vom 3. bis 17. august, wie viele tage", 14, false},
      {"wie viele tage vom 1.2.2024 bis 1.3.2024", 29, false},
      {"wie viele tage vom 10.1. bis 10.3.", 59, true},
      {"zwischen dem 5. Mai 26 und dem 1.8.26 wie viele tage", 88, false},
  };
  for (const auto& [message, days, leap_day_unknown] : cases) {
    const auto question = date_span_asked(message);
    ASSERT_TRUE(question) << message;
    EXPECT_EQ(question->days, days) << message;
    EXPECT_EQ(question->leap_day_unknown, leap_day_unknown) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
}

TEST(CalendarDates, AsksNothingOfOneDateOrOfNoQuestion) {
  for (const char* message : {"buch mir einen flug nach mallorca am 12.", "am 3.5. hab ich geburtstag",
                              "vom 1.3. bis 15.4. bin ich weg", "31.2. bis 5.3. wie viele tage"})
    EXPECT_FALSE(date_span_asked(message)) << message;
}

}  // namespace
}  // namespace oxel::testing
