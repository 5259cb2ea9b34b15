/*
 * Turns German questions about dates, ages, weekdays and lengths of time into a published report
 * and its wording. The two public answer functions hand the message to readers that return a
 * filled question or nothing, and a filled question goes on to the code that words it. The
 * sentences come from text templates looked up by key, while the figures mostly arrive already
 * worked out by the readers. Results are published into the shared state on the way out and
 * returned together with the reading. Where no reader accepts the message, the result is empty and
 * nothing is published.
 */
#include "math_verifier/chat_calendar.h"

#include <cstdlib>

#include <fmt/format.h>

#include "math_verifier/texts.h"
#include "reading/amounts.h"
#include "reading/clock_times.h"
#include "reading/durations.h"
#include "reading/units.h"

namespace oxel {

// The integer value becomes the report's single solution. With an empty or unknown unit symbol the
// result stays a plain "Anzahl" without dimension. The latency is a fixed 1, not a measurement.
MathReport counted_report(MathDemoState& state, std::string action, std::string expression, long value,
                          std::string prose, std::string_view unit_symbol) {
  MathReport report{.action_performed = std::move(action),
                    .input_expression = std::move(expression),
                    .is_valid_and_consistent = true,
                    .solutions = {static_cast<double>(value)},
                    .result_quantity_de = "Anzahl",
                    .result_dimension_vector = "[1] (dimensionslos)",
                    .compute_latency_us = 1,
                    .controlled_verbalization_de = std::move(prose)};
  // A known symbol replaces unit and quantity together. The dimension is taken from the SI unit of
  // that quantity, not from the unit itself, so a count of days does not get the day as its
  // dimension.
  if (const ChatUnit* unit = unit_symbol.empty() ? nullptr : chat_unit_for_symbol(unit_symbol)) {
    report.result_unit_symbol = unit->symbol;
    report.result_quantity_de = unit->quantity;
    if (const ChatUnit* si = si_unit_of(unit->quantity)) report.result_dimension_vector = "[" + si->symbol + "]";
  }
  return publish_math_report(state, std::move(report));
}

namespace {

/// "1 Tag", "45 Tage", "3 Wochen", "1 Monat".
std::string counted(long count, std::string_view one, std::string_view many) {
  // `one` and `many` are keys of text templates, not words. Only exactly 1 takes the singular, so
  // 0 reads as a plural.
  return kMathVerifierTexts.fill(count == 1 ? one : many, count);
}

std::string days_text(long days) { return counted(days, "count_day", "count_days"); }

/// "8.1.2027": the short form for the expression of the report.
std::string short_date(const CalendarDate& date) {
  // A date without a year is written without one, as in "8.1.", because `year` is optional and is
  // dereferenced only when set.
  return date.year ? fmt::format("{}.{}.{}", date.day, date.month, *date.year)
                   : fmt::format("{}.{}.", date.day, date.month);
}

/// A span of time worked out in minutes, as the report of a conversion.
MathReport minutes_report(MathDemoState& state, std::string expression, double minutes, std::string prose) {
  // The caller must pass minutes, not seconds: the value is labelled "min" here, while the
  // dimension names the second.
  return publish_math_report(state, MathReport{.action_performed = "convert_units",
                                               .input_expression = std::move(expression),
                                               .is_valid_and_consistent = true,
                                               .solutions = {minutes},
                                               .result_unit_symbol = "min",
                                               .result_quantity_de = "Zeit",
                                               .result_dimension_vector = "[s]",
                                               .compute_latency_us = 1,
                                               .controlled_verbalization_de = std::move(prose)});
}

// Ends a question that lacks something with the reader's own sentence. The refusal is published
// too, so it also becomes the state's last report, and the reading is still handed back.
MathChatAnswer missing(MathDemoState& state, std::string_view message, std::string sentence, Reading reading) {
  return MathChatAnswer{refuse_unread_parts(state, message, std::move(sentence)), std::move(reading)};
}

// The question is taken by value so that its reading can be moved into the answer. A `unit_days`
// below zero selects the age in years; 1 stands for days, 7 for weeks and other values for months.
MathChatAnswer age_answer(MathDemoState& state, std::string_view message, AgeQuestion question) {
  if (!question.missing.empty()) return missing(state, message, question.missing, std::move(question.reading));
  const std::string span = fmt::format("{} bis {}", short_date(question.born), short_date(question.on));
  if (question.unit_days >= 0) {
    // Counted from day numbers, so month lengths and leap years need no handling here.
    const long days = day_number_of(question.on) - day_number_of(question.born);
    std::string age = question.unit_days == 1   ? days_text(question.count)
                      : question.unit_days == 7 ? counted(question.count, "count_week", "count_weeks")
                                                : counted(question.count, "count_month", "count_months");
    // Whole weeks alone would drop the rest: 45 days are 6 weeks with 45 % 7 = 3 days over, so the
    // 3 days are added to the wording. The report's value remains the count of weeks.
    if (question.unit_days == 7 && days % 7 != 0)
      age = kMathVerifierTexts.fill("age_and_days", age, days_text(days % 7));
    std::string prose =
        kMathVerifierTexts.fill("age_on_date_in", german_date_text(question.born), german_date_text(question.on), age);
    // An age in weeks or months also gets the total in days. An age in days would only repeat
    // itself.
    if (question.unit_days != 1) prose += " " + kMathVerifierTexts.fill("age_days_between", days_text(days));
    // Only a count of days carries the unit "d". Weeks and months are published as bare counts,
    // since labelling them as days would change their meaning.
    MathReport report =
        counted_report(state, "count_days", span, question.count, std::move(prose), question.unit_days == 1 ? "d" : "");
    return MathChatAnswer{std::move(report), std::move(question.reading)};
  }
  std::string prose = kMathVerifierTexts.fill("age_on_date", german_date_text(question.born),
                                              german_date_text(question.on), question.years);
  MathReport report = counted_report(state, "count_years", span, question.years, std::move(prose));
  return MathChatAnswer{std::move(report), std::move(question.reading)};
}

// The paragraph on the current week appears only when `days_along` is set; the due date and the
// note are always given.
MathChatAnswer pregnancy_answer(MathDemoState& state, const PregnancyQuestion& question, const CalendarDate& today) {
  std::string prose;
  if (question.days_along) {
    // 75 days along are 75 / 7 = 10 full weeks and 75 % 7 = 5 days. The template also receives
    // weeks + 1, here 11, since the week in progress is one more than the weeks completed.
    const long weeks = *question.days_along / 7, days = *question.days_along % 7;
    prose = kMathVerifierTexts.fill("pregnancy_week", german_date_text(question.period), german_date_text(today), weeks,
                                    days, counted(weeks, "count_week", "count_weeks"), days_text(days), weeks + 1) +
            "\n\n";
  }
  prose += kMathVerifierTexts.fill("pregnancy_due", german_date_text(question.period), german_date_text(question.due));
  prose += "\n\n" + kMathVerifierTexts.text("pregnancy_note");
  // The value is the number of days along where that is known, otherwise the 280 days of the
  // expression.
  MathReport report = counted_report(state, "shift_date", fmt::format("{} + 280 Tage", short_date(question.period)),
                                     question.days_along.value_or(280), std::move(prose), "d");
  // The question is a const reference here, so the reading is copied rather than moved.
  return MathChatAnswer{std::move(report), question.reading};
}

// The report's value is the weekday as a number, and its name appears only in the wording.
MathChatAnswer weekday_answer(MathDemoState& state, std::string_view message, WeekdayQuestion question,
                              const CalendarDate& today) {
  if (!question.missing.empty()) return missing(state, message, question.missing, std::move(question.reading));
  // Strictly earlier than today: a question about today itself takes the wording that is not for
  // the past.
  const bool past = day_number_of(question.date) < day_number_of(today);
  std::string prose = kMathVerifierTexts.fill(past ? "weekday_of_past_date" : "weekday_of_date",
                                              german_date_text(question.date, false), weekday_name(question.weekday));
  MathReport report =
      counted_report(state, "name_weekday", short_date(question.date), question.weekday, std::move(prose));
  return MathChatAnswer{std::move(report), std::move(question.reading)};
}

/// "Montag, 1. März 2027 bis Donnerstag, 15. April 2027 = 45 Tage", and whether both end days were counted.
MathChatAnswer span_answer(MathDemoState& state, std::string_view message, DateSpanQuestion question) {
  if (!question.missing.empty()) return missing(state, message, question.missing, std::move(question.reading));
  const std::string from = german_date_text(question.from), to = german_date_text(question.to);
  // The words for "today" go into the sentence only. The expression of the report is built from
  // the short dates.
  const std::string shown_from = question.from_today ? kMathVerifierTexts.fill("from_today", from) : from;
  const std::string shown_to = question.to_today ? kMathVerifierTexts.fill("to_today", to) : to;
  using Counted = DateSpanQuestion::Counted;
  std::string prose;
  // A count limited to certain days names its kind: working days, workdays or one single weekday.
  // This case comes first, so neither the split into weeks nor the remark about the end days is
  // added to it.
  if (question.counted != Counted::EveryDay) {
    const std::string kind = question.counted == Counted::WorkingDays ? kMathVerifierTexts.text("working_days")
                             : question.counted == Counted::Workdays
                                 ? kMathVerifierTexts.text("workdays")
                                 : kMathVerifierTexts.fill("one_weekday", weekday_name(question.weekday));
    prose = kMathVerifierTexts.fill("weekdays_in_span", shown_from, shown_to, question.days, kind);
  } else if (question.both_days_count) {
    prose = kMathVerifierTexts.fill("date_span_both_days", shown_from, shown_to, days_text(question.days));
  } else {
    // 45 days asked in weeks become 45 / 7 = 6 weeks and 45 % 7 = 3 days, shown next to the total.
    prose = question.asks_weeks
                ? kMathVerifierTexts.fill("date_span_in_weeks", shown_from, shown_to, days_text(question.days),
                                          counted(question.days / 7, "count_week", "count_weeks"),
                                          days_text(question.days % 7))
                : kMathVerifierTexts.fill("date_span", shown_from, shown_to, days_text(question.days));
    // `days` leaves one of the two end days out in this branch, so the count with both is one
    // higher: 45 becomes 46.
    prose += "\n\n" + kMathVerifierTexts.fill("date_span_ends", days_text(question.days + 1));
  }
  if (question.leap_day_unknown) prose += " " + kMathVerifierTexts.text("leap_day_unknown");
  // The value is the number of days even where the wording splits it into weeks.
  MathReport report =
      counted_report(state, "count_days", fmt::format("{} bis {}", short_date(question.from), short_date(question.to)),
                     question.days, std::move(prose), "d");
  return MathChatAnswer{std::move(report), std::move(question.reading)};
}

// The sign of `count` holds the direction, and its absolute value is used for the wording. A
// `unit_days` of 7 means weeks and 0 means months; other values are multiplied out into days.
MathChatAnswer shift_answer(MathDemoState& state, DateShiftQuestion question, const CalendarDate& today) {
  const long count = std::abs(question.count);
  const std::string span = question.unit_days == 7   ? counted(count, "count_week", "count_weeks")
                           : question.unit_days == 0 ? counted(count, "count_month", "count_months")
                                                     : days_text(count * question.unit_days);
  // Two empty optionals compare equal, so the year is tested first. Without that test a date with
  // no year could pass for today on the strength of its day and month.
  const bool from_today = question.from.year && question.from.day == today.day && question.from.month == today.month &&
                          question.from.year == today.year;
  std::string from = german_date_text(question.from);
  if (from_today) from = kMathVerifierTexts.fill("shifted_from_today", from);
  // Where the first day counts, the sentence names both ends and the span, and the sign of `count`
  // plays no part in it. Otherwise the sign picks "before" or "after".
  std::string prose = question.counts_first_day
                          ? kMathVerifierTexts.fill("date_span_both_days", from, german_date_text(question.to), span)
                          : kMathVerifierTexts.fill(question.count < 0 ? "date_before" : "date_after", from, span,
                                                    german_date_text(question.to));
  if (question.leap_day_unknown) prose += " " + kMathVerifierTexts.text("leap_day_unknown");
  // The value is the day of the month that was reached, without a unit: a shift ending on
  // 15.4.2027 publishes 15. The full date is in the wording.
  MathReport report = counted_report(
      state, "shift_date", fmt::format("{} {} {}", short_date(question.from), question.count < 0 ? "-" : "+", span),
      question.to.day, std::move(prose));
  return MathChatAnswer{std::move(report), std::move(question.reading)};
}

/// "4 h 15 min", "12 min 57 s", "1 h 50 min 45 s".
std::string span_text(long seconds) {
  // 6645 seconds give 6645 / 3600 = 1 hour, 6645 / 60 % 60 = 50 minutes and 6645 % 60 = 45
  // seconds. Hours are left out when zero, but minutes are always shown, so 45 seconds read as 0
  // minutes and 45 seconds.
  const long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  if (rest != 0)
    return hours ? kMathVerifierTexts.fill("span_h_min_s", hours, minutes, rest)
                 : kMathVerifierTexts.fill("span_min_s", minutes, rest);
  return hours ? kMathVerifierTexts.fill("span_h_min", hours, minutes) : kMathVerifierTexts.fill("span_min", minutes);
}

/// The same span the other way: "255 min", or "12:57" and "1:50:45" where it has seconds.
std::string span_beside(long seconds) {
  // Whole minutes are given as one number, 15300 seconds as 255 minutes. With seconds left over
  // the colon form is used: 777 seconds are 12:57, and from one hour on the minutes are padded to
  // two digits as well.
  if (seconds % 60 == 0) return kMathVerifierTexts.fill("span_min", seconds / 60);
  return seconds >= 3600 ? fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60)
                         : fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

namespace {

/// " (6,25 h)" beside a span asked in hours ("wie viele stunden insgesamt") that is not whole hours.
std::string hours_beside(long seconds, std::string_view message) {
  // Empty unless hours were asked for, and also for whole hours or less than one hour. 22500
  // seconds pass these tests and give 22500 / 3600 = 6,25.
  if (!hours_asked(message) || seconds % 3600 == 0 || seconds < 3600) return "";
  return kMathVerifierTexts.fill("in_decimal_hours", german_amount(*Fraction::of(seconds, 3600)));
}

}  // namespace

// Four kinds of question are tried in a fixed order: runs within a span, pieces per unit of time,
// time per piece, and last the plain sum of terms. The first three return early, so the code at
// the end can treat the terms as an ordinary result in minutes.
std::optional<MathChatAnswer> answer_duration_question(MathDemoState& state, std::string_view message) {
  auto question = duration_arithmetic_asked(message);
  if (!question) return std::nullopt;
  // Joins the terms as the person typed them. The first one gets no sign, because the string is
  // still empty at that point.
  std::string terms;
  for (const DurationTerm& term : question->terms)
    terms += (terms.empty() ? "" : term.subtracted ? " − " : " + ") + term.typed;
  // Zero means that no interval was asked for, which also keeps the division below from dividing
  // by zero.
  if (question->every_seconds) {
    // How often a run every so long comes within the other span: a whole count, as the reader leaves no other.
    const long runs = question->seconds / question->every_seconds;
    std::string prose =
        kMathVerifierTexts.fill("runs_in_span", question->terms.front().typed, question->terms.back().typed, runs);
    // The expression holds both spans in seconds. A run every 30 minutes within 8 hours is 28800 /
    // 1800, and the value is 16.
    MathReport report{.action_performed = "convert_units",
                      .input_expression = fmt::format("{} / {}", question->seconds, question->every_seconds),
                      .is_valid_and_consistent = true,
                      .solutions = {static_cast<double>(runs)},
                      .result_quantity_de = "Anzahl",
                      .result_dimension_vector = "[1] (dimensionslos)",
                      .compute_latency_us = 1,
                      .controlled_verbalization_de = std::move(prose)};
    return MathChatAnswer{publish_math_report(state, std::move(report)), std::move(question->reading)};
  }
  // `pieces_per` is the length in seconds of the unit asked for. 120 pieces in 2 hours, asked per
  // hour, give 120 * 3600 / 7200 = 60.
  if (question->pieces_per) {
    // The pieces in one unit of time, exactly.
    const Fraction rate = *Fraction::of(question->times * question->pieces_per, question->seconds);
    // An amount that starts with "≈" already carries its own sign, so "= " is put only before the
    // others.
    const std::string shown = german_amount(rate);
    std::string prose =
        kMathVerifierTexts.fill("pieces_per_span", question->times, terms,
                                shown.starts_with("≈") ? shown : "= " + shown, question->pieces_per_word);
    MathReport report{
        .action_performed = "convert_units",
        .input_expression = fmt::format("{} * {} / {}", question->times, question->pieces_per, question->seconds),
        .is_valid_and_consistent = true,
        .solutions = {rate.to_double()},
        .result_quantity_de = "Anzahl",
        .result_dimension_vector = "[1] (dimensionslos)",
        .compute_latency_us = 1,
        .controlled_verbalization_de = std::move(prose)};
    return MathChatAnswer{publish_math_report(state, std::move(report)), std::move(question->reading)};
  }
  // `times` is a divisor here and must not be zero. 45 minutes for 6 pieces are 2700 / 360 = 7.5
  // minutes, and since 2700 % 6 is 0 the wording gives the 450 seconds as minutes and seconds.
  // With 7 pieces 5 seconds are left over, so the truncated `each` is not used and the fraction of
  // minutes is shown instead.
  if (question->per_piece) {
    // The span of one piece, exactly: in minutes and seconds where it has whole seconds, else in minutes.
    const Fraction minutes = *Fraction::of(question->seconds, 60L * question->times);
    const bool whole_seconds = question->seconds % question->times == 0;
    const long each = question->seconds / question->times;
    std::string prose =
        kMathVerifierTexts.fill("span_per_piece", terms, question->times,
                                whole_seconds ? "= " + span_text(each)
                                              : (german_amount(minutes).starts_with("≈") ? "" : "= ") +
                                                    kMathVerifierTexts.fill("span_in_minutes", german_amount(minutes)),
                                span_beside(question->seconds));
    return MathChatAnswer{
        minutes_report(state, fmt::format("({}) / {}", terms, question->times), minutes.to_double(), std::move(prose)),
        std::move(question->reading)};
  }
  // Only the text gains the factor; `seconds` is used as the reader supplied it. This has to come
  // after the case above, which divides the bare terms by `times` in its own expression.
  if (question->times != 1) terms = kMathVerifierTexts.fill("span_times", question->times, terms);
  std::string prose = kMathVerifierTexts.fill("duration_terms", terms,
                                              span_text(question->seconds) + hours_beside(question->seconds, message),
                                              span_beside(question->seconds));
  // A typed "1:30" can be read in more than one way, so one colon among the terms is enough to add
  // a note on how it was taken. Both flags together have a text of their own, and with neither set
  // the colons were read as hours.
  if (std::ranges::any_of(question->terms, &DurationTerm::colons))
    prose += "\n\n" + kMathVerifierTexts.text(question->minutes_and_seconds && question->hours_minutes_seconds
                                                  ? "colons_as_both"
                                              : question->minutes_and_seconds   ? "colons_as_minutes"
                                              : question->hours_minutes_seconds ? "colons_as_hours_and_seconds"
                                                                                : "colons_as_hours");
  // The division is done in floating point so that seconds survive: 777 seconds are published as
  // 12.95 minutes.
  return MathChatAnswer{minutes_report(state, terms, static_cast<double>(question->seconds) / 60, std::move(prose)),
                        std::move(question->reading)};
}

// The first reader that accepts the message decides the answer, so the order matters wherever a
// message could suit more than one. The readers are not given the state, so a message they all
// decline leaves it as it was.
std::optional<MathChatAnswer> answer_calendar_question(MathDemoState& state, std::string_view message,
                                                       const CalendarDate& today) {
  if (auto question = pregnancy_asked(message, today)) return pregnancy_answer(state, *question, today);
  if (auto question = age_asked(message, today)) return age_answer(state, message, std::move(*question));
  if (auto question = weekday_asked(message, today)) return weekday_answer(state, message, std::move(*question), today);
  if (auto question = date_span_asked(message, today)) return span_answer(state, message, std::move(*question));
  if (auto question = date_shift_asked(message, today)) return shift_answer(state, std::move(*question), today);
  if (auto question = named_day_asked(message, today)) {
    // The day's name as typed, with a capital: "Ostern".
    std::string name(question->date.span.in(message));
    // Keeps the text up to the first space, or all of it when there is none, so "ostern 2027"
    // becomes "ostern".
    name = name.substr(0, name.find(' '));
    // Only the ASCII letters a to z are raised, by the 32 that separate the two cases. The first
    // byte of an umlaut lies outside this range and stays as typed. The test for an empty name
    // must come before `front()`.
    if (!name.empty() && name.front() >= 'a' && name.front() <= 'z')
      name.front() = static_cast<char>(name.front() - 32);
    std::string prose = kMathVerifierTexts.fill("named_day", name, german_date_text(question->date));
    // As with a shifted date, the value is only the day of the month, and the expression holds the
    // whole date.
    MathReport report =
        counted_report(state, "name_date", short_date(question->date), question->date.day, std::move(prose));
    return MathChatAnswer{std::move(report), std::move(question->reading)};
  }
  return std::nullopt;
}

}  // namespace oxel
