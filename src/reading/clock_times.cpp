#include "reading/clock_times.h"

#include <regex>

#include <fmt/format.h>

#include "reading/amounts.h"
#include "reading/durations.h"
#include "reading/german_notation.h"
#include "reading/units.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct ClockWords {
  std::string comment;
  Texts hour_words;
  Texts half_past;
  Texts quarter;
  Texts three_quarters;
  Texts past;
  Texts to;
  Texts time_words;
  Texts span_questions;
  Texts break_words;
  /// A time with a point is a decimal where one of these follows it: "12.50 euro".
  Texts not_followed_by;
  Texts minute_units;
  Texts hour_units;
  Texts when_questions;
  /// "los", "aufstehen": the time asked lies before the one given.
  Texts leaving_words;
  /// "90 minuten vor 10:15", "2 stunden früher": the time asked lies before; "nach", "später", "in" after it.
  Texts earlier_words;
  Texts later_words;
  /// "soll um 19 Uhr fertig sein": beside the time given, it is when something ends, and the start is asked.
  Texts ready_words;
  /// "8 bis 16:30": between a bare hour and a time of day, which makes the hour one too.
  Texts range_words;
  /// "einer halben stunde pause": breaks in words, in minutes.
  std::vector<std::pair<std::string, int>> spelled_breaks;
  /// "pause jeweils 30 min", "je 8 bis 16 uhr": a break or a span for every day named.
  Texts each_day;
  /// "an 4 tagen": the days that a span of a day is worked on.
  Texts day_nouns;
  /// "wecker 6:15", "ins bett um 22:45": a time that ends or begins a night or a time away.
  Texts night_ends;
  Texts night_starts;
  /// "alle 8 stunden": a span that repeats, and "die dritte": which of the times it gives is asked.
  Texts every;
  std::vector<std::pair<std::string, int>> ordinals;
  /// Each day of the week, Monday first: its stem and its short form ("mo bis fr").
  std::vector<std::pair<std::string, std::string>> weekdays;
  /// "3 std 15 nach 21:50": a word right before the time that asks for the time a span away, without a "wann".
  Texts directions_before_time;
  /// "pizza 12 min, teig vorher 1 std 15 min": words that put steps of several spans in order, which all add up.
  Texts step_order;
  Texts per_words;
  Texts mark_words;
  /// "wie viel schlaf bekomm ich da noch": what is left from the first time ("da") up to the second is the span itself.
  /// Known to the answer of a span, read by no rule here.
  Texts span_left;
};
BOOST_DESCRIBE_STRUCT(ClockWords, (),
                      (comment, hour_words, half_past, quarter, three_quarters, past, to, time_words, span_questions,
                       break_words, not_followed_by, minute_units, hour_units, when_questions, leaving_words,
                       earlier_words, later_words, ready_words, range_words, spelled_breaks, each_day, day_nouns,
                       night_ends, night_starts, every, ordinals, weekdays, directions_before_time, step_order,
                       per_words, mark_words, span_left))

const ClockWords& clock_words() {
  static const ClockWords words = read_asset<ClockWords>("reading/clock_words.json");
  return words;
}

using Token = Word;

bool is_number_token(const Token& token) { return !token.folded.empty() && is_ascii_digit(token.folded[0]); }

std::optional<int> whole_of(const Token& token) {
  if (is_number_token(token)) return parse_integer<int>(token.folded);
  const auto spelled = spelled_number(token.folded);
  if (!spelled || spelled->denominator != 1) return std::nullopt;
  return static_cast<int>(spelled->numerator);
}

std::optional<int> hour_of(const std::vector<Token>& tokens, std::size_t index, int highest) {
  if (index >= tokens.size()) return std::nullopt;
  const auto hour = whole_of(tokens[index]);
  return hour && *hour >= 0 && *hour <= highest ? hour : std::nullopt;
}

/// Whether one of `words` begins at token `index`; a word of several ("wie viel uhr") takes as many tokens.
bool is_at(const std::vector<Token>& tokens, std::size_t index, const Texts& words) {
  return std::ranges::any_of(words, [&](const std::string& word) {
    const std::vector<std::string_view> parts = split_words(word);
    if (index + parts.size() > tokens.size()) return false;
    for (std::size_t part = 0; part < parts.size(); ++part)
      if (tokens[index + part].folded != parts[part]) return false;
    return true;
  });
}

bool has_any(const std::vector<Token>& tokens, const Texts& words) {
  for (std::size_t index = 0; index < tokens.size(); ++index)
    if (is_at(tokens, index, words)) return true;
  return false;
}

/// Whether a word of the clause around `span` (between signs and "und") begins with one of `stems`.
bool clause_has(const std::vector<Token>& tokens, const TextSpan& span, const Texts& stems) {
  const auto separates = [](const Token& token) {
    return token.folded == "," || token.folded == "." || token.folded == ";" || token.folded == "?" ||
           token.folded == "!" || token.folded == "und";
  };
  std::size_t first = 0, last = tokens.size();
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (!separates(tokens[index])) continue;
    // A point between digits belongs to a time ("22.45").
    if (tokens[index].folded == "." && index > 0 && index + 1 < tokens.size() &&
        tokens[index - 1].span.end == tokens[index].span.begin &&
        tokens[index + 1].span.begin == tokens[index].span.end && is_number_token(tokens[index + 1]))
      continue;
    if (tokens[index].span.end <= span.begin)
      first = index + 1;
    else if (tokens[index].span.begin >= span.end && last == tokens.size())
      last = index;
  }
  for (std::size_t index = first; index < last; ++index)
    if (begins_with_any(tokens[index].folded, stems)) return true;
  return false;
}

/// A time at `index`, and the tokens it takes.
std::optional<std::pair<ClockTime, std::size_t>> clock_time_at(const std::vector<Token>& tokens, std::size_t index,
                                                               bool speaks_of_time) {
  const ClockWords& words = clock_words();
  const Token& token = tokens[index];
  const auto span_to = [&](std::size_t last) { return TextSpan{token.span.begin, tokens[last].span.end}; };
  // "7:45", "13.52", "14 uhr 30", "8 uhr".
  if (const auto hour = hour_of(tokens, index, 24); hour && is_number_token(token)) {
    const bool separated = index + 2 < tokens.size() &&
                           (tokens[index + 1].folded == ":" || (tokens[index + 1].folded == "." && speaks_of_time)) &&
                           tokens[index + 2].folded.size() == 2 && is_number_token(tokens[index + 2]) &&
                           tokens[index + 1].span.begin == token.span.end &&
                           tokens[index + 2].span.begin == tokens[index + 1].span.end;
    const bool ends_there = index + 3 >= tokens.size() || !is_number_token(tokens[index + 3]) ||
                            tokens[index + 3].span.begin != tokens[index + 2].span.end;
    const bool is_decimal = separated && tokens[index + 1].folded == "." && index + 3 < tokens.size() &&
                            is_one_of(tokens[index + 3].folded, words.not_followed_by);
    if (separated && ends_there && !is_decimal) {
      const int minute = parse_integer<int>(tokens[index + 2].folded).value_or(60);
      if (minute < 60) return std::pair{ClockTime{span_to(index + 2), *hour * 60 + minute}, 3};
    }
    if (index + 1 < tokens.size() && is_one_of(tokens[index + 1].folded, words.hour_words)) {
      if (const auto minute = hour_of(tokens, index + 2, 59); minute && is_number_token(tokens[index + 2]))
        return std::pair{ClockTime{span_to(index + 2), *hour * 60 + *minute}, 3};
      return std::pair{ClockTime{span_to(index + 1), *hour * 60}, 2};
    }
    return std::nullopt;
  }
  // "halb fuenf", "viertel nach acht", "viertel vor neun", "dreiviertel neun".
  const auto spoken = [&](std::size_t hour_index, int offset) -> std::optional<std::pair<ClockTime, std::size_t>> {
    const auto hour = hour_of(tokens, hour_index, 12);
    if (!hour || *hour == 0) return std::nullopt;
    return std::pair{ClockTime{span_to(hour_index), ((*hour * 60 + offset) % 720 + 720) % 720, true},
                     hour_index - index + 1};
  };
  if (is_one_of(token.folded, words.half_past)) return spoken(index + 1, -30);
  if (is_one_of(token.folded, words.three_quarters)) return spoken(index + 1, -15);
  if (is_one_of(token.folded, words.quarter) && index + 1 < tokens.size()) {
    if (is_one_of(tokens[index + 1].folded, words.past)) return spoken(index + 2, 15);
    if (is_one_of(tokens[index + 1].folded, words.to)) return spoken(index + 2, -15);
  }
  return std::nullopt;
}

/// "8" of "8 bis 16:30" and "vier" of "halb acht bis vier": a bare hour beside a time of day across "bis".
std::optional<ClockTime> bare_hour_at(const std::vector<Token>& tokens, std::size_t index) {
  // "16:30", "16,5": the hour of a time or a decimal; "8-16, di" ends a clause.
  if (index + 1 < tokens.size() && tokens[index + 1].span.begin == tokens[index].span.end &&
      is_one_of(tokens[index + 1].folded, {":", ".", ","}) &&
      !(tokens[index + 1].folded == "," &&
        (index + 2 == tokens.size() || tokens[index + 2].span.begin > tokens[index + 1].span.end)))
    return std::nullopt;
  // "16:30 - 2 stunden" takes a span away.
  const ClockWords& words = clock_words();
  if (index + 1 < tokens.size() &&
      (is_one_of(tokens[index + 1].folded, words.minute_units) ||
       is_one_of(tokens[index + 1].folded, words.hour_units) || is_one_of(tokens[index + 1].folded, words.day_nouns)))
    return std::nullopt;
  const auto hour = hour_of(tokens, index, 24);
  if (!hour || (!is_number_token(tokens[index]) && *hour > 12)) return std::nullopt;
  return ClockTime{tokens[index].span, *hour * 60, *hour <= 12};
}

/// "montag", "mo", "dienstags": the weekday a word names, 0 for Monday.
std::optional<int> weekday_of(const Token& token) {
  const ClockWords& words = clock_words();
  for (std::size_t day = 0; day < words.weekdays.size(); ++day)
    if (token.folded == words.weekdays[day].second || token.folded.starts_with(words.weekdays[day].first))
      return static_cast<int>(day);
  return std::nullopt;
}

std::vector<ClockTime> clock_times_of(const std::vector<Token>& tokens) {
  const ClockWords& words = clock_words();
  const bool speaks_of_time = has_any(tokens, words.time_words);
  std::vector<ClockTime> times;
  // Where each time found ends, by token.
  std::vector<std::size_t> ends;
  for (std::size_t index = 0; index < tokens.size();) {
    if (const auto found = clock_time_at(tokens, index, speaks_of_time)) {
      times.push_back(found->first);
      ends.push_back(index + found->second);
      index += found->second;
    } else {
      ++index;
    }
  }
  const auto starts_time = [&](std::size_t index) {
    return std::ranges::any_of(times,
                               [&](const ClockTime& time) { return time.span.begin == tokens[index].span.begin; });
  };
  const std::vector<ClockTime> sure = times;
  // "von 8 bis 12 und von 13 bis 17 uhr": where the message speaks of hours of the clock, two bare hours across "bis"
  // are a span too.
  const bool of_the_clock = !sure.empty() || has_any(tokens, words.hour_words);
  for (std::size_t index = 0; index + 2 < tokens.size(); ++index) {
    // "zwischen 10 und 14 uhr".
    const bool between = index > 0 && tokens[index - 1].folded == "zwischen" && tokens[index + 1].folded == "und";
    if (!is_one_of(tokens[index + 1].folded, words.range_words) && !between) continue;
    // "mo 8-16, di 8-17": a weekday before two bare hours makes them hours of its day.
    const bool of_a_weekday = index > 0 && weekday_of(tokens[index - 1]).has_value();
    if ((of_the_clock || of_a_weekday) && !starts_time(index) && !starts_time(index + 2) &&
        std::ranges::find(ends, index + 1) == ends.end())
      if (const auto first = bare_hour_at(tokens, index), second = bare_hour_at(tokens, index + 2); first && second) {
        times.push_back(*first);
        times.push_back(*second);
        continue;
      }
    // "8 bis 16:30": the hour before; "7:30 bis 16": the hour behind.
    if (starts_time(index + 2) && !starts_time(index))
      if (const auto hour = bare_hour_at(tokens, index);
          hour && std::ranges::none_of(ends, [&](std::size_t end) { return end == index + 1; }))
        times.push_back(*hour);
    if (std::ranges::find(ends, index + 1) != ends.end() && !starts_time(index + 2))
      if (const auto hour = bare_hour_at(tokens, index + 2)) times.push_back(*hour);
  }
  if (times.size() != sure.size()) std::ranges::sort(times, {}, [](const ClockTime& time) { return time.span.begin; });
  return times;
}

/// "minus 30 min pause", "45 minuten pause": the break, with where it stands.
std::optional<std::pair<int, TextSpan>> break_of(const std::vector<Token>& tokens, std::size_t from = 0) {
  const ClockWords& words = clock_words();
  for (std::size_t index = from; index + 1 < tokens.size(); ++index) {
    const auto amount = is_number_token(tokens[index]) ? parse_integer<int>(tokens[index].folded) : std::nullopt;
    const std::string& unit = tokens[index + 1].folded;
    const bool in_minutes = is_one_of(unit, words.minute_units), in_hours = is_one_of(unit, words.hour_units);
    if (!amount || (!in_minutes && !in_hours)) continue;
    // "Mittagspause" is a break too.
    const auto is_break = [&](const std::string& word) {
      return is_one_of(word, words.break_words) || word.ends_with("pause");
    };
    // "pause jeweils 30 min".
    const bool named_before =
        (index > 0 && is_break(tokens[index - 1].folded)) ||
        (index > 1 && is_one_of(tokens[index - 1].folded, words.each_day) && is_break(tokens[index - 2].folded));
    const bool named_behind = index + 2 < tokens.size() && is_break(tokens[index + 2].folded);
    if (named_before || named_behind)
      return std::pair{*amount * (in_hours ? 60 : 1), TextSpan{tokens[index].span.begin, tokens[index + 1].span.end}};
  }
  // "mit einer halben stunde pause", "viertelstunde pause".
  for (std::size_t index = from; index < tokens.size(); ++index)
    for (const auto& [phrase, minutes] : words.spelled_breaks) {
      const std::vector<std::string_view> parts = split_words(phrase, is_whitespace);
      if (index + parts.size() > tokens.size()) continue;
      bool fits = true;
      for (std::size_t part = 0; part < parts.size(); ++part) fits = fits && tokens[index + part].folded == parts[part];
      const std::size_t behind = index + parts.size();
      const bool named = (behind < tokens.size() && tokens[behind].folded.ends_with("pause")) ||
                         (index > 0 && tokens[index - 1].folded.ends_with("pause"));
      if (fits && named) return std::pair{minutes, TextSpan{tokens[index].span.begin, tokens[behind - 1].span.end}};
    }
  return std::nullopt;
}

/// "mo bis fr", "montag bis freitag", "an 4 tagen": how many days a span of a day is worked, with the words that say
/// so; one day where none are named.
std::pair<int, std::vector<TextSpan>> days_named(const std::vector<Token>& tokens) {
  const ClockWords& words = clock_words();
  for (std::size_t index = 0; index + 2 < tokens.size(); ++index) {
    if (!is_one_of(tokens[index + 1].folded, words.range_words)) continue;
    const auto first = weekday_of(tokens[index]), last = weekday_of(tokens[index + 2]);
    if (first && last && *first != *last)
      return {(*last - *first + 7) % 7 + 1, {TextSpan{tokens[index].span.begin, tokens[index + 2].span.end}}};
  }
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
    if (const auto count = is_number_token(tokens[index]) ? parse_integer<int>(tokens[index].folded) : std::nullopt;
        count && *count >= 1 && *count <= 7 && is_one_of(tokens[index + 1].folded, words.day_nouns))
      return {*count, {TextSpan{tokens[index].span.begin, tokens[index + 1].span.end}}};
  return {1, {}};
}

}  // namespace

std::vector<ClockTime> clock_times_in(std::string_view message) { return clock_times_of(tokens_in(message)); }

bool hours_asked(std::string_view message) {
  const std::vector<Token> tokens = tokens_in(message);
  for (std::size_t index = 0; index < tokens.size(); ++index)
    if (is_one_of(tokens[index].folded, clock_words().hour_units) &&
        (index == 0 || !is_number_token(tokens[index - 1])))
      return true;
  return false;
}

std::optional<TimeSpanQuestion> time_span_asked(std::string_view message) {
  constexpr int kDay = 24 * 60, kHalfDay = 12 * 60;
  const std::vector<Token> tokens = tokens_in(message);
  const std::vector<ClockTime> times = clock_times_of(tokens);
  // "von 9:15 bis 12:40 und von 13:30 bis 17:05": two spans of a day, added.
  // "mo 8:00-16:45, di 7:30-15:15, mi 9:00-17:30": a time sheet of spans, one a day or one after the other.
  constexpr std::size_t kMostSpans = 14;
  // "schlaf um 23:40 ein und wach um 7:05 auf": a night told from its start to its end asks how long it was.
  const ClockWords& night = clock_words();
  const bool tells_night =
      times.size() == 2 &&
      ((clause_has(tokens, times[0].span, night.night_starts) && clause_has(tokens, times[1].span, night.night_ends)) ||
       (clause_has(tokens, times[0].span, night.night_ends) && clause_has(tokens, times[1].span, night.night_starts)));
  if (times.size() < 2 || times.size() % 2 != 0 || times.size() > 2 * kMostSpans ||
      !(tells_night || has_any(tokens, clock_words().span_questions)))
    return std::nullopt;
  TimeSpanQuestion question;
  for (std::size_t pair = 0; pair < times.size(); pair += 2) {
    ClockTime first = times[pair], second = times[pair + 1];
    // "wecker 6:15, ich geh um 22:45 ins bett": the morning named first ends the night.
    if (times.size() == 2) {
      const ClockWords& words = clock_words();
      const bool first_ends = clause_has(tokens, first.span, words.night_ends),
                 first_starts = clause_has(tokens, first.span, words.night_starts),
                 second_ends = clause_has(tokens, second.span, words.night_ends),
                 second_starts = clause_has(tokens, second.span, words.night_starts);
      if ((first_ends && !first_starts && !second_ends) || (second_starts && !second_ends && !first_starts))
        std::swap(first, second);
    }
    int from = first.minutes, to = second.minutes;
    // "viertel nach acht bis 22:03" starts in the evening, "8 uhr bis halb fuenf" ends in the afternoon.
    if (first.either_half_of_day && from + kHalfDay <= to) from += kHalfDay;
    if (to < from && second.either_half_of_day && to + kHalfDay > from) to += kHalfDay;
    if (to < from) to += kDay;
    question.minutes += to - from;
    first.minutes = from % kDay;
    second.minutes = to % kDay;
    question.reading.use(first.span);
    question.reading.use(second.span);
    if (pair == 0) {
      question.from = first;
      question.to = second;
    } else if (pair == 2) {
      question.later_from = first;
      question.later_to = second;
    }
    question.spans.emplace_back(first, second);
  }
  const int spans = static_cast<int>(question.spans.size());
  // A span begins after the one before ends, unless each is of a day of its own: "montag 7:45 bis 16:15,
  // dienstag 8 bis 17 uhr".
  const bool of_own_days = spans > 1 && std::ranges::count_if(tokens, [](const Token& token) {
                                          return weekday_of(token).has_value();
                                        }) == spans;
  for (int span = 1; span < spans && !of_own_days; ++span)
    if (question.spans[span].first.minutes < question.spans[span - 1].second.minutes) return std::nullopt;
  if (spans > 2) {
    question.later_from.reset();
    question.later_to.reset();
  }
  // "mit 30 min pause" once, "pause jeweils 30 min" on each day, or a break told for each day apart.
  std::vector<std::pair<int, TextSpan>> pauses;
  for (std::size_t from = 0; const auto pause = break_of(tokens, from);) {
    pauses.push_back(*pause);
    from = static_cast<std::size_t>(
        std::ranges::find_if(tokens, [&](const Token& token) { return token.span.begin >= pause->second.end; }) -
        tokens.begin());
  }
  if (pauses.size() == 1 && pauses.front().first * spans < question.minutes) {
    question.break_minutes = pauses.front().first;
    question.breaks = of_own_days && has_any(tokens, clock_words().each_day) ? spans : 1;
    question.minutes -= question.break_minutes * question.breaks;
    question.reading.use(pauses.front().second);
  } else if (pauses.size() > 1) {
    if (static_cast<int>(pauses.size()) > spans) return std::nullopt;
    for (const auto& [minutes, span] : pauses) {
      question.break_minutes += minutes;
      question.reading.use(span);
    }
    question.breaks = 1;
    question.several_breaks = true;
    question.minutes -= question.break_minutes;
    if (question.minutes <= 0) return std::nullopt;
  }
  // "mo bis fr je 8 bis 16:30": the span of a day, on every day named.
  if (const auto [days, named] = days_named(tokens); !question.later_from && days > 1) {
    question.days = days;
    question.minutes *= days;
    for (const TextSpan& span : named) question.reading.use(span);
  }
  question.in_hours = hours_asked(message);
  return question;
}

std::optional<ClockShiftQuestion> clock_shift_asked(std::string_view message) {
  constexpr int kDay = 24 * 60;
  const ClockWords& words = clock_words();
  const std::vector<Token> tokens = tokens_in(message);
  const std::vector<ClockTime> times = clock_times_of(tokens);
  if (times.size() != 1) return std::nullopt;
  // "3 std 15 nach 21:50", "45 min vor 8 uhr": the word of the direction before the time asks it as well as "wann".
  const auto time_at =
      std::ranges::find_if(tokens, [&](const Token& token) { return token.span.begin >= times.front().span.begin; });
  const bool direction_before_time =
      time_at != tokens.begin() && is_one_of(std::prev(time_at)->folded, words.directions_before_time);
  if (!has_any(tokens, words.when_questions) && !direction_before_time) return std::nullopt;
  // "8 stunden plus 45 min pause": the spans together.
  std::vector<Amount> spans;
  std::optional<Fraction> seconds = Fraction();
  const std::vector<Amount> amounts = amounts_in(amount_words_of(with_decimal_points(message)));
  for (const Amount& amount : amounts)
    if (amount.unit->quantity == "Zeit") {
      spans.push_back(amount);
      const auto si = amount.in_si();
      seconds = seconds && si ? *seconds + *si : std::nullopt;
    }
  // "abfahrt 8:30, 210 km, schnitt 90 km/h, wann bin ich da": the span is the way at that speed.
  if (spans.empty() && amounts.size() == 2) {
    const auto of = [&](std::string_view quantity) {
      return std::ranges::find(amounts, quantity, [](const Amount& amount) { return amount.unit->quantity; });
    };
    const auto way = of("Länge"), speed = of("Geschwindigkeit");
    if (way != amounts.end() && speed != amounts.end()) {
      const auto metres = way->in_si(), metres_a_second = speed->in_si();
      seconds = metres && metres_a_second ? *metres / *metres_a_second : std::nullopt;
      spans = amounts;
    }
  }
  // "die pute hat 5,4 kg und braucht 40 min pro kilo": a time for each unit of an amount, for all of it.
  if (spans.size() == 1 && amounts.size() == 2) {
    const AmountWords amount_words = amount_words_of(with_decimal_points(message));
    const std::size_t per = spans.front().end;
    const UnitAt each = per + 1 < amount_words.size() && is_one_of(amount_words[per], words.per_words)
                            ? unit_at(amount_words, per + 1)
                            : UnitAt{};
    const auto whole =
        std::ranges::find_if(amounts, [&](const Amount& amount) { return amount.unit != spans.front().unit; });
    if (each.unit && whole != amounts.end() && whole->unit->quantity == each.unit->quantity) {
      const auto of_whole = whole->in_si();
      const auto count = of_whole ? *of_whole / unit_scale(*each.unit) : std::nullopt;
      seconds = seconds && count ? *seconds * *count : std::nullopt;
      spans.push_back(*whole);
    }
  }
  if (spans.empty() || spans.size() > 3) return std::nullopt;
  // "fahrt 2 std 35": the minutes bare behind the hours.
  const std::vector<TextSpan> bare_minutes = bare_minutes_in(message);
  for (const TextSpan& bare : bare_minutes)
    if (const auto count = parse_integer<int>(bare.in(message)); count && seconds)
      seconds = *seconds + *Fraction::of(*count * 60, 1);
  const auto minutes = seconds ? *seconds / *Fraction::of(60, 1) : std::nullopt;
  // A way at a speed takes what it takes: to the nearest minute.
  const bool by_speed = spans.size() == 2 && spans[0].unit->quantity != spans[1].unit->quantity;
  const auto whole = minutes && by_speed ? rounded_to(*minutes, 0) : minutes;
  if (!whole || !whole->is_whole() || whole->to_double() <= 0 || whole->to_double() >= kDay) return std::nullopt;
  ClockShiftQuestion question{
      .from = times[0], .minutes = static_cast<int>(whole->to_double()), .is_rounded = *whole != *minutes};
  const auto begins_any = [](const Token& token, const Texts& stems) {
    return std::ranges::any_of(stems, [&](const std::string& stem) { return token.folded.starts_with(stem); });
  };
  // Else the word for the direction nearest to the span: "90 minuten vor 10:15", "in 2 stunden"; "viertel vor neun"
  // names a time, not a direction.
  const TextSpan time_span = times[0].span;
  const auto outside_time = [&](const Token& token) {
    return token.span.end <= time_span.begin || token.span.begin >= time_span.end;
  };
  const auto span_number =
      std::ranges::find_if(tokens, [&](const Token& token) { return outside_time(token) && is_number_token(token); });
  const std::size_t span_at = static_cast<std::size_t>(span_number - tokens.begin());
  std::optional<std::pair<std::size_t, bool>> nearest;  // Distance in words to the span, and whether it points back.
  // "teig vorher 1 std 15 min, pizza 12 min": of several spans, a word of their order says no direction.
  const bool steps_in_order = !by_speed && spans.size() >= 2;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const Token& token = tokens[index];
    const bool earlier = is_one_of(token.folded, words.earlier_words);
    if (!outside_time(token) || (!earlier && !is_one_of(token.folded, words.later_words)) ||
        (steps_in_order && is_one_of(token.folded, words.step_order)))
      continue;
    const std::size_t distance = index > span_at ? index - span_at : span_at - index;
    if (!nearest || distance < nearest->first) nearest = {distance, earlier};
  }
  // "wann muss ich los" asks when to leave; "um 14:40 fahre ich los, wann bin ich da" gives the time of leaving.
  std::size_t asked_at = 0;
  for (std::size_t index = 0; index < tokens.size(); ++index)
    if (is_at(tokens, index, words.when_questions)) asked_at = index;
  // "wann bin ich da, wenn ich um 8:30 losfahre": a leaving word right behind the time says when one leaves.
  const auto gap_to_time = [&](const Token& token) {
    return token.span.begin >= time_span.end ? token.span.begin - time_span.end : time_span.begin - token.span.end;
  };
  constexpr std::size_t kNearTheTime = 24;
  const bool leaves_when_asked =
      std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(asked_at), tokens.end(), [&](const Token& token) {
        return begins_any(token, words.leaving_words) &&
               !(outside_time(token) && token.span.begin >= time_span.end && gap_to_time(token) < kNearTheTime);
      });
  // "soll um 19 uhr fertig sein, braucht 2,5 stunden, wann muss er rein": the time given is when it must be done.
  bool ready_given = false;
  for (std::size_t index = 0; index < asked_at; ++index)
    if (begins_any(tokens[index], words.ready_words) && outside_time(tokens[index])) {
      // A few words from the time: "um 19 uhr fertig", "fertig sein muss es um 19 uhr".
      ready_given |= gap_to_time(tokens[index]) < kNearTheTime;
    }
  const bool back = leaves_when_asked || (nearest && nearest->second) || (ready_given && !nearest);
  // "alle 8 stunden, erste um 7 uhr, wann die dritte": the third lies two spans after the first.
  const auto repeats_at = std::ranges::find_if(
      tokens, [&](const Token& token) { return outside_time(token) && is_one_of(token.folded, words.every); });
  if (repeats_at != tokens.end() && !back && spans.size() == 1 && !by_speed) {
    question.reading.use(repeats_at->span);
    for (std::size_t index = asked_at; index < tokens.size(); ++index) {
      const auto ordinal =
          std::ranges::find(words.ordinals, tokens[index].folded, [](const auto& entry) { return entry.first; });
      if (ordinal == words.ordinals.end()) continue;
      const long whole = static_cast<long>(question.minutes) * (ordinal->second - 1);
      // A count that runs past the next day says no time of day alone.
      if (ordinal->second < 2 || whole >= kDay) return std::nullopt;
      question.minutes = static_cast<int>(whole);
      question.reading.use(tokens[index].span);
      break;
    }
  }
  if (back) question.minutes = -question.minutes;
  // "pizza 12 min, teig vorher 1 std 15 min gehen lassen, jetzt 17:40": one step before the other, all of them added.
  if (steps_in_order)
    for (const Token& token : tokens)
      if (outside_time(token) && is_one_of(token.folded, words.step_order)) question.reading.use(token.span);
  question.to = ClockTime{{}, ((question.from.minutes + question.minutes) % kDay + kDay) % kDay};
  question.reading.use(question.from.span);
  // "2 Std 40 min" is typed as two numbers.
  std::vector<double> typed;
  for (const Amount& span : spans) {
    if (span.typed.empty()) typed.push_back(span.value.to_double());
    for (const std::string_view part : split_words(span.typed))
      if (const auto value = parse_real(part)) typed.push_back(*value);
  }
  use_numbers_of_value(question.reading, message, typed);
  for (const TextSpan& bare : bare_minutes) question.reading.use(bare);
  return question;
}

std::optional<DurationSumQuestion> duration_sum_asked(std::string_view message) {
  const AmountWords words = amount_words_of(with_decimal_points(message));
  const std::vector<Amount> amounts = amounts_in(words);
  if (amounts.size() < 2 || !clock_times_in(message).empty() ||
      !has_stem(words, {"lang", "insgesamt", "zusammen", "gesamt", "dauer", "summe"}) ||
      has_stem(words, {"minus", "weniger", "abzueg", "abzug", "ohne", "pause", "mal", "pro", "je"}))
    return std::nullopt;
  DurationSumQuestion question;
  Fraction seconds;
  std::vector<double> values;
  for (const Amount& amount : amounts) {
    const auto si = amount.in_si();
    if (amount.unit->quantity != "Zeit" || !si) return std::nullopt;
    seconds = (seconds + *si).value();
    question.parts.push_back(amount.typed.empty() ? german_amount(amount.value) + " " + amount.unit->symbol
                                                  : amount.typed);
    for (const std::string_view part : split_words(question.parts.back()))
      if (const auto value = parse_real(replace_all(std::string(part), ",", "."))) values.push_back(*value);
  }
  const auto minutes = seconds / *Fraction::of(60, 1);
  if (!minutes || !minutes->is_whole()) return std::nullopt;
  question.minutes = static_cast<long>(minutes->numerator());
  use_numbers_of_value(question.reading, message, values);
  if (!unread_parts(message, question.reading).empty()) return std::nullopt;
  question.in_hours = hours_asked(message);
  return question;
}

std::optional<PriceQuestion> speed_between_times(std::string_view message) {
  constexpr int kDay = 24 * 60;
  const std::vector<Token> tokens = tokens_in(message);
  const std::vector<ClockTime> times = clock_times_of(tokens);
  const AmountWords words = amount_words_of(with_decimal_points(message));
  if (times.size() != 2 || !has_stem(words, chat_unit_table().speed_questions)) return std::nullopt;
  const std::vector<Amount> amounts = amounts_in(words);
  std::optional<Fraction> metres;
  if (amounts.size() == 1 && amounts.front().unit->quantity == "Länge") metres = amounts.front().in_si();
  // "bei km 120 um 10:05 los, um 12:20 bei km 338": the way between two marks of a road or a meter, in kilometres.
  std::vector<double> marks;
  for (const NumberPart& number : numbers_in(message)) {
    if (number.span.overlaps(times[0].span) || number.span.overlaps(times[1].span)) continue;
    const auto before = std::ranges::find_if(std::views::reverse(tokens),
                                             [&](const Token& token) { return token.span.end <= number.span.begin; });
    if (before == std::views::reverse(tokens).end() || !is_one_of(before->folded, clock_words().mark_words)) {
      marks.clear();
      break;
    }
    marks.push_back(number.value);
  }
  if (!metres && marks.size() == 2 && marks[0] != marks[1])
    metres = *Fraction::of(static_cast<long>(std::abs(marks[1] - marks[0]) * 1000), 1);
  if (!metres) return std::nullopt;
  // The second time is the arrival, the night over where it is earlier.
  int from = times[0].minutes, to = times[1].minutes;
  if (times[0].either_half_of_day && from + kDay / 2 <= to) from += kDay / 2;
  if (to < from && times[1].either_half_of_day && to + kDay / 2 > from) to += kDay / 2;
  if (to <= from) to += kDay;
  if (!metres || to - from >= kDay) return std::nullopt;
  PriceQuestion question;
  question.is_money = false;
  question.unit = "km/h";
  const auto km = *metres / *Fraction::of(1000, 1);
  if (!km) return std::nullopt;
  question.sum = fmt::format("{} / ({} / 60)", sum_text(*km), to - from);
  question.shown = fmt::format("{} km / {} h {} min", sum_text(*km), (to - from) / 60, (to - from) % 60);
  question.reading.use(times[0].span);
  question.reading.use(times[1].span);
  const std::vector<NumberPart> numbers = numbers_in(message);
  for (const NumberPart& number : numbers)
    if (!number.span.overlaps(times[0].span) && !number.span.overlaps(times[1].span))
      use_with_unit(question.reading, message, number.span);
  return question;
}

}  // namespace oxel
