/*
 * Checks how week_of_days_in adds up a week from a daily amount and the days that differ from it.
 * Clear messages must give an exact value with its unit, an ambiguous one a question with an empty
 * sum, and other spans of time no finished sum.
 */
#include "reading/week_days.h"

#include <gmock/gmock.h>

#include "reader_cases.h"

namespace oxel::testing {
namespace {

// With 30 minutes daily and 60 on Saturday the week is 6 · 30 + 60 = 240. Where units mix, the
// first one named wins: 2 · 2 h + 5 · 30 min is 13/2 h, but 6 · 30 min + 1,5 h is 270 min.
TEST(WeekOfDays, SumsEachDayOfTheWeekWithItsOwnAmount) {
  // Values by hand: a day's own amount replaces the daily one, comes on top where told, and a day left out is 0.
  const ReaderCase cases[] = {
      {"jeden tag 30 minuten joggen, nur am samstag 60, wie viel in der woche", "240", "min pro Woche"},
      {"ich übe jeden tag 20 minuten klavier, sonntags 45, wie viel pro woche", "165", "min pro Woche"},
      {"montag bis freitag je 40 minuten pendeln, wie lange in der woche", "200", "min pro Woche"},
      {"jeden tag 15 minuten vokabeln, am wochenende je 30, wie viel die woche", "135", "min pro Woche"},
      {"jeden tag außer sonntag 30 minuten laufen, wie viel in der woche", "180", "min pro Woche"},
      {"jeden tag 5 km, samstags zusätzlich 10 km, wie viel pro woche", "45", "km pro Woche"},
      {"unter der woche jeden tag 1 stunde lernen, samstags 3 stunden, sonntags frei, wie viel pro woche", "8",
       "h pro Woche"},
      {"am samstag und sonntag je 2 stunden, sonst täglich 30 min, wie viel pro woche", "13/2", "h pro Woche"},
      {"täglich 30 min, sonntags 1,5 h, wie lange die woche", "270", "min pro Woche"},
      {"täglich 12 seiten, am samstag und sonntag je 30 seiten, wie viele seiten die woche", "120", "seiten pro Woche"},
  };
  expect_read_as(week_of_days_in, cases, &PriceQuestion::unit);
}

// Without "je" the 30 could cover the whole weekend, 5 · 15 + 30 = 105, or each day, 5 · 15 + 2 ·
// 30 = 135.
TEST(WeekOfDays, AsksWhetherAnAmountOfSeveralDaysIsForEach) {
  const auto question = week_of_days_in("jeden tag 15 minuten, am wochenende 30, wie viel die woche");
  ASSERT_TRUE(question);
  EXPECT_THAT(question->missing, ::testing::HasSubstr("30"));
  EXPECT_TRUE(question->sum.empty());
}

// No result and a result that asks back both pass; only a finished sum fails. The first call
// guards the dereference in the second.
TEST(WeekOfDays, LeavesWhatIsNoWeekOfDays) {
  for (const char* message :
       {"jeden tag 30 minuten, wie viel in 2 wochen", "jeden tag 30 minuten, samstags 60, wie viel im monat",
        "am samstag 3 stunden und 20 minuten, wie lange", "jeden tag 30 minuten und 45 minuten, wie viel pro woche"})
    EXPECT_FALSE(week_of_days_in(message) && week_of_days_in(message)->missing.empty()) << message;
}

}  // namespace
}  // namespace oxel::testing
