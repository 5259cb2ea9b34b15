#pragma once

/// Dates as people write them, "24.12.2026", "1.3.", "3. März", "3. bis 5. Mai", and the days between two of them.

#include <optional>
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

/// The dates in `message`, left to right. A day alone ("vom 3. bis 5. Mai") takes the month of the date behind it.
std::vector<CalendarDate> calendar_dates_in(std::string_view message);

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
  Reading reading;
};

/// Nothing unless the message holds exactly two dates and asks how long lies between them.
std::optional<DateSpanQuestion> date_span_asked(std::string_view message);

}  // namespace oxel
