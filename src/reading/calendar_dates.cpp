#include "reading/calendar_dates.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <span>
#include <tuple>

#include <fmt/format.h>

#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/unicode.h"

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
  std::vector<std::tuple<std::string, int, int>> named_days;
  std::vector<std::pair<std::string, int>> relative_days;
  std::vector<std::pair<std::string, int>> easter_days;
  std::vector<std::pair<std::string, int>> month_parts;
  Texts past_words;
  Texts past_tense;
  Texts from_now_words;
  Texts today_shift_questions;
  Texts today_span_questions;
  Texts weekday_leads;
  Texts named_day_questions;
  Texts pregnancy_words;
  Texts period_words;
  Texts due_words;
  Texts month_names;
  /// "der letzte tag", "wann ist der letzte": the last day of a span of days that begins on the date given.
  Texts last_day;
  /// "der 28. ist der erste tag": the date given is the first day of the span.
  Texts first_day;
  Texts weekday_phrases;
};
BOOST_DESCRIBE_STRUCT(CalendarWords, (),
                      (comment, months, span_questions, week_words, both_days_count, working_days, workdays, weekdays,
                       weekday_names, weekday_questions, shift_questions, earlier, shift_units, age_questions,
                       named_days, relative_days, easter_days, month_parts, past_words, past_tense, from_now_words,
                       today_shift_questions, today_span_questions, weekday_leads, named_day_questions, pregnancy_words,
                       period_words, due_words, month_names, last_day, first_day, weekday_phrases))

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

long day_number_of_date(const CalendarDate& date) { return day_number(date.day, date.month, date.year.value()); }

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

/// Which of the years around the turn's a date without one is in: the nearest, or the next or last on the calendar.
enum class Toward { Nearest, Ahead, Back };

CalendarDate in_year_of(const CalendarDate& date, const std::optional<CalendarDate>& today, Toward toward) {
  if (date.year || !today) return date;
  const long now = day_number_of_date(*today);
  CalendarDate best = date;
  std::optional<long> nearest;
  for (int year = *today->year - 1; year <= *today->year + 1; ++year) {
    if (date.day > days_in_month(date.month, year)) continue;
    const long distance = day_number(date.day, date.month, year) - now;
    if ((toward == Toward::Ahead && distance < 0) || (toward == Toward::Back && distance > 0)) continue;
    if (!nearest || std::abs(distance) < std::abs(*nearest)) {
      nearest = distance;
      best.year = year;
    }
  }
  return best;
}

/// "war", "seit": a date without a year lies behind the turn's date, else ahead of it.
Toward tense_of(const std::vector<std::string>& words) {
  const CalendarWords& lexicon = calendar_words();
  return has_any(words, lexicon.past_tense) || has_any(words, lexicon.past_words) ? Toward::Back : Toward::Ahead;
}

/// Easter Sunday of a Gregorian year, by the anonymous computus.
long easter_sunday(int year) {
  const int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
  const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
  const int m = (a + 11 * h + 22 * l) / 451, month = (h + l - 7 * m + 114) / 31, day = (h + l - 7 * m + 114) % 31 + 1;
  return day_number(day, month, year);
}

/// "weihnachten", "ende mai", "heute": dates that are named by words rather than written in digits.
std::vector<CalendarDate> named_dates_in(std::string_view message, const std::optional<CalendarDate>& today) {
  const CalendarWords& lexicon = calendar_words();
  const std::vector<Word> words = words_in(message);
  std::vector<CalendarDate> dates;
  for (std::size_t index = 0; index < words.size(); ++index) {
    const std::string& word = words[index].folded;
    const auto next_is = [&](std::initializer_list<std::string_view> followers) {
      return index + 1 < words.size() && std::ranges::find(followers, words[index + 1].folded) != followers.end();
    };
    // "weinachten" for "weihnachten": a long name typed with one letter wrong, but no longer word that begins with it.
    const auto names = [&](const std::string& name) {
      return word == name || (name.size() >= 8 && word.size() + 1 >= name.size() && word.size() <= name.size() + 1 &&
                              begins_with_stem(word, name));
    };
    for (const auto& [name, day, month] : lexicon.named_days)
      if (names(name)) {
        CalendarDate date{.span = words[index].span, .day = day, .month = month};
        // "heiligabend 2027": the year right behind the name.
        if (index + 1 < words.size() && words[index + 1].folded.size() == 4)
          if (const auto year = parse_integer<int>(words[index + 1].folded); year && *year > 1582) {
            date.year = *year;
            date.span.end = words[index + 1].span.end;
          }
        dates.push_back(date);
        break;
      }
    for (const auto& [part, day] : lexicon.month_parts) {
      const std::size_t at = index + 1 < words.size() && is_one_of(words[index + 1].folded, {"des", "im"}) ? 2 : 1;
      if (word != part || index + at >= words.size() || is_ascii_digit(words[index + at].folded.front())) continue;
      const auto month = month_named(words[index + at].folded);
      if (!month) continue;
      CalendarDate date{.span = {words[index].span.begin, words[index + at].span.end}, .month = *month};
      if (index + at + 1 < words.size() && words[index + at + 1].folded.size() == 4)
        if (const auto year = parse_integer<int>(words[index + at + 1].folded); year && *year > 1000) {
          date.year = *year;
          date.span.end = words[index + at + 1].span.end;
        }
      const int year = date.year.value_or(today ? *today->year : 2001);
      date.day = day == 0 ? days_in_month(*month, year) : day;
      dates.push_back(date);
    }
    // "ostern", "pfingsten 2028": a feast that moves with Easter, the next one from the turn's date without a year.
    for (const auto& [name, offset] : lexicon.easter_days) {
      if (!names(name) || (!dates.empty() && dates.back().span.begin == words[index].span.begin)) continue;
      CalendarDate date{.span = words[index].span};
      std::optional<int> year;
      if (index + 1 < words.size() && words[index + 1].folded.size() == 4)
        if (const auto named = parse_integer<int>(words[index + 1].folded); named && *named > 1582) {
          year = *named;
          date.span.end = words[index + 1].span.end;
        }
      if (!year && !today) continue;
      // Not value_or: its argument would read the turn's date even where there is none.
      long day = easter_sunday(year ? *year : *today->year) + offset;
      if (!year && day < day_number_of_date(*today)) day = easter_sunday(*today->year + 1) + offset;
      const CalendarDate feast = date_of_day_number(day);
      date.day = feast.day;
      date.month = feast.month;
      date.year = feast.year;
      dates.push_back(date);
    }
    if (!today) continue;
    // "heute morgen" is this morning; "heute ist der 10.5." names the date in digits.
    if (word == "morgen" && index > 0 && is_one_of(words[index - 1].folded, {"heute", "heut", "gestern"})) continue;
    if (next_is({"ist", "war"}) && index + 2 < words.size() &&
        (is_ascii_digit(words[index + 2].folded.front()) || is_one_of(words[index + 2].folded, {"der", "den"})))
      continue;
    // "bis freitag", "am naechsten montag": the next of that weekday after the turn's date.
    for (std::size_t weekday = 0; weekday < lexicon.weekdays.size(); ++weekday)
      // "bis freitag 17.4.2026" names the weekday of the date behind it.
      if (word == lexicon.weekdays[weekday].front() && index > 0 &&
          is_one_of(words[index - 1].folded, lexicon.weekday_leads) &&
          !(index + 1 < words.size() && is_ascii_digit(words[index + 1].folded.front()))) {
        const long now = day_number_of_date(*today);
        const long ahead =
            ((static_cast<long>(weekday) - weekday_of(today->day, today->month, *today->year)) % 7 + 7) % 7;
        CalendarDate date = date_of_day_number(now + (ahead == 0 ? 7 : ahead));
        date.span = words[index].span;
        dates.push_back(date);
      }
    for (const auto& [name, offset] : lexicon.relative_days)
      if (word == name) {
        CalendarDate date = date_of_day_number(day_number_of_date(*today) + offset);
        date.span = words[index].span;
        dates.push_back(date);
      }
  }
  return dates;
}

}  // namespace

long day_number_of(const CalendarDate& date) { return day_number_of_date(date); }

std::optional<int> month_named(std::string_view word) {
  const std::string folded = folded_for_units(word);
  const auto& months = calendar_words().months;
  for (std::size_t index = 0; index < months.size(); ++index)
    for (const std::string& stem : months[index])
      if (folded.starts_with(stem)) return static_cast<int>(index) + 1;
  return std::nullopt;
}

CalendarDate calendar_date_at(std::uint64_t epoch_sec) {
  constexpr long kDay = 86400;
  const long unix_days = day_number(1, 1, 1970);
  const auto utc = static_cast<long>(epoch_sec / kDay);
  const int year = date_of_day_number(unix_days + utc).year.value();
  // Summer time runs from one o'clock UTC on the last Sunday of March to that of October.
  const auto last_sunday = [&](int month) {
    const long last = day_number(31, month, year);
    return last - (((last - day_number(2, 3, 2026)) % 7 + 7) % 7 + 1) % 7;
  };
  const auto moment = static_cast<long>(epoch_sec);
  const long summer_from = (last_sunday(3) - unix_days) * kDay + 3600;
  const long summer_to = (last_sunday(10) - unix_days) * kDay + 3600;
  const long local = moment + (moment >= summer_from && moment < summer_to ? 7200 : 3600);
  return date_of_day_number(unix_days + local / kDay);
}

std::string german_date_text(const CalendarDate& date, bool with_weekday) {
  const std::string& month = calendar_words().month_names.at(static_cast<std::size_t>(date.month - 1));
  if (!date.year || date.day > days_in_month(date.month, *date.year)) return fmt::format("{}. {}", date.day, month);
  if (!with_weekday) return fmt::format("{}. {} {}", date.day, month, *date.year);
  return fmt::format("{}, {}. {} {}", weekday_name(weekday_of(date.day, date.month, *date.year)), date.day, month,
                     *date.year);
}

std::vector<CalendarDate> calendar_dates_in(std::string_view message, const std::optional<CalendarDate>& today) {
  // "24.12.2026", "1.3.", "3. März 2027", and a day alone before "bis" or "-". Two digits behind a month and before a
  // word count that word's things: "am 5. mai 25 aktien gekauft".
  static const std::regex kDate(
      R"((?:^|[^0-9.,])([0-9]{1,2})\.\s?(?:([0-9]{1,2})\.(?:([0-9]{4}|[0-9]{2})(?![0-9]))?|(?=\s*(?:bis|-|–|und)\s)|(?:\s*([a-zA-Zäöü]{3,})\.?(?:\s+([0-9]{4}(?![0-9.,])|[0-9]{2}(?![0-9.,]|\s+(?!bis\b|und\b)[a-zA-Zäöü])))?)))");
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
  std::ranges::copy(named_dates_in(message, today), std::back_inserter(dates));
  std::ranges::sort(dates, {}, [](const CalendarDate& date) { return date.span.begin; });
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

std::optional<DateSpanQuestion> date_span_asked(std::string_view message, const std::optional<CalendarDate>& today) {
  std::vector<CalendarDate> dates = calendar_dates_in(message, today);
  const CalendarWords& words = calendar_words();
  const auto asks = [&](const Texts& list) {
    return std::ranges::any_of(split_words(folded_for_units(message), [](char32_t c) { return !is_alphabetic(c); }),
                               [&](std::string_view word) { return is_one_of(word, list); });
  };
  const std::vector<std::string> folded = folded_words(message);
  bool from_today = false, to_today = false;
  const auto is_relative = [&](const CalendarDate& date) {
    return std::ranges::any_of(words.relative_days, [&](const auto& entry) {
      return folded_for_reading(date.span.in(message)) == entry.first;
    });
  };
  // "morgen hab ich einen termin, wie viele tage noch bis freitag": only "von morgen" begins the span.
  if (dates.size() == 2 && is_relative(dates.front())) {
    const std::vector<std::string> before = folded_words(message.substr(0, dates.front().span.begin));
    if (before.empty() || !is_one_of(before.back(), {"von", "vom", "ab", "seit", "zwischen"}))
      dates.erase(dates.begin());
  }
  // "wie viele tage noch bis weihnachten", "seit dem 3.9.2025": the other end is the turn's date.
  if (dates.size() == 1 && today) {
    const bool other_number = std::ranges::any_of(
        numbers_in(message), [&](const NumberPart& number) { return !number.span.overlaps(dates.front().span); });
    // "heute war ein scheiß tag" asks nothing: the span needs a question and a day other than the turn's.
    // "morgen hab ich einen termin": a day named from the turn's date is when something happens, no end of a span.
    if (other_number || is_relative(dates.front()) || !has_any(folded, words.today_span_questions) ||
        (dates.front().year && day_number_of_date(dates.front()) == day_number_of_date(*today)))
      return std::nullopt;
    CalendarDate now = *today;
    now.span = {};
    if (has_any(folded, words.past_words)) {
      dates = {in_year_of(dates.front(), today, Toward::Back), now};
      to_today = true;
    } else {
      dates = {now, in_year_of(dates.front(), today, Toward::Ahead)};
      from_today = true;
    }
  } else if (dates.size() == 2 && !dates.back().year) {
    // "zwischen 1. januar und 31. dezember 2027": the first date is in the year of the second where that has one.
    dates.front() = in_year_of(dates.front(), today, tense_of(folded));
  }
  if (dates.size() != 2) return std::nullopt;
  DateSpanQuestion question{.from = dates[0],
                            .to = dates[1],
                            .asks_weeks = asks(words.week_words),
                            .from_today = from_today,
                            .to_today = to_today};
  // "ohne den abreisetag" leaves that end out.
  for (std::size_t index = 0; index < folded.size(); ++index)
    if (is_one_of(folded[index], words.both_days_count))
      question.both_days_count =
          !(index > 0 && folded[index - 1] == "ohne") && !(index > 1 && folded[index - 2] == "ohne");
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
  if (!from_today) question.reading.use(question.from.span);
  if (!to_today) question.reading.use(question.to.span);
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

std::optional<WeekdayQuestion> weekday_asked(std::string_view message, const std::optional<CalendarDate>& today) {
  const std::vector<CalendarDate> dates = calendar_dates_in(message, today);
  const std::vector<std::string> folded = folded_words(message);
  // "welcher tag ist der 3. oktober 2028", "auf welchen tag fällt der 17.6.": the day of the week, in two words.
  const bool asks_day = std::ranges::any_of(calendar_words().weekday_phrases, [&](const std::string& phrase) {
    const std::vector<std::string> parts = folded_words(phrase);
    return std::ranges::search(folded, parts).begin() != folded.end();
  });
  const bool asks_weekday = has_any(folded, calendar_words().weekday_questions);
  if (dates.size() != 1 || (!asks_weekday && !asks_day)) return std::nullopt;
  // "welcher tag ist 30 tage nach dem 15.1." asks for a date: the two words ask the weekday only of a date alone.
  if (!asks_weekday && !unread_parts(message, Reading{{dates.front().span}}).empty()) return std::nullopt;
  WeekdayQuestion question{.date = in_year_of(dates.front(), today, tense_of(folded))};
  question.reading.use(question.date.span);
  if (!question.date.year) {
    question.missing = kCalendarTexts.text("weekday_needs_year");
    return question;
  }
  if (question.date.day > days_in_month(question.date.month, *question.date.year)) return std::nullopt;
  question.weekday = weekday_of(question.date.day, question.date.month, *question.date.year);
  return question;
}

std::optional<NamedDayQuestion> named_day_asked(std::string_view message, const std::optional<CalendarDate>& today) {
  const std::vector<CalendarDate> dates = calendar_dates_in(message, today);
  const std::vector<std::string> folded = folded_words(message);
  if (dates.size() != 1 || !has_any(folded, calendar_words().named_day_questions) ||
      is_ascii_digit(dates.front().span.in(message).front()))
    return std::nullopt;
  // A feast with its year named, or the turn's: "wann ist ostern 2030", "wann ist heiligabend".
  if (!unread_parts(message, Reading{{dates.front().span}}).empty()) return std::nullopt;
  NamedDayQuestion question{.date = in_year_of(dates.front(), today, Toward::Ahead)};
  if (!question.date.year) return std::nullopt;
  question.reading.use(question.date.span);
  return question;
}

std::optional<DateShiftQuestion> date_shift_asked(std::string_view message, const std::optional<CalendarDate>& today) {
  const CalendarWords& words = calendar_words();
  std::vector<CalendarDate> dates = calendar_dates_in(message, today);
  const std::vector<std::string> folded = folded_words(message);
  if (!has_any(folded, words.shift_questions) && !has_any(folded, words.last_day)) return std::nullopt;
  // "welches datum ist in 90 tagen": from the turn's date, where the span is asked from now.
  const bool from_now = dates.empty() && today && has_any(folded, words.today_shift_questions);
  if (from_now) {
    dates.push_back(*today);
    dates.back().span = {};
  }
  if (dates.size() != 1) return std::nullopt;
  const CalendarDate from = in_year_of(dates.front(), today, Toward::Nearest);
  // The one span outside the date, a number with "Tage", "Wochen" or "Monate" behind it. Told twice ("frist 4
  // wochen, ... welches datum ist 4 wochen später"), it is one span; "der 28. ist der erste tag" names the date's day.
  std::optional<NumberPart> count;
  std::vector<TextSpan> restated;
  int unit_days = 0;
  const bool names_first_day = has_any(folded, words.first_day);
  for (const NumberPart& number : numbers_in(message)) {
    if (number.span.overlaps(from.span)) continue;
    const std::vector<std::string> behind = folded_words(with_next_word(message, number.span).in(message));
    const auto unit = std::ranges::find_if(
        words.shift_units, [&](const auto& entry) { return !behind.empty() && behind.back() == entry.first; });
    const bool is_ordinal = number.span.end < message.size() && message[number.span.end] == '.';
    if (names_first_day && !from_now && is_ordinal && number.value == from.day) {
      restated.push_back(number.span);
      continue;
    }
    if (count && unit != words.shift_units.end() && number.value == count->value && unit->second == unit_days) {
      restated.push_back(number.span);
      continue;
    }
    if (count || unit == words.shift_units.end() || number.value != std::floor(number.value) || number.value < 0 ||
        number.value > 100000)
      return std::nullopt;
    count = number;
    unit_days = unit->second;
  }
  if (!count) return std::nullopt;
  // "in 90 tagen", "vor 100 tagen": from the turn's date, the word before the span says which way.
  bool back = false;
  if (from_now) {
    const std::vector<std::string> ahead = folded_words(message.substr(0, count->span.begin));
    back = !ahead.empty() && is_one_of(ahead.back(), words.earlier);
    if (ahead.empty() || (!back && !is_one_of(ahead.back(), words.from_now_words))) return std::nullopt;
  } else {
    // "3 Wochen vor dem 1.5.": the word between the span and the date says which way.
    const std::string_view between =
        message.substr(count->span.end, from.span.begin > count->span.end ? from.span.begin - count->span.end : 0);
    back = has_any(folded_words(between), words.earlier);
    // "15.3.2027 minus 10 tage", "4 wochen frueher": the word before the span or behind its unit.
    const std::vector<std::string> ahead = folded_words(message.substr(0, count->span.begin));
    const std::vector<std::string> behind =
        folded_words(message.substr(count->span.end, std::min<std::size_t>(40, message.size() - count->span.end)));
    if (from.span.end <= count->span.begin && !ahead.empty() && is_one_of(ahead.back(), words.earlier)) back = true;
    if (behind.size() > 1 && is_one_of(behind[1], words.earlier)) back = true;
  }
  DateShiftQuestion question{
      .from = from, .count = static_cast<long>(count->value) * (back ? -1 : 1), .unit_days = unit_days};
  // "10 tage lang, der 28. ist der erste tag, wann ist der letzte": the span holds its first day.
  const std::vector<Word> tokens = tokens_in(message);
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (!is_one_of(tokens[index].folded, words.last_day)) continue;
    const std::string& next = index + 1 < tokens.size() ? tokens[index + 1].folded : std::string();
    const bool of_a_day = next.empty() || !is_ascii_alpha(next.front()) || next.starts_with("tag");
    if (!of_a_day) continue;
    if (back || unit_days == 0 || count->value < 1) return std::nullopt;
    question.counts_first_day = true;
    question.reading.use(tokens[index].span);
  }
  constexpr int kCommonYear = 2001;
  const int year = from.year.value_or(kCommonYear);
  if (from.day > days_in_month(from.month, year)) return std::nullopt;
  const long first = day_number(from.day, from.month, year);
  if (unit_days > 0) {
    question.to = date_of_day_number(first + question.count * unit_days - (question.counts_first_day ? 1 : 0));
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
  if (!from_now) question.reading.use(from.span);
  question.reading.use(count->span);
  for (const TextSpan& span : restated) question.reading.use(with_next_word(message, span));
  return question;
}

std::optional<AgeQuestion> age_asked(std::string_view message, const std::optional<CalendarDate>& today) {
  const std::vector<CalendarDate> dates = calendar_dates_in(message, today);
  if (dates.empty() || dates.size() > 2 || !has_any(folded_words(message), calendar_words().age_questions))
    return std::nullopt;
  // "mein sohn ist heute 5 jahre alt geworden" tells an age on the turn's date; it asks none.
  if (dates.size() == 1 && today && dates.front().year &&
      day_number_of_date(dates.front()) == day_number_of_date(*today))
    return std::nullopt;
  AgeQuestion question{.born = dates.front()};
  for (const CalendarDate& date : dates) question.reading.use(date.span);
  if (dates.size() == 1 && today && question.born.year &&
      day_number_of_date(question.born) <= day_number_of_date(*today)) {
    // "geboren 2.5.1941, wie alt ist er": on the turn's date.
    question.on = *today;
  } else if (dates.size() == 1) {
    // A date after the turn's is the day to count to, and the birthday is missing.
    question.missing = kCalendarTexts.text(!question.born.year ? (today ? "age_needs_year" : "age_needs_date")
                                           : today             ? "age_needs_birth"
                                                               : "age_needs_date");
    return question;
  } else {
    question.on = in_year_of(dates.back(), today, Toward::Nearest);
  }
  if (!question.born.year || !question.on.year) {
    question.missing = kCalendarTexts.text("age_needs_year");
    return question;
  }
  if (day_number(question.on.day, question.on.month, *question.on.year) <
      day_number(question.born.day, question.born.month, *question.born.year))
    std::swap(question.born, question.on);
  question.years = *question.on.year - *question.born.year -
                   (std::pair(question.on.month, question.on.day) < std::pair(question.born.month, question.born.day));
  // "wie viele tage alt", "alter in wochen": a unit word of the calendar with no number before it.
  const std::vector<std::string> words = folded_words(message);
  for (std::size_t i = 0; i < words.size(); ++i) {
    const bool counted = i > 0 && !words[i - 1].empty() && is_ascii_digit(words[i - 1].front());
    for (const auto& [unit, days] : calendar_words().shift_units)
      if (!counted && words[i] == unit && question.unit_days < 0) question.unit_days = days;
  }
  const long days = day_number_of_date(question.on) - day_number_of_date(question.born);
  if (question.unit_days == 0)
    question.count = (*question.on.year - *question.born.year) * 12L + question.on.month - question.born.month -
                     (question.on.day < question.born.day);
  else if (question.unit_days > 0)
    question.count = days / question.unit_days;
  return question;
}

std::optional<PregnancyQuestion> pregnancy_asked(std::string_view message, const std::optional<CalendarDate>& today) {
  const CalendarWords& words = calendar_words();
  const std::vector<std::string> folded = folded_words(message);
  const bool asks_week = has_any(folded, words.pregnancy_words), asks_due = has_any(folded, words.due_words);
  const std::vector<CalendarDate> dates = calendar_dates_in(message, today);
  if (dates.size() != 1 || !has_any(folded, words.period_words) || (!asks_week && !asks_due)) return std::nullopt;
  PregnancyQuestion question{.period = in_year_of(dates.front(), today, Toward::Back)};
  if (!question.period.year || question.period.day > days_in_month(question.period.month, *question.period.year))
    return std::nullopt;
  constexpr long kDaysToTheDueDate = 280;
  const long first = day_number_of_date(question.period);
  question.due = date_of_day_number(first + kDaysToTheDueDate);
  if (asks_week && today && day_number_of_date(*today) >= first &&
      day_number_of_date(*today) - first <= kDaysToTheDueDate + 21)
    question.days_along = day_number_of_date(*today) - first;
  question.reading.use(question.period.span);
  return question;
}

}  // namespace oxel
