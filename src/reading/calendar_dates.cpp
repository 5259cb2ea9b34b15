#include "reading/calendar_dates.h"

#include <cmath>
#include <regex>
#include <span>

#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct CalendarWords {
  std::string comment;
  std::vector<Texts> months;
  Texts span_questions;
  Texts week_words;
  Texts both_days_count;
  Texts working_days;
  Texts workdays;
  std::vector<Texts> weekdays;
  Texts weekday_names;
  Texts weekday_questions;
  Texts shift_questions;
  Texts earlier;
  std::vector<std::pair<std::string, int>> shift_units;
  Texts age_questions;
};
BOOST_DESCRIBE_STRUCT(CalendarWords, (),
                      (comment, months, span_questions, week_words, both_days_count, working_days, workdays, weekdays,
                       weekday_names, weekday_questions, shift_questions, earlier, shift_units, age_questions))

const TextCatalogue kCalendarTexts("reading/texts.txt");

const CalendarWords& calendar_words() {
  static const CalendarWords words = read_asset<CalendarWords>("reading/calendar_words.json");
  return words;
}

/// "26" is 2026.
int full_year(int year) { return year < 100 ? 2000 + year : year; }

bool is_leap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int days_in_month(int month, int year) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && is_leap(year) ? 29 : kDays[month - 1];
}

/// Days since 1 March of year 0 in the proleptic Gregorian calendar.
long day_number(int day, int month, int year) {
  const int shifted = month <= 2 ? year - 1 : year;
  const long era = (shifted >= 0 ? shifted : shifted - 399) / 400;
  const long of_era = shifted - era * 400;
  const long of_year = (153L * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  return era * 146097 + of_era * 365 + of_era / 4 - of_era / 100 + of_year;
}

/// The date of a day number.
CalendarDate date_of_day_number(long number) {
  const long era = (number >= 0 ? number : number - 146096) / 146097;
  const long of_era = number - era * 146097;
  const long year_of_era = (of_era - of_era / 1460 + of_era / 36524 - of_era / 146096) / 365;
  const long of_year = of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const long shifted_month = (5 * of_year + 2) / 153;
  const int day = static_cast<int>(of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  return {.day = day, .month = month, .year = static_cast<int>(year_of_era + era * 400 + (month <= 2))};
}

/// The folded words of a message.
std::vector<std::string> folded_words(std::string_view message) {
  std::vector<std::string> words;
  const std::string folded = folded_for_reading(message);
  for (const std::string_view word : split_words(folded, [](char32_t c) { return !is_alphabetic(c); }))
    words.emplace_back(word);
  return words;
}

bool has_any(const std::vector<std::string>& words, const Texts& list) {
  return std::ranges::any_of(words, [&](const std::string& word) { return is_one_of(word, list); });
}

/// Whether the span from `first` to `last` (inclusive) holds the end of February in a year without a year named.
bool holds_end_of_february(long first, long last) {
  for (int year = date_of_day_number(first).year.value(); year <= date_of_day_number(last).year.value(); ++year)
    if (const long march = day_number(1, 3, year); first < march && march <= last) return true;
  return false;
}

int number_of(const std::csub_match& match) { return parse_integer<int>(match.str()).value_or(0); }

}  // namespace

std::optional<int> month_named(std::string_view word) {
  const std::string folded = folded_for_units(word);
  const auto& months = calendar_words().months;
  for (std::size_t index = 0; index < months.size(); ++index)
    for (const std::string& stem : months[index])
      if (folded.starts_with(stem)) return static_cast<int>(index) + 1;
  return std::nullopt;
}

std::vector<CalendarDate> calendar_dates_in(std::string_view message) {
  // "24.12.2026", "1.3.", "3. März 2027", and a day alone before "bis" or "-".
  static const std::regex kDate(
      R"((?:^|[^0-9.,])([0-9]{1,2})\.\s?(?:([0-9]{1,2})\.(?:([0-9]{4}|[0-9]{2})(?![0-9]))?|(?=\s*(?:bis|-|–|und)\s)|(?:\s*([a-zA-Zäöü]{3,})\.?(?:\s+([0-9]{4}|[0-9]{2})(?![0-9.,]))?)))");
  std::vector<CalendarDate> dates;
  const char* begin = message.data();
  for (std::cregex_iterator match(begin, begin + message.size(), kDate), end; match != end; ++match) {
    const auto& found = *match;
    CalendarDate date{
        .span = {static_cast<std::size_t>(found[1].first - begin), static_cast<std::size_t>(found[0].second - begin)},
        .day = number_of(found[1])};
    if (found[2].matched) {
      date.month = number_of(found[2]);
      if (found[3].matched) date.year = full_year(number_of(found[3]));
    } else if (found[4].matched) {
      const auto month = month_named(found[4].str());
      if (!month) continue;
      date.month = *month;
      if (found[5].matched) date.year = full_year(number_of(found[5]));
    }
    dates.push_back(date);
  }
  // A day alone takes the month and the year of the date behind it; one with nothing behind it is no date.
  for (std::size_t index = dates.size(); index-- > 0;) {
    if (dates[index].month != 0) continue;
    if (index + 1 == dates.size() || dates[index + 1].month == 0) {
      dates.erase(dates.begin() + static_cast<std::ptrdiff_t>(index));
      continue;
    }
    dates[index].month = dates[index + 1].month;
    dates[index].year = dates[index + 1].year;
  }
  std::erase_if(dates, [](const CalendarDate& date) {
    return date.month < 1 || date.month > 12 || date.day < 1 || date.day > days_in_month(date.month, 2000);
  });
  return dates;
}

std::optional<DateSpanQuestion> date_span_asked(std::string_view message) {
  const std::vector<CalendarDate> dates = calendar_dates_in(message);
  const CalendarWords& words = calendar_words();
  const auto asks = [&](const Texts& list) {
    return std::ranges::any_of(split_words(folded_for_units(message), [](char32_t c) { return !is_alphabetic(c); }),
                               [&](std::string_view word) { return is_one_of(word, list); });
  };
  if (dates.size() != 2) return std::nullopt;
  DateSpanQuestion question{.from = dates[0], .to = dates[1], .asks_weeks = asks(words.week_words)};
  const std::vector<std::string> folded = folded_words(message);
  question.both_days_count = has_any(folded, words.both_days_count);
  if (has_any(folded, words.working_days)) question.counted = DateSpanQuestion::Counted::WorkingDays;
  if (has_any(folded, words.workdays)) question.counted = DateSpanQuestion::Counted::Workdays;
  for (std::size_t weekday = 0; weekday < words.weekdays.size(); ++weekday)
    if (std::ranges::any_of(folded, [&](const std::string& word) {
          return is_one_of(word, std::span(words.weekdays[weekday]).subspan(1));
        })) {
      question.counted = DateSpanQuestion::Counted::OneWeekday;
      question.weekday = static_cast<int>(weekday);
    }
  if (question.counted != DateSpanQuestion::Counted::EveryDay) question.asks_weeks = false;
  if (question.counted == DateSpanQuestion::Counted::EveryDay && !asks(words.span_questions)) return std::nullopt;
  // Without a year both dates are in one that has no 29th of February; a second one earlier in the year is a year on.
  constexpr int kCommonYear = 2001;
  int from_year = question.from.year.value_or(question.to.year.value_or(kCommonYear));
  int to_year = question.to.year.value_or(from_year);
  if (!question.to.year && day_number(question.to.day, question.to.month, to_year) <
                               day_number(question.from.day, question.from.month, from_year))
    ++to_year;
  if (question.from.day > days_in_month(question.from.month, from_year) ||
      question.to.day > days_in_month(question.to.month, to_year))
    return std::nullopt;
  question.days = day_number(question.to.day, question.to.month, to_year) -
                  day_number(question.from.day, question.from.month, from_year);
  if (question.days < 0) return std::nullopt;
  const long first = day_number(question.from.day, question.from.month, from_year);
  for (int year = from_year; year <= to_year; ++year)
    if (const long march = day_number(1, 3, year); first < march && march <= first + question.days)
      question.leap_day_unknown = !question.from.year && !question.to.year;
  question.reading.use(question.from.span);
  question.reading.use(question.to.span);
  if (question.counted != DateSpanQuestion::Counted::EveryDay) {
    // Which days are weekdays depends on the year.
    if (!question.from.year && !question.to.year) {
      question.missing = kCalendarTexts.text("weekdays_need_year");
      return question;
    }
    long count = 0;
    for (long day = first; day <= first + question.days; ++day) {
      const int weekday = static_cast<int>(((day - day_number(2, 3, 2026)) % 7 + 7) % 7);
      switch (question.counted) {
        case DateSpanQuestion::Counted::WorkingDays: count += weekday < 5; break;
        case DateSpanQuestion::Counted::Workdays: count += weekday < 6; break;
        case DateSpanQuestion::Counted::OneWeekday: count += weekday == question.weekday; break;
        case DateSpanQuestion::Counted::EveryDay: break;
      }
    }
    question.days = count;
    question.both_days_count = true;
  } else if (question.both_days_count) {
    ++question.days;
  }
  question.from.year = from_year;
  question.to.year = to_year;
  return question;
}

int weekday_of(int day, int month, int year) {
  return static_cast<int>(((day_number(day, month, year) - day_number(2, 3, 2026)) % 7 + 7) % 7);
}

std::string weekday_name(int weekday) { return calendar_words().weekday_names.at(static_cast<std::size_t>(weekday)); }

std::optional<WeekdayQuestion> weekday_asked(std::string_view message) {
  const std::vector<CalendarDate> dates = calendar_dates_in(message);
  if (dates.size() != 1 || !has_any(folded_words(message), calendar_words().weekday_questions)) return std::nullopt;
  WeekdayQuestion question{.date = dates.front()};
  question.reading.use(question.date.span);
  if (!question.date.year) {
    question.missing = kCalendarTexts.text("weekday_needs_year");
    return question;
  }
  if (question.date.day > days_in_month(question.date.month, *question.date.year)) return std::nullopt;
  question.weekday = weekday_of(question.date.day, question.date.month, *question.date.year);
  return question;
}

std::optional<DateShiftQuestion> date_shift_asked(std::string_view message) {
  const CalendarWords& words = calendar_words();
  const std::vector<CalendarDate> dates = calendar_dates_in(message);
  if (dates.size() != 1 || !has_any(folded_words(message), words.shift_questions)) return std::nullopt;
  const CalendarDate& from = dates.front();
  // The one number outside the date, with "Tage", "Wochen" or "Monate" behind it.
  std::optional<NumberPart> count;
  int unit_days = 0;
  for (const NumberPart& number : numbers_in(message)) {
    if (number.span.overlaps(from.span)) continue;
    const std::vector<std::string> behind = folded_words(with_next_word(message, number.span).in(message));
    const auto unit = std::ranges::find_if(
        words.shift_units, [&](const auto& entry) { return !behind.empty() && behind.back() == entry.first; });
    if (count || unit == words.shift_units.end() || number.value != std::floor(number.value) || number.value < 0 ||
        number.value > 100000)
      return std::nullopt;
    count = number;
    unit_days = unit->second;
  }
  if (!count) return std::nullopt;
  // "3 Wochen vor dem 1.5.": the word between the span and the date says which way.
  const std::string_view between =
      message.substr(count->span.end, from.span.begin > count->span.end ? from.span.begin - count->span.end : 0);
  const bool back = has_any(folded_words(between), words.earlier);
  DateShiftQuestion question{
      .from = from, .count = static_cast<long>(count->value) * (back ? -1 : 1), .unit_days = unit_days};
  constexpr int kCommonYear = 2001;
  const int year = from.year.value_or(kCommonYear);
  if (from.day > days_in_month(from.month, year)) return std::nullopt;
  const long first = day_number(from.day, from.month, year);
  if (unit_days > 0) {
    question.to = date_of_day_number(first + question.count * unit_days);
  } else {
    // A month on is the same day of the month, or the last one where it has fewer days.
    const long months = from.month - 1 + question.count;
    const int to_year = year + static_cast<int>(months >= 0 ? months / 12 : (months - 11) / 12);
    const int to_month = static_cast<int>((months % 12 + 12) % 12) + 1;
    question.to = {.day = std::min(from.day, days_in_month(to_month, to_year)), .month = to_month, .year = to_year};
  }
  const long last = day_number(question.to.day, question.to.month, *question.to.year);
  question.leap_day_unknown = !from.year && holds_end_of_february(std::min(first, last), std::max(first, last));
  if (!from.year) question.to.year.reset();
  question.reading.use(from.span);
  question.reading.use(count->span);
  return question;
}

std::optional<AgeQuestion> age_asked(std::string_view message) {
  const std::vector<CalendarDate> dates = calendar_dates_in(message);
  if (dates.empty() || dates.size() > 2 || !has_any(folded_words(message), calendar_words().age_questions))
    return std::nullopt;
  AgeQuestion question{.born = dates.front()};
  for (const CalendarDate& date : dates) question.reading.use(date.span);
  if (dates.size() == 1) {
    question.missing = kCalendarTexts.text("age_needs_date");
    return question;
  }
  question.on = dates.back();
  if (!question.born.year || !question.on.year) {
    question.missing = kCalendarTexts.text("age_needs_year");
    return question;
  }
  if (day_number(question.on.day, question.on.month, *question.on.year) <
      day_number(question.born.day, question.born.month, *question.born.year))
    std::swap(question.born, question.on);
  question.years = *question.on.year - *question.born.year -
                   (std::pair(question.on.month, question.on.day) < std::pair(question.born.month, question.born.day));
  return question;
}

}  // namespace oxel
