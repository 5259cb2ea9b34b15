#include "reading/percent_question.h"

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/number_tokens.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct PercentWords {
  std::string comment;
  Texts percent_signs;
  Texts points;
  Texts questions;
  Texts whole_before;
  Texts part_refers_back;
  Texts old_before;
  Texts new_before;
  Texts from;
  Texts to;
  Texts compared_with;
  Texts changes;
  Texts back_again;
  Texts falls;
  Texts rises;
  Texts cost_prices;
  Texts selling_prices;
  Texts margins;
  Texts markups;
  Texts profits;
  Texts absent;
  Texts negations;
  Texts present;
  Texts clause_ends;
  Texts unknown_whole;
  Texts what;
  Texts round_sizes;
  Texts areas;
  Texts every;
  std::vector<std::pair<std::string, std::int64_t>> ordinals;
  Texts remains_asked;
  Texts one_after_another;
  std::vector<std::pair<std::string, std::string>> opposites;
  Texts the_rest;
  Texts gradients;
  Texts metres_of_height;
  Texts comparatives;
  Texts money_units;
  Texts not_remains;
  Texts articles;
  Texts plain_asked;
  Texts filled;
  /// "3,2 kg → 6,4 kg": from the amount before the sign to the one behind it; "->" is "-" and ">".
  Texts arrows;
};
BOOST_DESCRIBE_STRUCT(PercentWords, (),
                      (comment, percent_signs, points, questions, whole_before, part_refers_back, old_before,
                       new_before, from, to, compared_with, changes, back_again, falls, rises, cost_prices,
                       selling_prices, margins, markups, profits, absent, negations, present, clause_ends,
                       unknown_whole, what, round_sizes, areas, every, ordinals, remains_asked, one_after_another,
                       opposites, the_rest, gradients, metres_of_height, comparatives, money_units, not_remains,
                       articles, plain_asked, filled, arrows))

const PercentWords& percent_words() {
  static const PercentWords words = read_asset<PercentWords>("reading/percent_words.json");
  return words;
}

enum class Kind { Plain, Rate, Share };

/// A word of the message, or a number with what it is: a rate ("20 %"), a share ("ein Viertel", "3/4", "jeder
/// dritte") or a plain amount.
struct Token {
  TextSpan span;
  std::string folded;
  bool is_number = false;
  Kind kind = Kind::Plain;
  std::string value;  // In the verifier's notation.
  double number = 0;
};

std::vector<Token> tokens_of(std::string_view message) {
  const PercentWords& lexicon = percent_words();
  std::vector<Token> tokens;
  for (const NumberToken& read : number_tokens_in(message)) {
    Token token{.span = read.span, .folded = read.folded, .is_number = read.number.has_value()};
    if (const auto& number = read.number) {
      token.number = number->value;
      if (number->spelled && number->spelled->denominator != 1) {
        token.kind = Kind::Share;
        token.value = fmt::format("{}/{}", number->spelled->numerator, number->spelled->denominator);
      } else {
        token.value = plain_number(number->value);
      }
    }
    tokens.push_back(std::move(token));
  }
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    Token& token = tokens[index];
    // "3/4" in digits is one share.
    if (token.is_number && index + 2 < tokens.size() && tokens[index + 1].folded == "/" &&
        tokens[index + 2].is_number && tokens[index + 1].span.begin == token.span.end &&
        tokens[index + 1].span.end == tokens[index + 2].span.begin) {
      token.kind = Kind::Share;
      token.value = token.value + "/" + tokens[index + 2].value;
      token.span.end = tokens[index + 2].span.end;
      tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(index) + 1,
                   tokens.begin() + static_cast<std::ptrdiff_t>(index) + 3);
    }
    if (token.is_number && token.kind == Kind::Plain && index + 1 < tokens.size() &&
        is_stem_word(tokens[index + 1].folded, lexicon.percent_signs))
      token.kind = Kind::Rate;
    // "jeder dritte": one in three.
    if (!token.is_number && is_one_of(token.folded, lexicon.every) && index + 1 < tokens.size())
      for (const auto& [stem, denominator] : lexicon.ordinals)
        if (tokens[index + 1].folded.starts_with(stem) && tokens[index + 1].folded.size() <= stem.size() + 2) {
          token = {.span = {token.span.begin, tokens[index + 1].span.end},
                   .folded = token.folded,
                   .is_number = true,
                   .kind = Kind::Share,
                   .value = fmt::format("1/{}", denominator),
                   .number = 1.0 / static_cast<double>(denominator)};
          tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(index) + 1);
          break;
        }
  }
  return tokens;
}

/// The message as tokens, with the numbers picked out and what is asked.
struct PercentText {
  std::string_view message;
  std::vector<Token> tokens;
  std::vector<std::size_t> numbers;  // Where the numbers stand among the tokens.
  /// Where "Prozent" stands as the thing asked, not behind a number: "wie viel Prozent", "in Prozent".
  std::optional<std::size_t> percent_asked;

  const std::string& word(std::size_t index) const {
    static const std::string none;
    return index < tokens.size() && !tokens[index].is_number ? tokens[index].folded : none;
  }
  bool has(const Texts& stems) const {
    return std::ranges::any_of(
        tokens, [&](const Token& token) { return !token.is_number && is_stem_word(token.folded, stems); });
  }
  /// Whether a word from `first` to `last` (inclusive) is of `stems`.
  bool near(std::size_t first, std::size_t last, const Texts& stems) const {
    for (std::size_t index = first; index <= last && index < tokens.size(); ++index)
      if (!tokens[index].is_number && is_stem_word(tokens[index].folded, stems)) return true;
    return false;
  }
  /// Whether one of the `reach` words before the number at `at`, and after the number before it, is of `stems`.
  bool before(std::size_t at, const Texts& stems, std::size_t reach = 2) const {
    for (std::size_t back = 1; back <= reach && back <= at; ++back) {
      if (tokens[at - back].is_number) return false;
      if (is_stem_word(tokens[at - back].folded, stems)) return true;
    }
    return false;
  }
  std::vector<const Token*> of(Kind kind) const {
    std::vector<const Token*> found;
    for (std::size_t at : numbers)
      if (tokens[at].kind == kind) found.push_back(&tokens[at]);
    return found;
  }
  std::size_t at(const Token* token) const { return static_cast<std::size_t>(token - tokens.data()); }
};

PercentText read_text(std::string_view message) {
  const PercentWords& lexicon = percent_words();
  PercentText text{.message = message, .tokens = tokens_of(message)};
  for (std::size_t index = 0; index < text.tokens.size(); ++index) {
    const Token& token = text.tokens[index];
    if (token.is_number) {
      text.numbers.push_back(index);
    } else if (is_stem_word(token.folded, lexicon.percent_signs) && (index == 0 || !text.tokens[index - 1].is_number) &&
               !text.percent_asked) {
      text.percent_asked = index;
    }
  }
  return text;
}

/// A number is taken with its unit: where two are of one kind in two units, they were put in one ("250 ml von 2 l").
PriceQuestion rate_found(const PercentText& text, std::string sum, std::string shown,
                         std::initializer_list<const Token*> used) {
  PriceQuestion found{.sum = std::move(sum), .shown = std::move(shown), .is_money = false, .is_percent = true};
  for (const Token* token : used) use_with_unit(found.reading, text.message, token->span);
  return found;
}

/// "Steigung", "Gefälle": as typed, since "gefallen" is one slip from "gefaelle".
bool names_gradient(const PercentText& text) {
  return std::ranges::any_of(text.tokens, [](const Token& token) {
    return !token.is_number && std::ranges::any_of(percent_words().gradients, [&](const std::string& stem) {
      return token.folded.starts_with(stem);
    });
  });
}

/// A number as the sum uses it, and its size for comparing.
struct Value {
  std::string text;
  double size = 0;
  /// As the reply shows it, with its unit where it was converted: "2000 ml".
  std::string shown;
};

/// The values of two numbers in one unit where both carry a unit of one kind ("300 g von 1,2 kg", "2 km, 150 m"),
/// else as they stand; nothing when their units are of two kinds.
std::optional<std::pair<Value, Value>> in_one_unit(const PercentText& text, const Token& first, const Token& second) {
  const std::vector<Amount> amounts = amounts_in(amount_words_of(with_decimal_points(text.message)));
  const Amount *a = nullptr, *b = nullptr;
  for (const Amount& amount : amounts) {
    if (!a && amount.value.to_double() == first.number)
      a = &amount;
    else if (!b && amount.value.to_double() == second.number)
      b = &amount;
  }
  const std::pair<Value, Value> as_typed{{first.value, first.number, first.value},
                                         {second.value, second.number, second.value}};
  // "450 höhenmeter auf 5 km": metres of height against a length.
  const auto in_metres_of_height = [&](const Token& token) {
    const std::size_t behind = text.at(&token) + 1;
    return behind < text.tokens.size() && is_one_of(text.word(behind), percent_words().metres_of_height);
  };
  const auto length_in_metres = [&](const Amount& amount) -> std::optional<Value> {
    const auto si = amount.in_si();
    if (amount.unit->quantity != "Länge" || !si) return std::nullopt;
    const std::string text = si->decimal_text().value_or("(" + si->fraction_text() + ")");
    return Value{text, si->to_double(), text + " m"};
  };
  if (!a && b && in_metres_of_height(first))
    if (const auto metres = length_in_metres(*b))
      return std::pair<Value, Value>{{first.value, first.number, first.value + " m"}, *metres};
  if (a && !b && in_metres_of_height(second))
    if (const auto metres = length_in_metres(*a))
      return std::pair<Value, Value>{*metres, {second.value, second.number, second.value + " m"}};
  if (!a || !b) return as_typed;
  if (a->unit->quantity != b->unit->quantity) return std::nullopt;
  const auto si_a = a->in_si(), si_b = b->in_si();
  if (!si_a || !si_b) return std::nullopt;
  if (a->unit == b->unit) return as_typed;
  // Both in the finer of the two units: "250 ml von 2 liter" is 250 of 2000.
  const ChatUnit& finer = unit_scale(*a->unit).to_double() < unit_scale(*b->unit).to_double() ? *a->unit : *b->unit;
  const auto in_finer = [&](const Fraction& si) -> std::optional<Value> {
    const auto value = si / unit_scale(finer);
    if (!value) return std::nullopt;
    const std::string text = value->decimal_text().value_or("(" + value->fraction_text() + ")");
    return Value{text, value->to_double(), text + " " + finer.symbol};
  };
  const auto value_a = in_finer(*si_a), value_b = in_finer(*si_b);
  if (!value_a || !value_b) return std::nullopt;
  return std::pair<Value, Value>{*value_a, *value_b};
}

/// What a clause says of its people or things: gone (-1), there (+1), or nothing (0). "kein", "nicht" turn it.
int polarity_of(const PercentText& text, std::size_t first, std::size_t last) {
  const PercentWords& lexicon = percent_words();
  bool absent = false, present = false, negated = false;
  for (std::size_t index = first; index <= last && index < text.tokens.size(); ++index) {
    const std::string& word = text.word(index);
    if (word.empty()) continue;
    if (is_stem_word(word, lexicon.negations))
      negated = true;
    else if (is_stem_word(word, lexicon.absent))
      absent = true;
    else if (is_stem_word(word, lexicon.present))
      present = true;
  }
  const int said = absent ? -1 : present ? 1 : 0;
  return negated ? (said == 0 ? -2 : -said) : said;
}

/// The clause that asks: from the question a few words before "Prozent" to the end of its sentence part.
std::pair<std::size_t, std::size_t> asked_clause(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  std::size_t first = *text.percent_asked, last = *text.percent_asked;
  while (first > 0 && *text.percent_asked - first < 3 && !text.tokens[first - 1].is_number &&
         !is_one_of(text.tokens[first - 1].folded, lexicon.clause_ends))
    --first;
  while (last + 1 < text.tokens.size() && !text.tokens[last + 1].is_number &&
         !is_one_of(text.tokens[last + 1].folded, lexicon.clause_ends))
    ++last;
  return {first, last};
}

enum class Side { Same, Other, Unknown };

/// Which side of what the clause in `told_range` tells the clause in `ask_range` asks: the same people or things, the
/// others ("15 % sind faul, wie viele sind gut", "7 fahren nicht mit, wie viele fahren mit", "der rest braun"), or
/// none that the words tell apart.
Side side_asked(const PercentText& text, std::pair<std::size_t, std::size_t> told_range,
                std::pair<std::size_t, std::size_t> ask_range) {
  const PercentWords& lexicon = percent_words();
  const auto [ask_first, ask_last] = ask_range;
  const int asked = polarity_of(text, ask_first, ask_last);
  const int told = polarity_of(text, told_range.first, told_range.second);
  // "miete 950, wie viel prozent bleiben übrig", "18 von 25 seiten geschrieben, wie viel prozent bleiben noch": what
  // is left of the whole is asked, unless the part told is itself what is left ("8 sind noch übrig").
  const auto names_left = [&](std::size_t first, std::size_t last) {
    for (std::size_t index = first; index <= last && index < text.tokens.size(); ++index)
      if (is_stem_word(text.word(index), lexicon.remains_asked) && !is_stem_word(text.word(index), lexicon.not_remains))
        return true;
    return false;
  };
  if (names_left(ask_first, ask_last) && !names_left(told_range.first, told_range.second) &&
      !text.near(told_range.first, told_range.second, {"noch"}))
    return Side::Other;
  // "davon sind 210 kinder, wie viel prozent sind erwachsene": the other side of a pair is the rest.
  // "9 sind schwarz, der rest braun. prozent braun?": what the rest is named is asked.
  const auto names_the_rest = [&]() {
    for (std::size_t index = told_range.first; index <= told_range.second && index + 1 < text.tokens.size(); ++index) {
      if (!is_one_of(text.word(index), lexicon.the_rest)) continue;
      std::size_t named = index + 1;
      while (named < text.tokens.size() && is_one_of(text.word(named), {"sind", "ist", "die", "der", "das", "davon"}))
        ++named;
      const std::string& word = text.word(named);
      if (word.size() < 3) continue;
      for (std::size_t asked_at = ask_first; asked_at <= ask_last && asked_at < text.tokens.size(); ++asked_at)
        if (text.word(asked_at).starts_with(word.substr(0, 4))) return true;
    }
    return false;
  };
  // "18 sind unscharf, prozent scharfe": a word and its "un-" are the two sides too.
  const auto un_side = [&](std::size_t first, std::size_t last, std::size_t ask_from, std::size_t ask_to) {
    for (std::size_t index = first; index <= last && index < text.tokens.size(); ++index) {
      const std::string& word = text.word(index);
      if (word.size() < 6 || !word.starts_with("un")) continue;
      const std::string stem = word.substr(2, std::min<std::size_t>(word.size() - 2, 5));
      for (std::size_t asked_at = ask_from; asked_at <= ask_to && asked_at < text.tokens.size(); ++asked_at)
        if (text.word(asked_at).starts_with(stem)) return true;
    }
    return false;
  };
  const bool other_side = names_the_rest() || un_side(told_range.first, told_range.second, ask_first, ask_last) ||
                          un_side(ask_first, ask_last, told_range.first, told_range.second) ||
                          std::ranges::any_of(lexicon.opposites, [&](const auto& pair) {
                            const auto sides = {std::pair{pair.first, pair.second}, std::pair{pair.second, pair.first}};
                            return std::ranges::any_of(sides, [&](const auto& side) {
                              return text.near(told_range.first, told_range.second, {side.first}) &&
                                     !text.near(told_range.first, told_range.second, {side.second}) &&
                                     text.near(ask_first, ask_last, {side.second}) &&
                                     !text.near(ask_first, ask_last, {side.first});
                            });
                          });
  // "7 fahren nicht mit, wie viel prozent fahren mit": the deed told denied is asked without the denial.
  const auto asks_the_deed_denied = [&] {
    if (told != -2 || asked != 0) return false;
    for (std::size_t index = told_range.first; index <= told_range.second && index < text.tokens.size(); ++index)
      if (text.word(index).size() >= 4 && !is_stem_word(text.word(index), lexicon.negations) &&
          text.near(ask_first, ask_last, {text.word(index)}))
        return true;
    return false;
  };
  if (other_side || asks_the_deed_denied() ||
      (asked != 0 && ((asked == -2 && told >= 0) || (told != 0 && told != -2 && (asked > 0) != (told > 0)))))
    return Side::Other;
  // "15 % sagen ab, wie viele kommen": a side asked of a part told without one. "4 % defekt, wie viele sind brauchbar
  // für den bau": a word asked that the part told does not name may name the others.
  if (told == 0 && asked != 0) return Side::Unknown;
  if (told != 0 && asked == 0)
    for (std::size_t index = ask_first; index <= ask_last && index < text.tokens.size(); ++index) {
      const std::string& word = text.word(index);
      if (word.size() < 4 || is_stem_word(word, lexicon.questions) || is_one_of(word, lexicon.plain_asked)) continue;
      if (!text.near(told_range.first, told_range.second, {word.substr(0, 4)})) return Side::Unknown;
    }
  return Side::Same;
}

/// "jetzt 27 von 30 punkten", "18 aus 24": a part of a whole, whatever "jetzt" or "vorher" say around it. Not "auf
/// 36 euro von 48 euro", which is a change.
bool names_part_of(const PercentText& text, const Token& first, const Token& second) {
  const PercentWords& lexicon = percent_words();
  const std::size_t from = text.at(&first), to = text.at(&second);
  return to > from && to - from <= 3 && text.near(from + 1, to - 1, {"von", "aus"}) &&
         !text.near(from + 1, to - 1, lexicon.to) && !text.before(from, lexicon.to) && !text.before(from, lexicon.from);
}

/// "wir sind 25 leute, 5 davon fehlen", "von 200 eiern waren 8 kaputt, wie viel prozent sind heil", "14 von 40",
/// "steigt auf 400 m um 28 m", "300 g von 1,2 kg", "springform 20 cm statt 26 cm, wie viel prozent der fläche": the
/// whole is named by "von", "aus", "unter", "insgesamt", by a "davon" behind its part or by "statt", else it is the
/// larger; the part asked may be the rest of what the message tells.
std::optional<PriceQuestion> part_of_whole(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  const auto plain = text.of(Kind::Plain);
  if (!text.percent_asked || plain.size() != 2 || text.numbers.size() != 2) return std::nullopt;
  const Token *part = plain[0], *whole = plain[1];
  const std::size_t part_at = text.at(part), whole_at = text.at(whole);
  const bool round = text.has(lexicon.round_sizes) && text.has(lexicon.areas);
  // Two amounts named as a change belong to the rate of that change.
  if (!names_part_of(text, *part, *whole) &&
      (text.has(lexicon.compared_with) || text.before(part_at, lexicon.old_before) ||
       text.before(whole_at, lexicon.old_before) || text.before(part_at, lexicon.new_before) ||
       text.before(whole_at, lexicon.new_before) ||
       (text.has(lexicon.cost_prices) && text.has(lexicon.selling_prices)) || text.has(lexicon.points))) {
    if (!round) return std::nullopt;
  }
  // "von 40", "insgesamt 24", and "wir sind 8 leute": the whole is who speaks.
  const auto names_whole = [&](std::size_t at) {
    return text.before(at, lexicon.whole_before, 3) ||
           (at >= 2 && is_one_of(text.word(at - 1), {"sind", "waren"}) && is_one_of(text.word(at - 2), {"wir", "ihr"}));
  };
  // "7 davon", "davon gehen 800 weg"; not "3200, davon …", whose "davon" begins a clause about the part behind it.
  const auto refers_back = [&](std::size_t at) {
    return text.near(at + 1, at + 1, lexicon.part_refers_back) ||
           (!is_one_of(text.word(at + 1), lexicon.clause_ends) &&
            text.near(at + 2, at + 2, lexicon.part_refers_back)) ||
           text.before(at, lexicon.part_refers_back, 3);
  };
  const bool instead = text.before(whole_at, {"statt", "anstatt", "anstelle"}, 2) ||
                       text.before(part_at, {"statt", "anstatt", "anstelle"}, 2);
  const auto values = in_one_unit(text, *part, *whole);
  if (!values) return std::nullopt;
  Value part_value = values->first, whole_value = values->second;
  bool whole_first;
  // "auf 3 km ein gefälle von 240 m": a rise is always the smaller of its two lengths.
  if (names_gradient(text))
    whole_first = part_value.size > whole_value.size;
  else if (instead)
    whole_first = text.before(part_at, {"statt", "anstatt", "anstelle"}, 2);
  else if (names_whole(part_at) != names_whole(whole_at))
    whole_first = names_whole(part_at);
  else if (refers_back(part_at) != refers_back(whole_at))
    whole_first = refers_back(whole_at);
  else if (!names_whole(part_at) && text.near(part_at + 1, whole_at - 1, {"und", "plus"}))
    return std::nullopt;  // "12 Jungs und 18 Mädchen": two parts of a whole that is both.
  else
    whole_first = part_value.size > whole_value.size;
  if (whole_first) {
    std::swap(part, whole);
    std::swap(part_value, whole_value);
  }
  // "wie viel prozent fehlen" after "90 sind gekommen": the rest of the whole is asked.
  const auto [ask_first, ask_last] = asked_clause(text);
  const auto told_range =
      ask_first > 0 ? std::pair{std::size_t{0}, ask_first - 1} : std::pair{ask_last + 1, text.tokens.size()};
  const int asked = polarity_of(text, ask_first, ask_last);
  const int told = polarity_of(text, told_range.first, told_range.second);
  const bool rest = !round && side_asked(text, told_range, {ask_first, ask_last}) == Side::Other;
  const std::string ratio = round ? fmt::format("({} / {})^2", part_value.text, whole_value.text)
                                  : fmt::format("{} / {}", part_value.text, whole_value.text);
  PriceQuestion found =
      rest ? rate_found(text, fmt::format("({1} - {0}) / {1} * 100", part_value.text, whole_value.text),
                        fmt::format("({1} - {0}) von {1}", part_value.shown, whole_value.shown), {part, whole})
           : rate_found(text, ratio + " * 100",
                        round ? fmt::format("({} / {})²", part_value.shown, whole_value.shown)
                              : fmt::format("{} von {}", part_value.shown, whole_value.shown),
                        {part, whole});
  // "14 krank, wie viel prozent fehlen": a word of absence or presence asked names the side it asks for, where the
  // part told has a side too.
  if (asked != 0 && told != 0)
    for (std::size_t index = ask_first; index <= ask_last && index < text.tokens.size(); ++index)
      if (is_stem_word(text.word(index), lexicon.absent) || is_stem_word(text.word(index), lexicon.present))
        found.reading.use(text.tokens[index].span);
  return found;
}

/// "auf wie viel prozent ist er gefallen", "auf welchen prozentsatz": the new amount asked as a rate of the old, where
/// "um wie viel prozent" asks the change.
bool asks_level(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  if (!text.percent_asked) return false;
  std::size_t at = *text.percent_asked;
  while (at > 0 &&
         (is_stem_word(text.word(at - 1), lexicon.questions) || is_one_of(text.word(at - 1), {"viel", "viele"})))
    --at;
  return at > 0 && at < *text.percent_asked && is_stem_word(text.word(at - 1), lexicon.to);
}

/// Which of two amounts is the old one and which the new, by the words before them: "60 statt 80", "früher 250 jetzt
/// 199", "von 129 auf 99", "reduziert auf 36 von 48". Nothing unless the words tell.
std::optional<std::pair<const Token*, const Token*>> old_and_new(const PercentText& text, const Token* a,
                                                                 const Token* b) {
  const PercentWords& lexicon = percent_words();
  const std::size_t at_a = text.at(a), at_b = text.at(b);
  // "3,2 kg → 6,4 kg", "40 € -> 50 €": an arrow leads from the old amount to the new one.
  const std::size_t first = std::min(at_a, at_b), second = std::max(at_a, at_b);
  for (std::size_t at = first + 1; at < second && second - first <= 4; ++at) {
    const std::string_view sign = text.word(at);
    if (is_one_of(sign, lexicon.arrows) || (sign == ">" && is_one_of(text.word(at - 1), {"-", "=", "--"})))
      return at_a < at_b ? std::pair{a, b} : std::pair{b, a};
  }
  const auto role = [&](std::size_t at) {
    if (text.before(at, lexicon.old_before, 3)) return -2;
    if (text.before(at, lexicon.new_before, 3)) return 2;
    if (text.before(at, lexicon.from, 2)) return -1;
    if (text.before(at, lexicon.to, 2)) return 1;
    return 0;
  };
  const int role_a = role(at_a), role_b = role(at_b);
  const bool strong = std::abs(role_a) == 2 || std::abs(role_b) == 2;
  if (role_a != 0 && role_b != 0 && (role_a < 0) != (role_b < 0)) return role_a < 0 ? std::pair{a, b} : std::pair{b, a};
  if (strong && (role_a == 0 || role_b == 0)) {
    const int known = role_a != 0 ? role_a : role_b;
    const Token* named = role_a != 0 ? a : b;
    const Token* other = role_a != 0 ? b : a;
    return known < 0 ? std::pair{named, other} : std::pair{other, named};
  }
  return std::nullopt;
}

/// "wie viel prozent mehr sind 60 als 50", "um wie viel prozent ist 45 kleiner als 60": the rate of a change, whose
/// base is the amount compared with; "jacke 60 statt 80", "früher 250 jetzt 199", "von 129 auf 99 reduziert": the
/// base is the old price. A fall and a rise from A to B and on to C: the change of the last step.
std::optional<PriceQuestion> rate_of_change(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  const auto plain = text.of(Kind::Plain);
  // A round tin "20 cm statt 26 cm" compares areas, not a change.
  if (!text.percent_asked || plain.size() != text.numbers.size() || text.has(lexicon.cost_prices) ||
      text.has(lexicon.selling_prices) || (text.has(lexicon.round_sizes) && text.has(lexicon.areas)) ||
      names_gradient(text))
    return std::nullopt;
  const Token *old_value = nullptr, *new_value = nullptr;
  std::vector<const Token*> used = plain;
  bool by_roles = false;
  if (plain.size() == 4) {
    // "2010 waren es 15000 einwohner, 2020 sind es 16500": each amount follows the year it belongs to.
    const auto is_year = [&](const Token* token) {
      return token->number >= 1800 && token->number <= 2200 && token->number == std::floor(token->number) &&
             token->value.find('.') == std::string::npos;
    };
    if (!is_year(plain[0]) || is_year(plain[1]) || !is_year(plain[2]) || is_year(plain[3]) ||
        plain[0]->number == plain[2]->number)
      return std::nullopt;
    const bool in_order = plain[0]->number < plain[2]->number;
    old_value = in_order ? plain[1] : plain[3];
    new_value = in_order ? plain[3] : plain[1];
  } else if (plain.size() == 3) {
    // "fiel von 120 auf 90, dann stieg sie wieder auf 120".
    // "fiel von 250 auf 200, um wie viel muss er steigen, um wieder bei 250 zu sein".
    const bool back_again = text.near(text.at(plain[1]) + 1, text.at(plain[2]), lexicon.back_again);
    if (!text.before(text.at(plain[0]), lexicon.from) || !text.before(text.at(plain[1]), lexicon.to) ||
        !(text.before(text.at(plain[2]), lexicon.to) || (back_again && text.before(text.at(plain[2]), {"bei"}, 1))))
      return std::nullopt;
    old_value = plain[1];
    new_value = plain[2];
  } else if (plain.size() == 2) {
    if (names_part_of(text, *plain[0], *plain[1])) return std::nullopt;
    const auto compared = [&](const Token* token) { return text.before(text.at(token), lexicon.compared_with, 1); };
    if (compared(plain[0]) != compared(plain[1])) {
      old_value = compared(plain[0]) ? plain[0] : plain[1];
      new_value = compared(plain[0]) ? plain[1] : plain[0];
    } else if (const auto roles = old_and_new(text, plain[0], plain[1])) {
      std::tie(old_value, new_value) = *roles;
      by_roles = true;
    }
  }
  if (!old_value || !new_value) return std::nullopt;
  // "6 kilo abgenommen, vorher 80": the amount beside the change word is the change itself. So is "jetzt 4.200
  // weniger wert": a comparative right behind the amount (or behind its currency) says it is the difference.
  const std::size_t new_at = text.at(new_value);
  const auto comparative_behind = [&](std::size_t at) {
    std::size_t next = at + 1;
    if (is_stem_word(text.word(next), lexicon.money_units)) ++next;
    return is_stem_word(text.word(next), lexicon.comparatives);
  };
  const bool is_the_change =
      by_roles && ((text.near(new_at + 1, new_at + 2, lexicon.changes) && !text.before(new_at, lexicon.new_before, 3) &&
                    !text.before(new_at, lexicon.to, 2)) ||
                   (comparative_behind(new_at) && !text.before(new_at, lexicon.to, 2)));
  const bool level = asks_level(text);
  if (level && is_the_change) return std::nullopt;
  if (level)
    return rate_found(text, fmt::format("{} / {} * 100", new_value->value, old_value->value),
                      fmt::format("{} von {}", new_value->value, old_value->value), {new_value, old_value});
  // The rate of a change answers "wie viel prozent weniger", "teurer", "wertverlust" as the change it is.
  if (is_the_change) {
    PriceQuestion found =
        rate_found(text, fmt::format("{} / {} * 100", new_value->value, old_value->value),
                   fmt::format("{} von {}", new_value->value, old_value->value), {new_value, old_value});
    use_role_words(found.reading, text.message, {"difference"});
    return found;
  }
  const bool fell = new_value->number < old_value->number;
  std::string sum = fell ? fmt::format("({} - {}) / {} * 100", old_value->value, new_value->value, old_value->value)
                         : fmt::format("({} - {}) / {} * 100", new_value->value, old_value->value, old_value->value);
  PriceQuestion found = rate_found(text, std::move(sum), "", {});
  for (const Token* token : used) use_with_unit(found.reading, text.message, token->span);
  use_role_words(found.reading, text.message, {"difference"});
  return found;
}

/// "einkauf 80, verkauf 100, wie viel prozent aufschlag" is the markup on the cost; "wie hoch ist die marge" is the
/// margin on the selling price.
std::optional<PriceQuestion> margin_or_markup(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  const auto plain = text.of(Kind::Plain);
  // "kalkulationsaufschlag?", "wie hoch ist die marge": a margin or markup asked is a rate.
  const bool rate_asked = text.percent_asked || ((text.has(lexicon.margins) || text.has(lexicon.markups)) &&
                                                 (text.has({"?"}) || text.has(lexicon.what)));
  if (!rate_asked || plain.size() != 2 || text.numbers.size() != 2) return std::nullopt;
  const auto is_selling = [&](std::size_t at) { return text.before(at, lexicon.selling_prices, 3); };
  const auto is_cost = [&](std::size_t at) {
    return !is_selling(at) &&
           (text.before(at, lexicon.cost_prices, 3) || (at + 1 < text.tokens.size() && text.word(at + 1) == "ein"));
  };
  const Token *cost = nullptr, *selling = nullptr;
  for (const Token* token : plain) {
    if (is_selling(text.at(token)))
      selling = token;
    else if (is_cost(text.at(token)))
      cost = token;
  }
  if (!cost || !selling) return std::nullopt;
  // The base of a profit is the cost, unless the words behind the question name the selling price.
  bool on_selling = text.has(lexicon.margins) && !text.has(lexicon.markups);
  if (!text.has(lexicon.margins) && !text.has(lexicon.markups)) {
    if (!text.has(lexicon.profits)) return std::nullopt;
    if (!text.percent_asked) return std::nullopt;
    on_selling = text.near(*text.percent_asked, text.tokens.size(), lexicon.selling_prices) &&
                 !text.near(*text.percent_asked, text.tokens.size(), lexicon.cost_prices);
  }
  const Token* base = on_selling ? selling : cost;
  return rate_found(text, fmt::format("({} - {}) / {} * 100", selling->value, cost->value, base->value),
                    fmt::format("({} - {}) von {}", selling->value, cost->value, base->value), {cost, selling});
}

/// "von 2 % auf 3 %": a change of one percentage point, which is 50 percent of the rate before.
std::optional<PriceQuestion> change_of_rate(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  const auto rates = text.of(Kind::Rate);
  if (rates.size() != 2 || text.numbers.size() != 2) return std::nullopt;
  const bool points = text.has(lexicon.points);
  if (!points && !text.percent_asked) return std::nullopt;
  if (!points && !text.has(lexicon.changes) && !old_and_new(text, rates[0], rates[1])) return std::nullopt;
  // "20 % von 50 %" is a share of a share.
  if (text.near(text.at(rates[0]) + 2, text.at(rates[0]) + 2, {"von", "vom", "der", "des"}) ||
      text.has(lexicon.part_refers_back))
    return std::nullopt;
  // "um 3 prozentpunkte auf 9 % gestiegen": the change is given, the rate before is what it came from.
  for (std::size_t index = 0; index < 2; ++index) {
    const Token *change = rates[index], *now = rates[1 - index];
    if (!text.before(text.at(change), {"um"}, 1) || !text.percent_asked) continue;
    const bool fell = text.has(lexicon.falls) && !text.has(lexicon.rises);
    PriceQuestion found = rate_found(
        text, fmt::format("{} / ({} {} {}) * 100", change->value, now->value, fell ? "+" : "-", change->value), "",
        {change, now});
    return found;
  }
  const auto roles = old_and_new(text, rates[0], rates[1]);
  const Token* old_rate = roles ? roles->first : rates[0];
  const Token* new_rate = roles ? roles->second : rates[1];
  const bool fell = new_rate->number < old_rate->number;
  const std::string difference = fell ? fmt::format("{} - {}", old_rate->value, new_rate->value)
                                      : fmt::format("{} - {}", new_rate->value, old_rate->value);
  if (points) {
    const bool one_point = std::abs(new_rate->number - old_rate->number) == 1;
    PriceQuestion found{.sum = difference, .is_money = false, .unit = one_point ? "Prozentpunkt" : "Prozentpunkte"};
    use_with_unit(found.reading, text.message, old_rate->span);
    use_with_unit(found.reading, text.message, new_rate->span);
    return found;
  }
  return rate_found(text, fmt::format("({}) / {} * 100", difference, old_rate->value), "", {old_rate, new_rate});
}

/// "was sind 20 % von 50 %", "30 % von 40 % von 500", "40 % sind mädchen, davon 25 % ...": a share of a share.
std::optional<PriceQuestion> share_of_share(const PercentText& text) {
  // "ein drittel von drei viertel": shares in words are shares of a share as well.
  std::vector<const Token*> rates = text.of(Kind::Rate);
  for (const Token* share : text.of(Kind::Share)) rates.push_back(share);
  std::ranges::sort(rates, {}, [&](const Token* token) { return text.at(token); });
  const auto plain = text.of(Kind::Plain);
  if (rates.size() < 2 || plain.size() > 1 || text.numbers.size() != rates.size() + plain.size()) return std::nullopt;
  const auto is_rate = [](const Token* token) { return token->kind == Kind::Rate; };
  for (std::size_t index = 0; index + 1 < rates.size(); ++index) {
    const std::size_t behind = text.at(rates[index]) + (is_rate(rates[index]) ? 2 : 1);
    // "die hälfte von einem drittel": only an article between; "ein drittel der pizza, lisa ein viertel" names two
    // shares of one whole.
    std::size_t next = behind + 1;
    while (next < text.at(rates[index + 1]) && is_one_of(text.word(next), percent_words().articles)) ++next;
    const bool of_next =
        (text.near(behind, behind, {"von", "vom", "der", "des"}) && next == text.at(rates[index + 1])) ||
        text.near(behind, text.at(rates[index + 1]) - 1, percent_words().part_refers_back);
    if (!of_next) return std::nullopt;
  }
  std::vector<std::string> factors;
  for (const Token* rate : rates) factors.push_back(is_rate(rate) ? rate->value + " %" : "(" + rate->value + ")");
  PriceQuestion found;
  if (!plain.empty()) {
    const std::size_t whole = text.at(plain[0]);
    if (whole < text.at(rates.back()) || !text.before(whole, {"von", "vom", "der", "des"}, 1)) return std::nullopt;
    found.sum = plain[0]->value + " * " + join(factors, " * ");
    use_with_unit(found.reading, text.message, plain[0]->span);
  } else if (text.percent_asked || std::ranges::any_of(rates, is_rate)) {
    found = rate_found(text, join(factors, " * ") + " * 100", "", {});
  } else {
    found = {.sum = join(factors, " * "), .is_money = false, .is_fraction = true};
  }
  for (const Token* rate : rates) use_with_unit(found.reading, text.message, rate->span);
  return found;
}

/// "wovon sind 15 euro 20 prozent", "30 sind 40 % von was", "25 % sind 80 euro, wie viel sind 100 %": the whole
/// from a part and its rate.
std::optional<PriceQuestion> whole_from_part(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  const auto rates = text.of(Kind::Rate), plain = text.of(Kind::Plain);
  if (plain.size() != 1 || rates.empty() || rates.size() > 2 || text.numbers.size() != rates.size() + 1)
    return std::nullopt;
  const Token& part = *plain[0];
  if (rates.size() == 2) {
    // The rate asked for stands right behind the question: "wie viel sind 100 %", "was sind dann 30 %".
    const Token *given = rates[0], *asked = rates[1];
    if (text.at(&part) > text.at(asked) || text.at(given) > text.at(asked)) return std::nullopt;
    std::size_t back = text.at(asked);
    while (back > text.at(&part) + 1 && is_one_of(text.word(back - 1), {"viel", "sind", "ist", "macht", "machen",
                                                                        "dann", "denn", "waeren", "entsprechen"}))
      --back;
    if (!is_stem_word(text.word(back - 1), lexicon.what)) return std::nullopt;
    PriceQuestion found{.sum = fmt::format("{} / {} * {}", part.value, given->value, asked->value)};
    for (const Token* token : {given, asked, &part}) use_with_unit(found.reading, text.message, token->span);
    return found;
  }
  const std::size_t rate_at = text.at(rates[0]);
  // "von was", "von wie viel", "wovon", "grundwert", and "35 % davon sind 14" with the rate right before its part.
  bool asks_whole = text.has(lexicon.unknown_whole);
  if (rate_at < text.at(&part)) {
    std::size_t between = rate_at + 2;
    while (between < text.at(&part) &&
           is_one_of(text.word(between), {"davon", "von", "vom", "einer", "eines", "etwas", "zahl", "betrags", "sind",
                                          "ist", "entsprechen", "ergeben", "machen", "macht"}))
      ++between;
    asks_whole |= between == text.at(&part) && between > rate_at + 2 && text.has({"davon", "einer", "eines", "etwas"});
  }
  for (std::size_t index = 0; index + 1 < text.tokens.size(); ++index)
    asks_whole |= is_one_of(text.word(index), {"von", "vom"}) && is_stem_word(text.word(index + 1), lexicon.what);
  // "6 kinder sind 20 % der klasse, wie groß ist die klasse": the part said to be a rate of a whole asked after.
  if ((text.at(&part) + 2 == rate_at || (text.at(&part) + 3 == rate_at && !text.word(text.at(&part) + 1).empty())) &&
      is_one_of(text.word(rate_at - 1), {"sind", "ist", "entsprechen", "entspricht", "machen", "macht", "ergeben"}) &&
      is_one_of(text.word(rate_at + 2),
                {"der", "des", "von", "vom", "aller", "meines", "meiner", "unserer", "unseres"}))
    asks_whole |= text.near(rate_at + 3, text.tokens.size(), lexicon.what);
  if (!asks_whole) return std::nullopt;
  PriceQuestion found{.sum = fmt::format("{} / {} %", part.value, rates[0]->value)};
  use_with_unit(found.reading, text.message, part.span);
  use_with_unit(found.reading, text.message, rates[0]->span);
  return found;
}

/// "600 euro, die hälfte geht weg, dann ein drittel vom rest, was bleibt": shares that go one after another, each of
/// what the one before left; "ein drittel für miete, ein viertel für essen" both of the whole.
std::optional<PriceQuestion> remains_after_shares(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  const auto plain = text.of(Kind::Plain);
  std::vector<const Token*> shares = text.of(Kind::Share);
  for (const Token* rate : text.of(Kind::Rate)) shares.push_back(rate);
  std::ranges::sort(shares, {}, [&](const Token* token) { return text.at(token); });
  // "ein drittel vom lohn geht weg, dann ein viertel vom rest, lohn 2400": the whole named again with its amount.
  const auto names_whole_again = [&](std::size_t at) {
    if (at == 0) return false;
    const std::string& noun = text.word(at - 1);
    if (noun.size() < 3) return false;
    for (std::size_t index = 0; index + 2 < at; ++index)
      if (is_one_of(text.word(index), {"von", "vom", "des"}) && text.word(index + 1) == noun) return true;
    return false;
  };
  // "ich ess ein viertel, mein bruder die hälfte vom rest, wie viel ist übrig": of a whole that is one, or 100 %.
  if (plain.size() > 1 || shares.size() < 2 || text.numbers.size() != shares.size() + plain.size() ||
      (!plain.empty() && text.at(plain[0]) > text.at(shares[0]) &&
       !(text.at(plain[0]) > text.at(shares.back()) &&
         (text.before(text.at(plain[0]), {"von", "vom"}, 1) || names_whole_again(text.at(plain[0]))))) ||
      text.has(lexicon.rises) || text.has({"mwst", "ust", "mehrwert"}))
    return std::nullopt;
  // "was bleibt", "wie viel ist übrig", "was hab ich noch" ("nochmal" is no question).
  // "restaurant" begins with "rest" and asks nothing.
  const bool remains_asked = std::ranges::any_of(text.tokens, [&](const Token& token) {
    return !token.is_number && is_stem_word(token.folded, lexicon.remains_asked) &&
           !is_stem_word(token.folded, lexicon.not_remains);
  });
  if (!remains_asked && std::ranges::none_of(text.tokens, [](const Token& token) { return token.folded == "noch"; }))
    return std::nullopt;
  const auto share_of = [](const Token* token) {
    return token->kind == Kind::Rate ? token->value + " %" : "(" + token->value + ")";
  };
  // "dann ein drittel vom rest", "davon die hälfte": a share is of what the ones before left where its own clause says
  // so. "der rest geht an den verein" is a clause of its own and names what is asked, not a share of it.
  const auto clause_of_share = [&](std::size_t index) {
    std::size_t first = text.at(shares[index]), last = first;
    const std::size_t before = index == 0 ? 0 : text.at(shares[index - 1]) + 1;
    while (first > before && !is_one_of(text.word(first - 1), lexicon.clause_ends)) --first;
    // "ich esse ein drittel meine freundin ein viertel wieviel is uebrig": a question ends it too.
    while (last + 1 < text.tokens.size() && !text.tokens[last + 1].is_number &&
           !is_one_of(text.word(last + 1), lexicon.clause_ends) && !is_stem_word(text.word(last + 1), lexicon.what))
      ++last;
    return std::pair{first, last};
  };
  // "zu drei vierteln voll", "ein drittel ist noch da": a share that is there is no share taken; "dann noch ein
  // drittel" takes one more.
  for (std::size_t index = 0; index < shares.size(); ++index) {
    const auto [first, last] = clause_of_share(index);
    for (std::size_t at = first; at <= last; ++at)
      if ((is_stem_word(text.word(at), lexicon.present) && text.word(at) != "noch") ||
          is_stem_word(text.word(at), lexicon.filled))
        return std::nullopt;
  }
  const auto of_the_rest = [&](std::size_t index) {
    if (index == 0) return false;
    const auto [first, last] = clause_of_share(index);
    return text.near(first, last, lexicon.one_after_another);
  };
  // "mein bruder ein drittel, der rest geht an den verein, wie viel kriegt mein bruder": the share of one named beside
  // it is asked, not the rest. The word behind the question is its verb, which the clauses of the shares may share.
  const TextSpan asking = asking_clause(text.message);
  std::size_t asked_at = 0;
  while (asked_at < text.tokens.size() && text.tokens[asked_at].span.begin < asking.begin) ++asked_at;
  if (asking.begin != asking.end && !text.near(asked_at, text.tokens.size(), lexicon.remains_asked) &&
      std::none_of(text.tokens.begin() + static_cast<std::ptrdiff_t>(asked_at), text.tokens.end(),
                   [](const Token& token) { return token.folded == "noch"; })) {
    while (asked_at < text.tokens.size() &&
           (is_stem_word(text.word(asked_at), lexicon.questions) || is_one_of(text.word(asked_at), {"viel", "viele"})))
      ++asked_at;
    for (std::size_t at = asked_at + 1; at < text.tokens.size(); ++at) {
      const std::string& word = text.word(at);
      if (word.size() < 4) continue;
      const Texts stem{word.substr(0, 4)};
      for (std::size_t index = 0; index < shares.size(); ++index) {
        const auto [first, last] = clause_of_share(index);
        if (text.near(first, last, stem)) return std::nullopt;
      }
    }
  }
  const std::string whole = plain.empty() ? (text.percent_asked ? "100" : "1") : plain[0]->value;
  // What is left after each share: the whole less the shares of it, and that times what each share of the rest leaves.
  std::string sum = whole;
  std::vector<std::string> of_whole;
  for (std::size_t index = 0; index < shares.size(); ++index) {
    if (of_the_rest(index)) {
      if (!of_whole.empty()) sum += " * (1 - " + join(of_whole, " - ") + ")";
      of_whole.clear();
      sum += fmt::format(" * (1 - {})", share_of(shares[index]));
    } else if (sum != whole) {
      // "die hälfte vom rest, dann ein achtel vom ganzen": a share of the whole after a share of the rest.
      sum = fmt::format("({} - {} * {})", sum, whole, share_of(shares[index]));
    } else {
      of_whole.push_back(share_of(shares[index]));
    }
  }
  if (!of_whole.empty()) sum += " * (1 - " + join(of_whole, " - ") + ")";
  PriceQuestion found{.sum = std::move(sum)};
  use_role_words(found.reading, text.message, {"rest"});
  if (plain.empty()) {
    found.is_money = false;
    found.is_percent = text.percent_asked.has_value();
    found.is_fraction = !found.is_percent;
  } else {
    use_with_unit(found.reading, text.message, plain[0]->span);
  }
  for (const Token* share : shares) use_with_unit(found.reading, text.message, share->span);
  return found;
}

/// "jeder dritte von 96 gästen", "jeder vierte der 200 befragten, wie viel prozent".
std::optional<PriceQuestion> one_in_every(const PercentText& text) {
  const auto shares = text.of(Kind::Share), plain = text.of(Kind::Plain);
  if (shares.size() != 1 || plain.size() > 1 || text.numbers.size() != shares.size() + plain.size() ||
      !is_one_of(shares[0]->folded, percent_words().every))
    return std::nullopt;
  PriceQuestion found;
  if (text.percent_asked) {
    found = rate_found(text, fmt::format("({}) * 100", shares[0]->value), shares[0]->value, {shares[0]});
  } else {
    if (plain.empty()) return std::nullopt;
    found.sum = fmt::format("({}) * {}", shares[0]->value, plain[0]->value);
    found.is_money = false;
    use_with_unit(found.reading, text.message, shares[0]->span);
  }
  if (!plain.empty()) use_with_unit(found.reading, text.message, plain[0]->span);
  return found;
}

/// "fällt um 20 %, um wie viel prozent muss er wieder steigen": the rate back to where it began.
std::optional<PriceQuestion> rate_back(const PercentText& text) {
  const PercentWords& lexicon = percent_words();
  const auto rates = text.of(Kind::Rate);
  if (rates.size() != 1 || text.numbers.size() != 1 || !text.percent_asked || !text.has(lexicon.back_again) ||
      *text.percent_asked < text.at(rates[0]))
    return std::nullopt;
  const std::size_t rate_at = text.at(rates[0]);
  const bool fell = text.near(rate_at > 4 ? rate_at - 4 : 0, rate_at + 3, lexicon.falls);
  const bool rose = text.near(rate_at > 4 ? rate_at - 4 : 0, rate_at + 3, lexicon.rises);
  if (fell == rose) return std::nullopt;
  const std::string& rate = rates[0]->value;
  return rate_found(text,
                    fell ? fmt::format("{0} / (100 - {0}) * 100", rate) : fmt::format("{0} / (100 + {0}) * 100", rate),
                    "", {rates[0]});
}

/// "straße mit 12 % steigung, wie viele meter höhe auf 500 m": the rise over a distance at a gradient.
std::optional<PriceQuestion> rise_at_gradient(const PercentText& text) {
  const auto rates = text.of(Kind::Rate), plain = text.of(Kind::Plain);
  if (rates.size() != 1 || plain.size() != 1 || text.numbers.size() != 2 || text.percent_asked ||
      !text.has({"steigung", "gefaelle", "steigt", "anstieg"}))
    return std::nullopt;
  const std::vector<Amount> amounts = amounts_in(amount_words_of(with_decimal_points(text.message)));
  const auto length = std::ranges::find_if(amounts, [&](const Amount& amount) {
    return amount.value.to_double() == plain[0]->number && amount.unit->quantity == "Länge";
  });
  if (length == amounts.end()) return std::nullopt;
  // "wie viele höhenmeter", "wie viele meter geht es hoch": the rise in the unit asked for, else in that of the way.
  const ChatUnit* asked = unit_asked_in(with_decimal_points(text.message), "Länge");
  if (!asked && std::ranges::any_of(text.tokens, [&](const Token& token) {
        return is_one_of(token.folded, percent_words().metres_of_height);
      }))
    asked = chat_unit_for_symbol("m");
  if (!asked) asked = length->unit;
  const auto scale = unit_scale(*length->unit) / unit_scale(*asked);
  const auto digits = scale ? scale->decimal_text() : std::nullopt;
  if (!digits) return std::nullopt;
  PriceQuestion found{.sum = asked == length->unit
                                 ? fmt::format("{} * {} %", plain[0]->value, rates[0]->value)
                                 : fmt::format("{} * {} * {} %", plain[0]->value, *digits, rates[0]->value),
                      .is_money = false,
                      .unit = asked->symbol};
  use_with_unit(found.reading, text.message, plain[0]->span);
  use_with_unit(found.reading, text.message, rates[0]->span);
  return found;
}

}  // namespace

std::optional<PriceQuestion> gradient_rise_in(std::string_view message) { return rise_at_gradient(read_text(message)); }

std::optional<bool> asks_the_others(std::string_view message, std::size_t asked_from) {
  const PercentText text = read_text(message);
  std::size_t ask_first = 0;
  while (ask_first < text.tokens.size() && text.tokens[ask_first].span.begin < asked_from) ++ask_first;
  if (ask_first == 0 || ask_first == text.tokens.size()) return std::nullopt;
  const Side side = side_asked(text, {0, ask_first - 1}, {ask_first, text.tokens.size() - 1});
  if (side == Side::Unknown) return std::nullopt;
  return side == Side::Other;
}

std::optional<PriceQuestion> percent_question_in(std::string_view message) {
  const PercentText text = read_text(message);
  if (text.numbers.empty()) return std::nullopt;
  for (const auto reader : {change_of_rate, share_of_share, whole_from_part, remains_after_shares, one_in_every,
                            rate_back, rise_at_gradient, margin_or_markup, rate_of_change, part_of_whole})
    if (auto found = reader(text)) return found;
  return std::nullopt;
}

}  // namespace oxel
