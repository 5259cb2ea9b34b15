#pragma once

/// Questions of the calendar in a chat message, answered with the dates in German and the count of days, and spans of
/// time added up.

#include <optional>
#include <string>
#include <string_view>

#include "math_verifier/chat.h"
#include "reading/calendar_dates.h"

namespace oxel {

/// A count worked out exactly, without a unit or in `unit_symbol`: years of age, a weekday, a day of the month, days.
MathReport counted_report(MathDemoState& state, std::string action, std::string expression, long value,
                          std::string prose, std::string_view unit_symbol = {});

/// An age, a pregnancy, a weekday, the days between two dates or a date shifted by days, weeks or months, counted
/// from `today` where the message names only one date; nothing where the message asks none of them.
std::optional<MathChatAnswer> answer_calendar_question(MathDemoState& state, std::string_view message,
                                                       const CalendarDate& today);

/// "1 h 20 + 45 min + 2 h 10 = 4 h 15 min (255 min)", with how colons were read; nothing where no sum of spans of
/// time is asked.
std::optional<MathChatAnswer> answer_duration_question(MathDemoState& state, std::string_view message);

}  // namespace oxel
