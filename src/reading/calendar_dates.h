#pragma once

/// Dates as people write them, "24.12.2026", "1.3.", "3. März", "3. bis 5. Mai", "ende mai", "weihnachten", "heute",
/// and the days between two of them. Where the turn's date is known, a date without a year is the one of the turn's
/// year nearest to it, a span with one date runs from or to the turn's date, and "in 90 tagen" counts from it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"

namespace oxel {

struct CalendarDate {
  TextSpan span;
  int day = 0;
  int month = 0;
  /// Nothing where the message gives none.
  std::optional<int> year;
};

/// The month that a word names, 1 for "januar" or "jan", as typed or folded.
std::optional<int> month_named(std::string_view word);

/// The date in Germany at a moment, with the summer time of the EU.
CalendarDate calendar_date_at(std::uint64_t epoch_sec);

/// The dates in `message`, left to right. A day alone ("vom 3. bis 5. Mai") takes the month of the date behind it.
/// "heute", "morgen" and "gestern" are dates only where `today` is given.
std::vector<CalendarDate> calendar_dates_in(std::string_view message,
                                            const std::optional<CalendarDate>& today = std::nullopt);

/// "Dienstag, 28. November 2025", "28. November 2025" without the weekday, or "28. November" without a year.
std::string german_date_text(const CalendarDate& date, bool with_weekday = true);

/// Days since a fixed day, for the distance between two dates: the date must have its year.
long day_number_of(const CalendarDate& date);

/// How many days lie from one date to another: "wie viele Tage vom 1.3. bis 15.4.", "24.12.2026 bis 6.1.2027".
struct DateSpanQuestion {
  CalendarDate from;
  CalendarDate to;
  /// From the first date to the second, not counting the first; a second date without a year that falls before the
  /// first is in the year after.
  long days = 0;
  /// Neither date has a year, and the span holds the end of February: it is counted in a year without a 29th.
  bool leap_day_unknown = false;
  /// The weeks were asked for.
  bool asks_weeks = false;
  /// "bis einschließlich", "beide Tage mitgezählt": the first day counts too, and `days` holds it.
  bool both_days_count = false;
  /// One end is the turn's date: "noch bis weihnachten", "seit dem 3.9.2025".
  bool from_today = false;
  bool to_today = false;
  /// Only some days of the span are counted, both ends among them: Monday to Friday ("Arbeitstage"), Monday to
  /// Saturday ("Werktage"), or one weekday (0 for Monday). Nothing counts every day.
  enum class Counted { EveryDay, WorkingDays, Workdays, OneWeekday } counted = Counted::EveryDay;
  int weekday = 0;
  /// What is missing to count, in one German sentence: weekdays need the year.
  std::string missing;
  Reading reading;
};

/// Nothing unless the message holds exactly two dates, or one and `today`, and asks how long lies between them.
std::optional<DateSpanQuestion> date_span_asked(std::string_view message,
                                                const std::optional<CalendarDate>& today = std::nullopt);

/// 0 for Monday to 6 for Sunday.
int weekday_of(int day, int month, int year);

/// The German name of a weekday, "Montag" for 0.
std::string weekday_name(int weekday);

/// "welcher Wochentag ist der 24.12.2026".
struct WeekdayQuestion {
  CalendarDate date;
  int weekday = 0;
  std::string missing;
  Reading reading;
};
std::optional<WeekdayQuestion> weekday_asked(std::string_view message,
                                             const std::optional<CalendarDate>& today = std::nullopt);

/// "wann ist ostern", "auf welchen tag fällt pfingsten 2028": the date of a day named by a word.
struct NamedDayQuestion {
  CalendarDate date;
  Reading reading;
};
std::optional<NamedDayQuestion> named_day_asked(std::string_view message,
                                                const std::optional<CalendarDate>& today = std::nullopt);

/// "welches Datum ist 30 Tage nach dem 15.1.2026", "frist 14 tage ab dem 20.12.", "3 wochen vor dem 1.5.2027", and
/// from `today`: "welches datum ist in 90 tagen".
struct DateShiftQuestion {
  CalendarDate from;
  /// Of `unit_days` days each, or months where that is 0; negative back in time.
  long count = 0;
  int unit_days = 1;
  CalendarDate to;
  /// The last day of the span is asked, and the date given is its first: "14 tage ab dem 25.7., letzter tag".
  bool counts_first_day = false;
  bool leap_day_unknown = false;
  Reading reading;
};
std::optional<DateShiftQuestion> date_shift_asked(std::string_view message,
                                                  const std::optional<CalendarDate>& today = std::nullopt);

/// "ich bin am 14.8.1990 geboren, wie alt bin ich am 1.3.2026": the whole years from one date to the other, to
/// `today` where no second date is named.
struct AgeQuestion {
  CalendarDate born;
  CalendarDate on;
  int years = 0;
  /// The unit the age is asked in, as in `shift_units`: 1 for days, 7 for weeks, 0 for months; -1 for years.
  int unit_days = -1;
  /// The whole days, weeks or months from the birth to the date, where one of them is asked.
  long count = 0;
  /// Where the date to count to or a year is missing, the German sentence that asks for it.
  std::string missing;
  Reading reading;
};
std::optional<AgeQuestion> age_asked(std::string_view message, const std::optional<CalendarDate>& today = std::nullopt);

/// "in welcher ssw bin ich, letzte periode am 1.11.2026", "geburtstermin bei letzter regel am 10.12.2026": counted
/// from the first day of the last period, the due date 280 days on.
struct PregnancyQuestion {
  CalendarDate period;
  CalendarDate due;
  /// Whole weeks and days since the period, to `today`; nothing where only the due date is asked.
  std::optional<long> days_along;
  Reading reading;
};
std::optional<PregnancyQuestion> pregnancy_asked(std::string_view message,
                                                 const std::optional<CalendarDate>& today = std::nullopt);

}  // namespace oxel
