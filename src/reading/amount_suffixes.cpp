/*
 * Rewrites short amounts so that later readers see plain digits and units. It walks the numbers
 * from left to right and tries four readings in turn: a mixed number, bare minutes, a speed before
 * a driving word, and a short form for thousands or millions; the first that fits wins. `copied`
 * marks how far the message has been taken over, and each rewrite moves it on. Each replacement
 * pairs its span in the new text with its span in the message.
 */
#include "reading/amount_suffixes.h"

#include <cmath>
#include <regex>

#include "reading/amounts.h"
#include "reading/durations.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct Suffix {
  std::string word;
  long long factor = 1;
};
BOOST_DESCRIBE_STRUCT(Suffix, (), (word, factor))

struct SuffixLexicon {
  std::string comment;
  std::vector<Suffix> attached;
  std::vector<Suffix> apart;
  /// "darf nur 80 fahren": a bare number before these is a speed in km/h.
  Texts driving;
};
BOOST_DESCRIBE_STRUCT(SuffixLexicon, (), (comment, attached, apart, driving))

const SuffixLexicon& suffix_lexicon() {
  static const SuffixLexicon lexicon = read_asset<SuffixLexicon>("reading/amount_suffixes.json");
  return lexicon;
}

/// The word right behind `at` (after spaces when `apart`), up to a sign or space, and where it ends.
std::optional<std::pair<std::string, std::size_t>> word_behind(std::string_view message, std::size_t at, bool apart) {
  std::size_t begin = at;
  if (apart) {
    while (begin < message.size() && message[begin] == ' ') ++begin;
    // Needs at least one space, so the attached and the apart lookup cannot both match the same
    // text.
    if (begin == at) return std::nullopt;
  }
  std::size_t end = begin;
  while (end < message.size() && is_ascii_alpha(message[end])) ++end;
  if (end == begin) return std::nullopt;
  // "10k€" and "3 tsd." end the short form; "10kg" and "2 mioso" are other words.
  if (end < message.size() && (static_cast<unsigned char>(message[end]) >= 0x80 || is_ascii_digit(message[end])))
    return std::nullopt;
  std::size_t after = end;
  // The dot of an abbreviation belongs to the word, so "3 tsd." is replaced as a whole; a dot
  // before a digit is left alone.
  if (after < message.size() && message[after] == '.' &&
      (after + 1 == message.size() || !is_ascii_digit(message[after + 1])))
    ++after;
  return std::pair{to_lower(message.substr(begin, end - begin)), after};
}

}  // namespace

SuffixedAmounts with_suffixed_amounts(std::string_view message) {
  SuffixedAmounts result;
  std::size_t copied = 0;
  // "7 1/2 zoll", "1 3/4 liter": a whole and a proper fraction behind it are one mixed number.
  static const std::regex kFractionBehind(R"( (\d{1,3})/(\d{1,3})(?![\d/]|[.,]\d))");
  const std::vector<TextSpan> bare_minutes = bare_minutes_in(message);
  for (const NumberPart& number : numbers_in(message)) {
    // The 1 and the 2 of "7 1/2" may come up again as numbers of their own; they lie before
    // `copied` and are skipped.
    if (number.spelled || number.span.begin < copied) continue;
    std::match_results<std::string_view::const_iterator> fraction;
    if (number.value >= 0 && number.value == std::floor(number.value) &&
        !message.substr(number.span.begin, number.span.end - number.span.begin).contains(',') &&
        !message.substr(number.span.begin, number.span.end - number.span.begin).contains('.') &&
        std::regex_search(message.begin() + static_cast<std::ptrdiff_t>(number.span.end), message.end(), fraction,
                          kFractionBehind, std::regex_constants::match_continuous)) {
      const auto numerator = parse_integer<long long>(fraction.str(1)),
                 denominator = parse_integer<long long>(fraction.str(2));
      const auto whole = amount_of(number);
      // Only a proper fraction counts, which also keeps a zero denominator out: 1/2 passes, 3/2
      // and 1/0 do not.
      const auto share = numerator && denominator && *numerator > 0 && *numerator < *denominator
                             ? Fraction::of(*numerator, *denominator)
                             : std::nullopt;
      const auto mixed = whole && share ? *whole + *share : std::nullopt;
      // Only where it has a decimal of its own: "2 1/3" stays as typed.
      if (const auto digits = mixed ? mixed->decimal_text() : std::nullopt) {
        const std::size_t end = number.span.end + static_cast<std::size_t>(fraction.length(0));
        result.text.append(message.substr(copied, number.span.begin - copied));
        // Taken after the text before the number is appended, so the span points into the new
        // text: "1 3/4" at 0 to 5 becomes "1,75" at 0 to 4.
        const std::size_t begin = result.text.size();
        result.text += replace_all(*digits, ".", ",");
        result.replaced.push_back({{begin, result.text.size()}, {number.span.begin, end}});
        copied = end;
        continue;
      }
    }
    // "3 stunden 30", "1 std 45": the minutes bare behind the hours.
    if (std::ranges::find(bare_minutes, number.span) != bare_minutes.end() && !unit_behind(message, number.span)) {
      result.text.append(message.substr(copied, number.span.end - copied));
      const std::size_t begin = result.text.size();
      result.text += " min";
      // Nothing was typed for the unit, so its source is an empty span right behind the number.
      result.replaced.push_back({{begin, result.text.size()}, {number.span.end, number.span.end}});
      copied = number.span.end;
      continue;
    }
    // "ich darf nur 80 fahren": a speed on the road, without its unit.
    if (const auto behind = word_behind(message, number.span.end, true);
        behind && is_one_of(behind->first, suffix_lexicon().driving) && number.value >= 5 && number.value <= 300 &&
        !unit_behind(message, number.span)) {
      result.text.append(message.substr(copied, number.span.end - copied));
      const std::size_t begin = result.text.size();
      result.text += " km/h";
      result.replaced.push_back({{begin, result.text.size()}, {number.span.end, number.span.end}});
      copied = number.span.end;
      continue;
    }
    std::optional<long long> factor;
    std::size_t end = number.span.end;
    // The attached form is tried first, and a factor found there ends the search. Each form has
    // its own word list.
    for (const bool apart : {false, true}) {
      const auto behind = word_behind(message, number.span.end, apart);
      if (!behind || factor) continue;
      for (const Suffix& suffix : apart ? suffix_lexicon().apart : suffix_lexicon().attached)
        if (behind->first == suffix.word) {
          factor = suffix.factor;
          end = behind->second;
        }
    }
    if (!factor) continue;
    const auto value = amount_of(number);
    // Exact fractions keep rounding out: "2,5k" is 5/2 * 1000 = 2500. Where a step has no result,
    // the amount stays as typed.
    const auto scaled = value ? *value * *Fraction::of(*factor, 1) : std::nullopt;
    const auto digits = scaled ? scaled->decimal_text() : std::nullopt;
    if (!digits) continue;
    result.text.append(message.substr(copied, number.span.begin - copied));
    const std::size_t begin = result.text.size();
    result.text += replace_all(*digits, ".", ",");
    result.replaced.push_back({{begin, result.text.size()}, {number.span.begin, end}});
    copied = end;
  }
  // The tail after the last rewrite, or the whole message when there was none.
  result.text.append(message.substr(copied));
  return result;
}

}  // namespace oxel
