#pragma once

// The parts that the readers of stories share: the lexicon, the message as tokens, and linear terms in x.

#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "reading/number_tokens.h"
#include "reading/story_problem.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel::story_reading {

inline const TextCatalogue kStoryTexts("reading/story_texts.txt");

struct LeggedKind {
  std::string legs;
  Texts words;
};
BOOST_DESCRIBE_STRUCT(LeggedKind, (), (legs, words))

/// The words of stories of two kinds of animals, coins or tickets.
struct KindWords {
  std::vector<LeggedKind> legged;
  Texts legs_words, heads_words;
  std::vector<std::pair<std::string, std::string>> currencies;
  Texts coins, pieces, totals;
  std::vector<std::pair<std::string, std::string>> notes;
};
BOOST_DESCRIBE_STRUCT(KindWords, (), (legged, legs_words, heads_words, currencies, coins, pieces, totals, notes))

/// The words of those who work together.
struct WorkWords {
  Texts work_verbs, drains, fills;
  std::vector<std::pair<std::string, std::string>> time_units;
  Texts how_long, all_at_once, alone;
};
BOOST_DESCRIBE_STRUCT(WorkWords, (), (work_verbs, drains, fills, time_units, how_long, all_at_once, alone))

/// The words of shares taken from a whole and of what remains.
struct ShareWords {
  Texts rest, remains, whole_asked;
  std::vector<std::pair<std::string, std::string>> shown_units;
};
BOOST_DESCRIBE_STRUCT(ShareWords, (), (rest, remains, whole_asked, shown_units))

/// The words of two who move towards each other or one who catches up.
struct MotionWords {
  Texts towards, catch_up, later, speed_words, distance_units, clock, how_far, minutes_asked;
};
BOOST_DESCRIBE_STRUCT(MotionWords, (),
                      (towards, catch_up, later, speed_words, distance_units, clock, how_far, minutes_asked))

/// The words of mixtures of two kinds, by price or by share.
struct MixtureWords {
  Texts mixing, water;
  /// A unit, the unit it is counted in, and how many of those it is: ["g", "kg", "1/1000"].
  std::vector<Texts> amount_units;
  Texts per, percent, money, cheaper, dearer;
};
BOOST_DESCRIBE_STRUCT(MixtureWords, (), (mixing, water, amount_units, per, percent, money, cheaper, dearer))

struct StoryWords {
  std::string comment;
  std::vector<std::pair<std::string, std::string>> times;
  Texts times_suffixes, so, like, than, more, less, together, difference, later, earlier, years, now, asked_amount,
      splits, me, he, she, masculine, feminine, groups, not_names, age_words, money_words, think_of, number_words,
      results, add, subtract, multiply, divide;
  std::vector<std::pair<std::string, std::string>> unary;
  Texts consecutive, even, odd, smallest, largest, middle;
  Texts number_articles, one_of_them, number_clause_splits;
  WorkWords work;
  ShareWords shares;
  MotionWords motion;
  MixtureWords mixture;
  KindWords kinds;
};
BOOST_DESCRIBE_STRUCT(StoryWords, (),
                      (comment, times, times_suffixes, so, like, than, more, less, together, difference, later, earlier,
                       years, now, asked_amount, splits, me, he, she, masculine, feminine, groups, not_names, age_words,
                       money_words, think_of, number_words, results, add, subtract, multiply, divide, unary,
                       consecutive, even, odd, smallest, largest, middle, number_articles, one_of_them,
                       number_clause_splits, work, shares, motion, mixture, kinds))

inline const StoryWords& story_words() {
  static const StoryWords words = read_asset<StoryWords>("reading/story_words.json");
  return words;
}

inline Fraction whole(long value) { return *Fraction::of(value, 1); }

/// "2", "1/2" as the lexicon writes a factor.
inline std::optional<Fraction> factor_text(std::string_view text) {
  if (const auto parts = split_once(text, "/")) {
    const auto top = parse_integer<long>(parts->first), bottom = parse_integer<long>(parts->second);
    return top && bottom ? Fraction::of(*top, *bottom) : std::nullopt;
  }
  const auto value = parse_integer<long>(text);
  return value ? std::optional(whole(*value)) : std::nullopt;
}

inline std::optional<Fraction> value_of(const NumberPart& number) {
  if (number.spelled) return Fraction::of(number.spelled->numerator, number.spelled->denominator);
  return Fraction::from_decimal(plain_number(number.value));
}

/// `a·x + b`, and how the verifier writes it.
struct Term {
  Fraction a, b;
  std::string text;
  bool compound = false;

  static Term unknown() { return {whole(1), Fraction(), "x", false}; }
  static Term constant(const Fraction& value) { return {Fraction(), value, sum_text(value), value.numerator() < 0}; }
  std::string inner() const { return compound ? "(" + text + ")" : text; }
  std::optional<Fraction> at(const Fraction& x) const {
    const auto ax = a * x;
    return ax ? *ax + b : std::nullopt;
  }
};

inline std::optional<Term> plus(const Term& term, const Fraction& amount) {
  if (amount == Fraction()) return term;
  const auto b = term.b + amount;
  if (!b) return std::nullopt;
  const bool negative = amount.numerator() < 0;
  const auto size = negative ? Fraction() - amount : std::optional(amount);
  return Term{term.a, *b, fmt::format("{} {} {}", term.text, negative ? "-" : "+", sum_text(*size)), true};
}

inline std::optional<Term> plus(const Term& left, const Term& right) {
  const auto a = left.a + right.a, b = left.b + right.b;
  if (!a || !b) return std::nullopt;
  return Term{*a, *b, left.text + " + " + right.inner(), true};
}

inline std::optional<Term> minus(const Term& left, const Term& right) {
  const auto a = left.a - right.a, b = left.b - right.b;
  if (!a || !b) return std::nullopt;
  return Term{*a, *b, left.text + " - " + right.inner(), true};
}

inline std::optional<Term> times(const Term& term, const Fraction& factor) {
  if (factor == whole(1)) return term;
  const auto a = term.a * factor, b = term.b * factor;
  if (!a || !b) return std::nullopt;
  if (factor.numerator() == 1 && factor.denominator() > 1)
    return Term{*a, *b, fmt::format("{}/{}", term.inner(), static_cast<long>(factor.denominator())), false};
  return Term{*a, *b, fmt::format("{}*{}", sum_text(factor), term.inner()), false};
}

/// `left` = `right`, with its root where it has exactly one.
struct Equation {
  Term left, right;
  std::optional<Fraction> root() const {
    const auto a = left.a - right.a, b = right.b - left.b;
    if (!a || !b || *a == Fraction()) return std::nullopt;
    return *b / *a;
  }
  bool holds_at(const Fraction& x) const {
    const auto l = left.at(x), r = right.at(x);
    return l && r && *l == *r;
  }
  std::string text() const { return left.text + " = " + right.text; }
};

/// A message as its tokens, with the lexicon's tests on them.
struct Story {
  std::string_view message;
  std::vector<NumberToken> tokens;
  const StoryWords& words = story_words();

  const std::string& word(std::size_t at) const { return tokens.at(at).folded; }

  /// A number of the story: where it stands, and where the clause it stands in begins.
  struct Placed {
    std::size_t at = 0;
    std::size_t clause_begin = 0;
  };
  /// The numbers in their order, which the readers of stories go through one by one.
  std::vector<Placed> numbers() const {
    std::vector<Placed> found;
    std::size_t clause_begin = 0;
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      if (is_stop(at)) clause_begin = at + 1;
      if (is_number(at)) found.push_back({at, clause_begin});
    }
    return found;
  }
  bool is_number(std::size_t at) const { return tokens.at(at).number.has_value(); }
  bool is(std::size_t at, const Texts& list) const { return !is_number(at) && is_one_of(word(at), list); }
  bool has(const Texts& list) const {
    for (std::size_t at = 0; at < tokens.size(); ++at)
      if (is(at, list)) return true;
    return false;
  }
  bool has_stem(const Texts& stems) const {
    for (std::size_t at = 0; at < tokens.size(); ++at)
      if (!is_number(at) && is_stem_word(word(at), stems)) return true;
    return false;
  }
  bool is_stop(std::size_t at) const { return is_one_of(word(at), {",", ".", "?", "!", ";", ":"}); }
  std::string typed(std::size_t at) const { return std::string(tokens[at].span.in(message)); }

  /// A factor named by one word or by a number and "mal" or "fach": "doppelt", "dreimal", "6 mal", "vierfache".
  /// `length` is how many tokens it takes.
  std::optional<Fraction> factor_at(std::size_t at, std::size_t& length) const {
    length = 1;
    if (is_number(at)) {
      // "dreimal", "halb" are numbers too, that name a factor.
      std::size_t end = tokens[at].span.end;
      while (end < message.size() && is_ascii_alpha(message[end])) ++end;
      const std::string typed_word =
          folded_for_reading(message.substr(tokens[at].span.begin, end - tokens[at].span.begin));
      const bool names_factor =
          std::ranges::any_of(words.times, [&](const auto& entry) { return entry.first == typed_word; }) ||
          std::ranges::any_of(words.times_suffixes, [&](const std::string& suffix) {
            return typed_word.size() > suffix.size() && typed_word.ends_with(suffix);
          });
      if (names_factor) return value_of(*tokens[at].number);
      if (at + 1 < tokens.size() && is(at + 1, words.times_suffixes)) {
        length = 2;
        return value_of(*tokens[at].number);
      }
      // "8-mal", "3-fache".
      if (at + 2 < tokens.size() && word(at + 1) == "-" && is(at + 2, words.times_suffixes)) {
        length = 3;
        return value_of(*tokens[at].number);
      }
      return std::nullopt;
    }
    for (const auto& [name, value] : words.times)
      if (word(at) == name) return factor_text(value);
    for (const std::string& suffix : words.times_suffixes)
      if (word(at).size() > suffix.size() && word(at).ends_with(suffix))
        if (const auto value = spelled_number(std::string_view(word(at)).substr(0, word(at).size() - suffix.size()));
            value && !value->is_share)
          return Fraction::of(value->numerator, value->denominator);
    return std::nullopt;
  }
};

/// Token ranges between the signs and words that end a part of a sentence.
struct Clause {
  std::size_t begin = 0, end = 0;
};

/// "Tochter" for "tochter": a name as a reply shows it.
inline std::string capitalized(std::string_view name) {
  const std::string_view first = first_chars(name, 1);
  return to_upper(first) + std::string(name.substr(first.size()));
}

/// Where the question begins: "wie viele ...", "aus wie vielen ...".
inline std::optional<std::size_t> question_start(const Story& story) {
  for (std::size_t at = 0; at < story.tokens.size(); ++at) {
    if (!story.is(at, story.words.asked_amount)) continue;
    if (at == 0 || story.is_stop(at - 1) || story.is(at - 1, {"und"})) return at;
    // "aus wie vielen stücken", "in wie vielen jahren".
    const bool after_preposition = story.is(at - 1, story.words.later) || story.is(at - 1, story.words.earlier) ||
                                   story.is(at - 1, {"aus", "nach", "von", "mit", "um", "seit", "bei", "zu"});
    if (after_preposition && (at == 1 || story.is_stop(at - 2))) return at;
  }
  return std::nullopt;
}

// Each reads one kind of story; nothing where the message tells another.
std::optional<StoryProblem> compared_amounts(const Story& story);
std::optional<StoryProblem> consecutive_numbers(const Story& story);
std::optional<StoryProblem> sum_and_difference(const Story& story);
std::optional<StoryProblem> number_thought_of(const Story& story);
std::optional<StoryProblem> working_together(const Story& story);
std::optional<StoryProblem> legs_of_animals(const Story& story);
std::optional<StoryProblem> coins_of_two_kinds(const Story& story);
std::optional<StoryProblem> shares_of_a_whole(const Story& story);
std::optional<StoryProblem> two_who_move(const Story& story);
std::optional<StoryProblem> mixture_of_two(const Story& story);

}  // namespace oxel::story_reading
