#include "reading/durations.h"
#include <cmath>

#include <algorithm>
#include <span>

#include "reading/number_words.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct DurationWords {
  std::string comment;
  Texts hour_units;
  Texts minute_units;
  Texts second_units;
  Texts plus_words;
  Texts minus_words;
  Texts sum_questions;
  Texts short_pieces;
  Texts clock_words;
  /// Stems of words that tell what happened at a time of day: "eingeschlafen 0:30, aufgewacht 8:10".
  Texts clock_stems;
  Texts period_nouns;
  Texts label_words;
  Texts break_words;
  Texts each_words;
  Texts per_piece_words;
  Texts every_words;
  Texts how_often_words;
};
BOOST_DESCRIBE_STRUCT(DurationWords, (),
                      (comment, hour_units, minute_units, second_units, plus_words, minus_words, sum_questions,
                       short_pieces, clock_words, clock_stems, period_nouns, label_words, break_words, each_words,
                       per_piece_words, every_words, how_often_words))

const DurationWords& duration_words() {
  static const DurationWords words = read_asset<DurationWords>("reading/duration_words.json");
  return words;
}

bool is_digits(const Word& token) { return !token.folded.empty() && is_ascii_digit(token.folded.front()); }

bool adjacent(const Word& left, const Word& right) { return left.span.end == right.span.begin; }

/// Seconds of one unit: 3600 for an hour unit, 60 for a minute, 1 for a second, 0 for none.
long unit_seconds(const Word& token) {
  const DurationWords& words = duration_words();
  if (is_one_of(token.folded, words.hour_units)) return 3600;
  if (is_one_of(token.folded, words.minute_units)) return 60;
  if (is_one_of(token.folded, words.second_units)) return 1;
  return 0;
}

/// A number at `index`, "2" or "1,5", and the tokens it takes.
std::optional<std::pair<Fraction, std::size_t>> number_at(const std::vector<Word>& tokens, std::size_t index) {
  if (index >= tokens.size()) return std::nullopt;
  // "zwei stunden": a number in words, but not the article of "eine Stunde" alone.
  if (!is_digits(tokens[index])) {
    const auto spelled = spelled_number(tokens[index].folded);
    if (!spelled || spelled->is_share || tokens[index].folded.starts_with("ein")) return std::nullopt;
    const auto value = Fraction::of(spelled->numerator, spelled->denominator);
    return value ? std::optional(std::pair{*value, std::size_t{1}}) : std::nullopt;
  }
  if (index + 2 < tokens.size() && (tokens[index + 1].folded == "," || tokens[index + 1].folded == ".") &&
      adjacent(tokens[index], tokens[index + 1]) && adjacent(tokens[index + 1], tokens[index + 2]) &&
      is_digits(tokens[index + 2]))
    if (const auto value = Fraction::from_decimal(tokens[index].folded + "." + tokens[index + 2].folded))
      return std::pair{*value, std::size_t{3}};
  if (const auto value = Fraction::from_decimal(tokens[index].folded)) return std::pair{*value, std::size_t{1}};
  return std::nullopt;
}

/// Whole seconds of `count` units, where they are whole.
std::optional<long> seconds_of(const Fraction& count, long unit) {
  const auto seconds = count * *Fraction::of(unit, 1);
  if (!seconds || !seconds->is_whole() || seconds->to_double() > 1e9) return std::nullopt;
  return static_cast<long>(seconds->to_double());
}

/// A span at `index` and the tokens it takes; the parts of one typed with colons are left for the caller to weigh.
struct TermAt {
  DurationTerm term;
  std::size_t length = 0;
  std::vector<int> colon_parts;
  /// The colons are named as hours or minutes by the unit behind them: "2:45 h", "3:45 min".
  long colon_unit = 0;
  /// "3 mal 25 minuten plus 10 minuten": how many times this one span counts among others.
  long times = 1;
};

std::optional<TermAt> term_at(const std::vector<Word>& tokens, std::size_t index) {
  if (index >= tokens.size()) return std::nullopt;
  TermAt found;
  if (!is_digits(tokens[index])) {
    // "zwei stunden": spelled, a span only with its unit right behind it.
    if (!number_at(tokens, index) || index + 1 >= tokens.size() || unit_seconds(tokens[index + 1]) == 0)
      return std::nullopt;
  }
  std::size_t at = index;
  if (is_digits(tokens[index])) {
    // "2:45", "1:02:30".
    found.colon_parts.push_back(parse_integer<int>(tokens[at].folded).value_or(-1));
    while (at + 2 < tokens.size() && tokens[at + 1].folded == ":" && adjacent(tokens[at], tokens[at + 1]) &&
           adjacent(tokens[at + 1], tokens[at + 2]) && is_digits(tokens[at + 2]) && tokens[at + 2].folded.size() == 2) {
      found.colon_parts.push_back(parse_integer<int>(tokens[at + 2].folded).value_or(99));
      at += 2;
    }
    if (found.colon_parts.size() > 1) {
      if (found.colon_parts.size() > 3 ||
          std::ranges::any_of(std::span(found.colon_parts).subspan(1), [](int part) { return part >= 60; }))
        return std::nullopt;
      found.term.colons = true;
      if (at + 1 < tokens.size()) found.colon_unit = unit_seconds(tokens[at + 1]);
      if (found.colon_unit == 1) return std::nullopt;
      found.length = at + 1 - index + (found.colon_unit ? 1 : 0);
      found.term.span = {tokens[index].span.begin, tokens[index + found.length - 1].span.end};
      return found;
    }
  }
  found.colon_parts.clear();
  // "1 h 20", "3 stunden 45 min", "1,5 std", "3 min 20 s".
  long seconds = 0, last_unit = 0;
  at = index;
  while (true) {
    const auto number = number_at(tokens, at);
    if (!number) break;
    const std::size_t unit_at = at + number->second;
    long unit = unit_at < tokens.size() ? unit_seconds(tokens[unit_at]) : 0;
    std::size_t end = unit_at + 1;
    if (unit == 0) {
      // A bare whole number right behind an hour or a minute names the next smaller unit: "2 std 35".
      const bool followed = unit_at < tokens.size() && (tokens[unit_at].folded == ":" || is_digits(tokens[unit_at]));
      // "in 90 minuten 15 seiten, wie lange pro seite": a count of pieces named again is no span.
      const bool counts_pieces =
          unit_at < tokens.size() && tokens[unit_at].folded.size() > 3 &&
          std::any_of(tokens.begin() + static_cast<long>(unit_at) + 1, tokens.end(),
                      [&](const Word& token) { return token.folded.starts_with(tokens[unit_at].folded.substr(0, 4)); });
      if (last_unit <= 1 || followed || counts_pieces || !number->first.is_whole() || number->first.to_double() >= 60)
        break;
      unit = last_unit / 60;
      end = unit_at;
    }
    if (last_unit != 0 && unit >= last_unit) break;
    const auto part = seconds_of(number->first, unit);
    if (!part) return std::nullopt;
    seconds += *part;
    last_unit = unit;
    at = end;
  }
  if (last_unit == 0) return std::nullopt;
  found.term.seconds = seconds;
  found.length = at - index;
  found.term.span = {tokens[index].span.begin, tokens[at - 1].span.end};
  return found;
}

std::string single_blanks(std::string_view text) { return join(split_words(text), " "); }

}  // namespace

std::vector<TextSpan> bare_minutes_in(std::string_view message) {
  const std::vector<Word> tokens = tokens_in(message);
  std::vector<TextSpan> spans;
  for (std::size_t index = 0; index + 2 < tokens.size(); ++index)
    if (is_digits(tokens[index]) && unit_seconds(tokens[index + 1]) == 3600)
      if (const auto term = term_at(tokens, index); term && term->length == 3) spans.push_back(tokens[index + 2].span);
  return spans;
}

std::optional<DurationArithmetic> duration_arithmetic_asked(std::string_view message) {
  const DurationWords& words = duration_words();
  const std::vector<Word> tokens = tokens_in(message);
  const auto has = [&](const Texts& list) {
    return std::ranges::any_of(tokens, [&](const Word& token) { return is_one_of(token.folded, list); });
  };
  std::vector<TermAt> found;
  bool subtract_next = false, plus_sign = false, times_sign = false;
  for (std::size_t index = 0; index < tokens.size();) {
    const std::string& word = tokens[index].folded;
    if (is_one_of(word, words.minus_words)) subtract_next = true;
    plus_sign |= word == "+" || word == "plus";
    if (auto term = term_at(tokens, index)) {
      term->term.subtracted = subtract_next && !found.empty();
      subtract_next = false;
      term->term.typed = single_blanks(term->term.span.in(message));
      index += term->length;
      found.push_back(std::move(*term));
    } else {
      ++index;
    }
  }
  // "6 stunden, pause 30 min": a break is taken from a working time, which the reader of working hours knows.
  const bool names_a_break = std::ranges::any_of(tokens, [&](const Word& token) {
    return std::ranges::any_of(words.break_words, [&](const std::string& stem) { return token.folded.contains(stem); });
  });
  if (found.empty() || names_a_break) return std::nullopt;
  // "alle 12 minuten": a span after one of every_words is the time between two runs, never one to add; how often it
  // fits into the one other span is asked.
  const auto every = std::ranges::find_if(found, [&](const TermAt& term) {
    const auto before =
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.end > term.term.span.begin; });
    return before != tokens.begin() && is_one_of(std::prev(before)->folded, words.every_words);
  });
  if (every != found.end()) {
    if (found.size() != 2 || numbers_in(message).size() != 2 || !has(words.how_often_words)) return std::nullopt;
    const TermAt& whole = found[every == found.begin() ? 1 : 0];
    if (every->term.seconds <= 0 || whole.term.seconds % every->term.seconds != 0) return std::nullopt;
    DurationArithmetic question{.every_seconds = every->term.seconds, .seconds = whole.term.seconds};
    question.terms = {whole.term, every->term};
    for (const TermAt& term : found) question.reading.use(term.term.span);
    return question;
  }
  const bool any_colons = std::ranges::any_of(found, [](const TermAt& term) { return term.term.colons; });
  const bool names_clock = has(words.clock_words) || std::ranges::any_of(tokens, [&](const Word& token) {
                             return std::ranges::any_of(words.clock_stems, [&](const std::string& stem) {
                               return token.folded.starts_with(stem);
                             });
                           });
  if (any_colons && names_clock) return std::nullopt;
  // Numbers outside the spans: a label ("lauf 1"), one count of pieces, or else no sum of spans is asked.
  DurationArithmetic question;
  for (const NumberPart& number : numbers_in(message)) {
    if (std::ranges::any_of(found, [&](const TermAt& term) { return term.term.span.overlaps(number.span); })) continue;
    const auto before =
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.end > number.span.begin; });
    const bool labelled = before != tokens.begin() && (is_one_of(std::prev(before)->folded, words.short_pieces) ||
                                                       is_one_of(std::prev(before)->folded, words.label_words));
    if (labelled && number.value < 100) {
      question.reading.use(number.span);
      continue;
    }
    const auto behind =
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.begin >= number.span.end; });
    // "mit 18 stundenkilometern, 1 stunde 20 min": a number with a unit of another quantity is no count of spans.
    if (behind != tokens.end())
      if (const ChatUnit* unit = unit_spelled(folded_for_units(behind->span.in(message)));
          unit && unit->quantity != "Zeit")
        return std::nullopt;
    // "13 folgen" after "eine folge ist 24 min": the pieces are named twice; "2 kinder" beside 45 min are no pieces.
    // "3 folgen zu je 52 minuten": pieces, each of the one span.
    const bool pieces_named_twice =
        behind != tokens.end() && behind->folded.size() > 3 && unit_seconds(*behind) == 0 &&
        (std::ranges::any_of(tokens,
                             [&](const Word& token) {
                               return &token != &*behind && token.folded.starts_with(behind->folded.substr(0, 4));
                             }) ||
         (std::next(behind) != tokens.end() && is_one_of(std::next(behind)->folded, words.each_words)));
    // "3 mal 25 minuten plus 10 minuten", "2 folgen je 45 min und ein film mit 1 h 50": among several spans, a count
    // of the one right behind it.
    if (found.size() >= 2 && number.value == std::trunc(number.value) && number.value >= 2 && number.value <= 1000) {
      auto at = behind;
      bool joined = false;
      for (std::size_t skipped = 0; at != tokens.end() && skipped < 3; ++at, ++skipped) {
        const bool sign = is_one_of(at->folded, {"x", "mal", "×"}) || is_one_of(at->folded, words.each_words);
        const bool noun = skipped == 0 && !is_digits(*at) && unit_seconds(*at) == 0 &&
                          !is_one_of(at->folded, words.period_nouns) &&
                          std::ranges::all_of(to_chars(at->folded), is_alphabetic);
        if (!sign && !noun) break;
        joined |= sign;
      }
      const auto counted = at == tokens.end() ? found.end() : std::ranges::find_if(found, [&](const TermAt& term) {
        return term.term.span.begin == at->span.begin;
      });
      if (joined && counted != found.end() && counted->times == 1) {
        counted->times = static_cast<long>(number.value);
        question.reading.use(number.span);
        continue;
      }
    }
    // "5 x 22 min", "3 mal 45 minuten": a count of the one span.
    if (behind != tokens.end() && is_one_of(behind->folded, {"x", "mal", "×"}) && found.size() == 1 &&
        question.times == 1 && number.value == std::trunc(number.value) && number.value >= 2 && number.value <= 10000 &&
        number.span.end <= found.front().term.span.begin) {
      question.times = static_cast<long>(number.value);
      question.reading.use(number.span);
      continue;
    }
    // "1 std 45 mal 4", "2 stunden 20 minuten x 3": the count behind the span.
    if (before != tokens.begin() && is_one_of(std::prev(before)->folded, {"x", "mal", "×"}) && found.size() == 1 &&
        question.times == 1 && number.value == std::trunc(number.value) && number.value >= 2 && number.value <= 10000 &&
        std::prev(before) != tokens.begin() && std::prev(before, 2)->span.end <= found.front().term.span.end &&
        std::prev(before)->span.begin >= found.front().term.span.end) {
      question.times = static_cast<long>(number.value);
      question.reading.use(number.span);
      // Written as a sum and nothing else, it asks what the span makes so many times.
      times_sign = std::ranges::all_of(tokens, [&](const Word& token) {
        return token.span.overlaps(found.front().term.span) || token.span.overlaps(number.span) ||
               is_one_of(token.folded, {"x", "mal", "×", "?", "="});
      });
      continue;
    }
    // "4 videos: 12:30, 8:45, 15:10 und 6:05": the count of the spans listed.
    if (behind != tokens.end() && !is_digits(*behind) && unit_seconds(*behind) == 0 &&
        number.value == static_cast<double>(found.size())) {
      question.reading.use(number.span);
      continue;
    }
    if (question.times != 1 || found.size() != 1 || number.value != std::trunc(number.value) || number.value < 2 ||
        number.value > 10000 || !pieces_named_twice || is_one_of(behind->folded, words.period_nouns))
      return std::nullopt;
    question.times = static_cast<long>(number.value);
    question.reading.use(number.span);
    // "3 stunden 20 min für 7 hemden, wie lange pro hemd": the span is of all pieces, one piece's is asked.
    const std::string stem = behind->folded.substr(0, 4);
    for (auto after = std::next(behind); after != tokens.end() && std::next(after) != tokens.end(); ++after)
      question.per_piece |=
          is_one_of(after->folded, words.per_piece_words) && std::next(after)->folded.starts_with(stem);
    // "50 mails in 2 stunden 30 min, wie viele mails pro stunde": the pieces in one unit of time are asked.
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at)
      if (is_one_of(tokens[at].folded, words.per_piece_words) && !is_digits(tokens[at]) &&
          unit_seconds(tokens[at + 1]) >= 60 && (at == 0 || !is_digits(tokens[at - 1])))
        question.pieces_per = unit_seconds(tokens[at + 1]), question.pieces_per_word = tokens[at + 1].folded;
  }
  if (question.per_piece && question.pieces_per) return std::nullopt;
  if (found.size() < 2 && question.times == 1) return std::nullopt;
  // "wie viele stunden": the time is asked in a unit of its own.
  bool unit_asked = false;
  for (std::size_t index = 1; index < tokens.size(); ++index)
    unit_asked |=
        unit_seconds(tokens[index]) >= 60 && is_one_of(tokens[index - 1].folded, {"viele", "wieviele", "wieviel"});
  if (!plus_sign && !times_sign && !unit_asked && !question.per_piece && !question.pieces_per &&
      !has(words.sum_questions) && !has(words.minus_words))
    return std::nullopt;
  // "3:45" is minutes and seconds for a song, or beside a span with seconds; else hours and minutes.
  const bool minutes_first = has(words.short_pieces) || std::ranges::any_of(found, [](const TermAt& term) {
                               return term.colon_parts.size() == 3;
                             });
  for (TermAt& term : found) {
    if (term.term.colons) {
      const std::vector<int>& parts = term.colon_parts;
      const long first = term.colon_unit != 0 ? term.colon_unit : parts.size() == 3 ? 3600 : minutes_first ? 60 : 3600;
      term.term.seconds = parts[0] * first + parts[1] * first / 60 + (parts.size() == 3 ? parts[2] : 0);
      question.minutes_and_seconds |= parts.size() == 2 && first == 60;
      question.hours_minutes_seconds |= parts.size() == 3;
    }
    if (term.times != 1) {
      term.term.seconds *= term.times;
      term.term.typed = fmt::format("{} × {}", term.times, term.term.typed);
    }
    question.seconds += (term.term.subtracted ? -1 : 1) * term.term.seconds;
    question.reading.use(term.term.span);
    question.terms.push_back(term.term);
  }
  if (!question.per_piece && !question.pieces_per) question.seconds *= question.times;
  if (question.seconds <= 0) return std::nullopt;
  if (!unread_parts(message, question.reading).empty()) return std::nullopt;
  return question;
}

}  // namespace oxel
