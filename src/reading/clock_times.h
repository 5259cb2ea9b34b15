#pragma once

/// Times of day as people write them, "7:45", "13.52", "8 Uhr", "14 uhr 30", "halb fünf", "viertel nach acht", and the
/// span between two of them.

#include <optional>
#include <string_view>
#include <vector>

#include "reading/price_question.h"
#include "reading/reading.h"

namespace oxel {

struct ClockTime {
  TextSpan span;
  /// Since midnight.
  int minutes = 0;
  /// Said as people speak ("halb fünf"), so it may mean the afternoon as well: 4:30 or 16:30.
  bool either_half_of_day = false;
};

/// The times of day in `message`, left to right. "13.52" counts only where a word of the message speaks of time.
std::vector<ClockTime> clock_times_in(std::string_view message);

/// How long it is from one time of day to another: "von 7:45 bis 16:20", "zwischen 9:17 und 11:02", "23:40 los,
/// landung 5:05", less a break ("minus 30 min pause").
struct TimeSpanQuestion {
  /// As meant: "halb fünf" after "8 Uhr" is 16:30.
  ClockTime from;
  ClockTime to;
  /// A second span of the same day, after the first: "und von 13:30 bis 17:05".
  std::optional<ClockTime> later_from;
  std::optional<ClockTime> later_to;
  /// Every span told, from its start to its end: the two above, or a time sheet of more.
  std::vector<std::pair<ClockTime, ClockTime>> spans;
  int break_minutes = 0;
  /// How often the break is taken: once, or on each of two days.
  int breaks = 1;
  /// A break told for each span apart ("montag ... 30 min pause, dienstag ... 45 min pause"): `break_minutes` is
  /// their sum.
  bool several_breaks = false;
  /// The days that the span is worked on: "mo bis fr je 8 bis 16:30" is five.
  int days = 1;
  /// Asked in hours ("wie viele stunden"), so shown in decimal hours too.
  bool in_hours = false;
  /// From the first time to the second, the night over where the second is earlier, less the breaks, on every day.
  int minutes = 0;
  Reading reading;
};

/// Nothing unless the message holds two times of day, or pairs of them, and asks how long lies between them.
std::optional<TimeSpanQuestion> time_span_asked(std::string_view message);

/// The time of day a span of time away from another: "Film beginnt 20:15 und geht 2 Std 40 min, wann ist er aus",
/// "um 8 Uhr muss ich da sein, 45 min Fahrt, wann muss ich los".
struct ClockShiftQuestion {
  ClockTime from;
  /// Forward, or back where the time given is when to be there.
  int minutes = 0;
  /// To the nearest minute, as the time a way takes at a speed.
  bool is_rounded = false;
  ClockTime to;
  Reading reading;
};

/// Nothing unless the message holds one time of day, one span of time in minutes or hours, and asks when.
std::optional<ClockShiftQuestion> clock_shift_asked(std::string_view message);

/// "losgefahren um 8:15, angekommen um 10:45, 200 km, wie schnell im schnitt": the way over the time between two
/// times of day, in km/h. Nothing unless the message holds two times, one distance and no other number, and asks a
/// speed.
std::optional<PriceQuestion> speed_between_times(std::string_view message);

/// Whether a span is asked in hours: "wie viele stunden", "in std", an hour unit with no number before it.
bool hours_asked(std::string_view message);

/// "zug 45 min, dann 20 min umsteigen und nochmal 1 h 10 min bus, wie lange insgesamt": spans of time added up.
struct DurationSumQuestion {
  /// As typed, in the verifier's notation: "45 min", "1 h 10 min".
  std::vector<std::string> parts;
  long minutes = 0;
  /// Asked in hours ("wie viele stunden"), so shown in decimal hours too.
  bool in_hours = false;
  Reading reading;
};

/// Nothing unless the message holds two spans of time or more, no time of day and no other number, and asks how
/// long they are together.
std::optional<DurationSumQuestion> duration_sum_asked(std::string_view message);

}  // namespace oxel
