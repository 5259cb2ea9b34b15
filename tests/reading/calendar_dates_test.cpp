/*
 * Feeds German messages to the calendar readers and compares the results with counts worked out
 * apart from the code. A reader gives back an empty optional where it sees no question of its
 * kind, and a filled one with a non-empty `missing` where it sees the question but lacks a part
 * such as the year. The first tests pass no current date, so the message must hold all that is
 * needed; the later ones hand in a fixed `today`, which keeps the results independent of the day
 * the tests run. Several loops also pass the reading to `unread_parts`, so a right number is not
 * enough if a part of the message was left unread.
 */
#include "reading/calendar_dates.h"

#include <gmock/gmock.h>

namespace oxel::testing {
namespace {

// Day counts worked out with Python's datetime.date subtraction.
TEST(CalendarDates, CountsTheDaysBetweenTwoDatesAsTheyAreWritten) {
  // The start day is not counted: 1.3. to 15.4. is 30 days to the end of March plus 15, so 45. An
  // end earlier in the year than its start falls in the next year, so 20.12. to 2.1. is 11 + 2 =
  // 13. The flag is true where no year is written and the end of February lies between the dates:
  // 10.1. to 10.3. is 59 days, or 60 in a leap year.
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
  // The third message has two good dates but asks nothing; the last one asks, but 31.2. is no day
  // of the calendar and must not roll over into March.
  for (const char* message : {"buch mir einen flug nach mallorca am 12.", "am 3.5. hab ich geburtstag",
                              "vom 1.3. bis 15.4. bin ich weg", "31.2. bis 5.3. wie viele tage"})
    EXPECT_FALSE(date_span_asked(message)) << message;
}

// Both ends counted, and only some weekdays; values from Python's datetime and its weekday().
TEST(CalendarDates, CountsBothDaysOrOnlyTheWeekdaysAsked) {
  // Counting both ends adds one to the plain difference: 12.7. to 26.7. is 14 + 1 = 15.
  // "arbeitstage (mo-fr)" leaves out the whole weekend, while "werktage" keeps Saturday, so
  // 2.3.2026, a Monday, to Saturday 14.3. gives 12. The Mondays of June 2026 are 1, 8, 15, 22 and
  // 29, so the first day itself has to count.
  const std::tuple<const char*, long> cases[] = {
      {"urlaub vom 12.7. bis einschließlich 26.7., wie viele tage", 15},
      {"wie viele tage sind es vom 1. märz bis 31. märz, beide tage mitgezählt", 31},
      {"praktikum vom 1.2.2026 bis einschliesslich 30.4.2026, wie viele tage", 89},
      {"urlaub vom 28.7.2026 bis 15.8.2026 mit an- und abreisetag, wie viele tage", 19},
      {"wie viele arbeitstage (mo-fr) vom 2.3.2026 bis 13.3.2026", 10},
      {"wie viele werktage vom 2.3.2026 bis 14.3.2026", 12},
      {"wie viele montage zwischen dem 1.6.2026 und dem 30.6.2026", 5},
      {"wie viele sonntage hat der zeitraum 1.1.2027 bis 31.1.2027", 5},
  };
  for (const auto& [message, days] : cases) {
    const auto question = date_span_asked(message);
    // A message that is not read is reported and skipped, so the remaining rows still run; an
    // ASSERT here would end the test at the first one.
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(question->days, days) << message;
    EXPECT_TRUE(question->both_days_count) << message;
  }
  // Which weekday a date falls on depends on the year, so without one the question is recognised
  // but `missing` says what is lacking.
  EXPECT_FALSE(date_span_asked("wie viele montage vom 1.6. bis 30.6.")->missing.empty());
  EXPECT_FALSE(
      date_span_asked("urlaub vom 28.7.2026 bis 15.8.2026 ohne den abreisetag, wie viele tage")->both_days_count);
}

TEST(CalendarDates, ShiftsADateAndNamesItsWeekday) {
  // Days and weeks are added as day counts, across the ends of months and years: 20.12.2026 plus
  // 14 days is 3.1.2027. A month moves the month number and stops at the last day there is, so
  // 31.1.2026 plus one month is 28.2.2026.
  const std::tuple<const char*, int, int, int> shifts[] = {
      {"welches datum ist 30 tage nach dem 15.1.2026", 14, 2, 2026},
      {"heute ist der 10.5.2026, welches datum ist in 3 wochen", 31, 5, 2026},
      {"frist 14 tage ab dem 20.12.2026, wann endet sie", 3, 1, 2027},
      {"in 100 tagen ab dem 1.1.2027 ist welches datum", 11, 4, 2027},
      {"welches datum ist 3 wochen vor dem 1.5.2027", 10, 4, 2027},
      {"vertrag ab 31.1.2026, 1 monat laufzeit, wann endet er", 28, 2, 2026},
  };
  for (const auto& [message, day, month, year] : shifts) {
    const auto question = date_shift_asked(message);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    // A shifted date without a year becomes year 0 here, which matches no row, so the comparison
    // fails instead of reading an empty optional.
    EXPECT_EQ(std::tuple(question->to.day, question->to.month, question->to.year.value_or(0)),
              std::tuple(day, month, year))
        << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // Weekdays count from Monday as 0, so 3 is Thursday.
  EXPECT_EQ(weekday_asked("welcher wochentag ist der 24.12.2026")->weekday, 3);
  EXPECT_EQ(weekday_asked("welcher wochentag war der 9.11.1989")->weekday, 3);
  EXPECT_FALSE(weekday_asked("welcher wochentag ist der 24.12.")->missing.empty());
}

TEST(CalendarDates, CountsTheWholeYearsOfAnAge) {
  // The birthday in the year asked decides: 2026 - 1990 is 36, but 14.8. is still ahead on 1.3.,
  // so 35. The two rows born in March 2000 pin the edge: the birthday itself already counts as a
  // full year, the day before it does not.
  EXPECT_EQ(age_asked("ich bin am 14.8.1990 geboren, wie alt bin ich am 1.3.2026")->years, 35);
  EXPECT_EQ(age_asked("geburtstag 5.6.1985, wie alt am 31.12.2026")->years, 41);
  EXPECT_EQ(age_asked("geboren 1.3.2000, wie alt am 1.3.2026")->years, 26);
  EXPECT_EQ(age_asked("geboren 2.3.2000, wie alt am 1.3.2026")->years, 25);
  // Without the day to count to, the reply asks for it rather than guess one.
  EXPECT_FALSE(age_asked("wie alt bin ich, geboren am 3.4.1980")->missing.empty());
  // A birthday told is no question of age.
  for (const char* message : {"am 3.5. hab ich geburtstag", "ich bin am 14.8.1990 geboren"})
    EXPECT_FALSE(age_asked(message)) << message;
}

// The turn's date is Friday, 15 January 2027; counts from Python's datetime.date.
TEST(CalendarDates, CountsFromTheTurnsDateWhereOneEndIsNotWritten) {
  const CalendarDate today{.day = 15, .month = 1, .year = 2027};
  // Christmas is taken as 24 December, day 358 of the year, less day 15 for today: 343. As today
  // is a Friday, "bis freitag" means the next one, 7 days on, and the "morgen" of the appointment
  // must not become the start.
  const std::tuple<const char*, long> spans[] = {
      {"wie viele tage noch bis weihnachten", 343},
      {"wieviele tage noch bis zum 1. august", 198},
      {"seit dem 3.9.2025 sind wir zusammen, wie viele tage sind das", 499},
      {"tage vom 14. maerz bis ende mai", 78},
      {"wieviel tage sind es von heute bis zum 30.6.", 166},
      {"wie viele tage liegen zwischen 1. januar und 31. dezember 2027", 364},
      {"wieviele tage sind es bis ostern", 72},
      {"wie viele tage sind es noch bis weinachten", 343},
      {"morgen hab ich einen termin, wie viele tage noch bis freitag", 7},
      {"von montag 11.1.2027 bis freitag 22.1.2027 wie viele tage", 11},
  };
  for (const auto& [message, days] : spans) {
    const auto question = date_span_asked(message, today);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(question->days, days) << message;
    EXPECT_TRUE(unread_parts(message, question->reading).empty()) << message;
  }
  // With no start date written, the shift runs from `today`, and "vor" without a date behind it
  // goes back from there: 100 days before 15.1.2027 is 7.10.2026.
  const std::tuple<const char*, int, int, int> shifts[] = {
      {"welches datum ist in 90 tagen", 15, 4, 2027},
      {"3 monate kündigungsfrist ab heute, wann ist schluss", 15, 4, 2027},
      {"6 wochen nach dem 12.1. ist welches datum", 23, 2, 2027},
      {"vor 100 tagen war welches datum", 7, 10, 2026},
  };
  for (const auto& [message, day, month, year] : shifts) {
    const auto question = date_shift_asked(message, today);
    if (!question) {
      ADD_FAILURE() << message;
      continue;
    }
    EXPECT_EQ(std::tuple(question->to.day, question->to.month, question->to.year.value_or(0)),
              std::tuple(day, month, year))
        << message;
  }
  // A span in the future told as news is no date asked.
  EXPECT_FALSE(date_shift_asked("ich hab in 3 wochen prüfung, wann soll ich anfangen zu lernen", today));
  EXPECT_EQ(age_asked("wie alt ist mein opa, geboren 2.5.1941", today)->years, 85);
  EXPECT_FALSE(age_asked("mein sohn ist heute 5 jahre alt geworden", today));
  EXPECT_EQ(weekday_asked("welcher wochentag ist heiligabend", today)->weekday, 4);
  const auto easter = named_day_asked("wann ist ostern", today);
  ASSERT_TRUE(easter);
  EXPECT_EQ(std::tuple(easter->date.day, easter->date.month, *easter->date.year), std::tuple(28, 3, 2027));
  // A date written in figures is no named day, even when asked with "wann ist".
  EXPECT_FALSE(named_day_asked("wann ist der 3.5.", today));
  const auto pregnancy = pregnancy_asked("in welcher ssw bin ich, letzte periode am 1.11.2026", today);
  ASSERT_TRUE(pregnancy);
  // Counted from the first day of the last period: 29 days left in November, 31 in December and 15
  // in January make 75. The due date lies 280 days after that same day.
  EXPECT_EQ(pregnancy->days_along, 75);
  EXPECT_EQ(std::tuple(pregnancy->due.day, pregnancy->due.month, *pregnancy->due.year), std::tuple(8, 8, 2027));
}

TEST(CalendarDates, TakesTheDateOfAMomentInGermany) {
  // 22:30 UTC is the next day in summer, not in winter: on New Year's Eve it takes 23:30 UTC.
  const std::tuple<std::uint64_t, int, int, int> moments[] = {{1'800'000'000, 15, 1, 2027},
                                                              {1'782'858'600, 1, 7, 2026},
                                                              {1'798'756'200, 31, 12, 2026},
                                                              {1'798'759'800, 1, 1, 2027}};
  // Germany is two hours ahead of UTC in summer and one in winter, so 22:30 UTC is 00:30 on 1 July
  // but still 23:30 on 31 December.
  for (const auto& [epoch, day, month, year] : moments) {
    const CalendarDate date = calendar_date_at(epoch);
    EXPECT_EQ(std::tuple(date.day, date.month, date.year.value_or(0)), std::tuple(day, month, year)) << epoch;
  }
  EXPECT_EQ(german_date_text({.day = 28, .month = 11, .year = 2025}), "Freitag, 28. November 2025");
  // Easter Sundays as the church calendars list them, and a feast that moves with it.
  const std::tuple<const char*, int, int> feasts[] = {
      {"ostern 2024", 31, 3}, {"ostern 2025", 20, 4}, {"ostern 2038", 25, 4}, {"pfingstmontag 2028", 5, 6}};
  for (const auto& [message, day, month] : feasts) {
    const std::vector<CalendarDate> dates = calendar_dates_in(message);
    // Exactly one date must be found, so the year beside the feast is not taken for a second one;
    // the check also has to come before `front()`, which needs a non-empty vector.
    ASSERT_EQ(dates.size(), 1U) << message;
    EXPECT_EQ(std::pair(dates.front().day, dates.front().month), std::pair(day, month)) << message;
  }
}

}  // namespace
}  // namespace oxel::testing
