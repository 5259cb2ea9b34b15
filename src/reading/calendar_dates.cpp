#include "reading/calendar_dates.h"

#include <regex>

#include "reading/units.h"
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
};
BOOST_DESCRIBE_STRUCT(CalendarWords, (), (comment, months, span_questions, week_words))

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
  if (dates.size() != 2 || !asks(words.span_questions)) return std::nullopt;
  DateSpanQuestion question{.from = dates[0], .to = dates[1], .asks_weeks = asks(words.week_words)};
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
  question.from.year = from_year;
  question.to.year = to_year;
  question.reading.use(question.from.span);
  question.reading.use(question.to.span);
  return question;
}

}  // namespace oxel
