/*
 * Turns a message about a rebate or surcharge on one of several equally priced things into the
 * text of a sum. ShareText holds the tokens and numbers, and the helpers search it with word lists
 * read once from an asset. The reader settles the direction of the share, then which thing it
 * holds for, then the roles of the remaining numbers, and last the periods; a second candidate for
 * a filled role ends it with nothing. What was understood is marked in one Reading that goes out
 * with the sum.
 */
#include "reading/share_on_one.h"

#include <algorithm>

#include "reading/german_notation.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct SharePeriod {
  std::string name;
  Texts words;
};
BOOST_DESCRIBE_STRUCT(SharePeriod, (), (name, words))

struct ShareOnOneWords {
  std::string comment;
  Texts only;
  Texts to;
  Texts one;
  Texts own;
  Texts firsts;
  Texts seconds;
  Texts thirds;
  // `less` and `more` are looked for anywhere inside a word, so a stem also hits in a compound
  // such as "geschwisterrabatt".
  Texts less;
  Texts more;
  Texts money_signs;
  Texts percent_signs;
  std::vector<SharePeriod> periods;
  // A period name and the factor, kept as text, that takes a price per that period to a year.
  std::vector<std::pair<std::string, std::string>> per_year;
  Texts asks_one;
};
BOOST_DESCRIBE_STRUCT(ShareOnOneWords, (),
                      (comment, only, to, one, own, firsts, seconds, thirds, less, more, money_signs, percent_signs,
                       periods, per_year, asks_one))

const ShareOnOneWords& share_on_one_words() {
  static const ShareOnOneWords words = read_asset<ShareOnOneWords>("reading/share_on_one_words.json");
  return words;
}

bool holds_any(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(stems, [&](const std::string& stem) { return word.contains(stem); });
}

/// The tokens of the message and what each number of it stands for.
struct ShareText {
  std::string_view message;
  std::vector<Word> tokens;
  std::vector<NumberPart> numbers;

  /// The first token at or behind `offset`.
  std::size_t token_at(std::size_t offset) const {
    return static_cast<std::size_t>(
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.begin >= offset; }) - tokens.begin());
  }
  bool is(std::size_t at, const Texts& words) const {
    return at < tokens.size() && is_one_of(tokens[at].folded, words);
  }
  std::string period_at(std::size_t at) const {
    if (at >= tokens.size()) return {};
    for (const SharePeriod& period : share_on_one_words().periods)
      if (begins_with_any(tokens[at].folded, period.words)) return period.name;
    return {};
  }
};

/// Where the share is said of one thing alone: "nur auf meins", "nur für eine", "nur auf 1". The token behind, or 0.
std::size_t one_named(const ShareText& text, Reading& reading) {
  const ShareOnOneWords& lexicon = share_on_one_words();
  for (std::size_t at = 0; at + 1 < text.tokens.size(); ++at) {
    // "auf meins": one's own needs no "nur".
    const bool only = at > 0 && text.is(at - 1, lexicon.only);
    // The word before "auf" decides which list the word behind it is held against. The index
    // returned lies two behind "auf" and is at least 2, so 0 stays free for nothing found; the
    // caller finds the named thing at one less.
    if (!text.is(at, lexicon.to) || !(only ? text.is(at + 1, lexicon.one) : text.is(at + 1, lexicon.own))) continue;
    for (std::size_t word = only ? at - 1 : at; word < at + 2; ++word) reading.use(text.tokens[word].span);
    return at + 2;
  }
  return 0;
}

/// The token of the first or second mark of a thing: "erstes", "fürs zweite", "1." of "1. kind". Nothing where the
/// message has none, or more than one.
std::optional<std::size_t> mark_at(const ShareText& text, const Texts& words, std::string_view digit,
                                   Reading& reading) {
  std::optional<std::size_t> found;
  for (std::size_t at = 0; at < text.tokens.size(); ++at) {
    // A digit is a mark only with a dot and a further token behind it, and not right after a
    // comma: "1. kind" passes, a "1." that ends the message does not.
    const bool ordinal = text.tokens[at].folded == digit && at + 2 < text.tokens.size() &&
                         text.tokens[at + 1].folded == "." && (at == 0 || text.tokens[at - 1].folded != ",");
    if (!ordinal && !text.is(at, words)) continue;
    if (found) return std::nullopt;
    found = at;
    reading.use(text.tokens[at].span);
    if (ordinal) reading.use(text.tokens[at + 1].span);
  }
  return found;
}

}  // namespace

bool marks_one_of_several(std::string_view message) {
  const ShareOnOneWords& lexicon = share_on_one_words();
  const ShareText text{message, tokens_in(message), numbers_in(message)};
  Reading ignored;
  // One ordinal word is enough here, thirds included, while the sum below needs both a first and a
  // second.
  return one_named(text, ignored) != 0 || std::ranges::any_of(text.tokens, [&](const Word& token) {
           return is_one_of(token.folded, lexicon.firsts) || is_one_of(token.folded, lexicon.seconds) ||
                  is_one_of(token.folded, lexicon.thirds);
         });
}

std::optional<PriceQuestion> share_on_one_in(std::string_view message) {
  const ShareOnOneWords& lexicon = share_on_one_words();
  const ShareText text{message, tokens_in(message), numbers_in(message)};
  if (!phrases_among(words_in(message), lexicon.asks_one).empty()) return std::nullopt;
  PriceQuestion found;
  Reading& reading = found.reading;
  // The direction of the share, from the one word that names it.
  int direction = 0;
  for (const Word& token : text.tokens) {
    const int sign = holds_any(token.folded, lexicon.less) ? -1 : holds_any(token.folded, lexicon.more) ? 1 : 0;
    if (sign == 0) continue;
    if (direction != 0) return std::nullopt;
    direction = sign;
    reading.use(token.span);
  }
  if (direction == 0) return std::nullopt;
  const std::size_t one_behind = one_named(text, reading);
  const std::optional<std::size_t> first = mark_at(text, lexicon.firsts, "1", reading);
  const std::optional<std::size_t> second = mark_at(text, lexicon.seconds, "2", reading);
  // Exactly one way of naming the thing has to hold: "nur auf meins", or a first and a second
  // mark. Both or neither gives nothing.
  if ((one_behind != 0) == (first && second)) return std::nullopt;
  const NumberPart* rate = nullptr;
  const NumberPart* price = nullptr;
  const NumberPart* count = nullptr;
  std::size_t price_token = 0;
  for (const NumberPart& number : text.numbers) {
    const std::size_t at = text.token_at(number.span.begin);
    const std::size_t behind = text.token_at(number.span.end);
    if ((first && second && (at == *first || at == *second)) || (one_behind != 0 && at + 1 == one_behind)) continue;
    // A sign behind the number decides first. Without one, a number with a fraction such as 39,90
    // is the price and a whole one such as 3 the count.
    const NumberPart** role = &count;
    if (text.is(behind, lexicon.percent_signs)) {
      role = &rate;
      reading.use(text.tokens[behind].span);
    } else if (text.is(behind, lexicon.money_signs)) {
      role = &price;
      reading.use(text.tokens[behind].span);
    } else if (number.value != static_cast<double>(static_cast<long long>(number.value))) {
      role = &price;
    }
    // The sum takes price and rate as typed in the message, so a number written as a word is
    // turned down.
    if (*role != nullptr || number.spelled) return std::nullopt;
    *role = &number;
    if (role == &price) price_token = at;
    reading.use(number.span);
  }
  if (!rate || !price) return std::nullopt;
  std::size_t things = 2;
  if (one_behind != 0) {
    if (!count || count->value < 2 || count->value > 1000) return std::nullopt;
    things = static_cast<std::size_t>(count->value);
  } else {
    // "erstes kind 320 €, fürs zweite 50 %": the price is the first one's, the share the second one's.
    const std::size_t rate_token = text.token_at(rate->span.begin);
    // "2 kinder, erstes kind 250 €": the two may be counted first.
    if ((count && count->value != 2) || !(*first < price_token && price_token < *second && *second < rate_token))
      return std::nullopt;
  }
  // "320 € im monat ... was im jahr": the period of the price, and the one asked.
  std::string told, asked;
  for (std::size_t at = 0; at < text.tokens.size(); ++at) {
    const std::string period = text.period_at(at);
    if (period.empty()) continue;
    // In "320 € im monat" the period is the third token behind the price, inside the window of
    // four. One outside the window, or met after `told` is filled, is the period asked; if that is
    // filled too, nothing is read.
    std::string& which = told.empty() && at > price_token && at <= price_token + 4 ? told : asked;
    if (!which.empty()) return std::nullopt;
    which = period;
    reading.use(text.tokens[at].span);
  }
  std::string times;
  if (!asked.empty() && asked != told) {
    const auto per = std::ranges::find(lexicon.per_year, told, &std::pair<std::string, std::string>::first);
    // Where the periods differ only a year can be asked for, and the period of the price needs a
    // factor in the asset.
    if (asked != "jahr" || per == lexicon.per_year.end()) return std::nullopt;
    times = per->second;
  }
  const std::string each = with_decimal_points(price->span.in(message));
  const std::string one =
      fmt::format("{} * (1 {} {} %)", each, direction < 0 ? "-" : "+", with_decimal_points(rate->span.in(message)));
  // Three tickets at 39,90 with 25 % off one give "2 * 39.90 + 39.90 * (1 - 25 %)", which is
  // 109.725. With a factor the brackets keep it on both parts: 320 and a second at half price are
  // 480 a month before it applies.
  const std::string rest = things == 2 ? each : fmt::format("{} * {}", things - 1, each);
  found.sum = times.empty() ? rest + " + " + one : fmt::format("({} + {}) * {}", rest, one, times);
  return found;
}

}  // namespace oxel
