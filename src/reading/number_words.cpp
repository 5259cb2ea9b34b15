/*
 * Reads German number words as exact fractions and can put digits in their place. Runs of folded
 * words are glued together and cut into lexicon parts by backtracking, and a small
 * recursive-descent reader turns each cut into a value or rejects it. Decimals behind a spoken
 * point are added afterwards, because they come as separate words and not as parts of one numeral.
 * The lexicon is loaded once, shared by these steps, and folded in the same way as the words
 * looked up in it.
 */
#include "reading/number_words.h"

#include <numeric>
#include <unordered_map>

#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

using Spellings = std::vector<std::pair<std::string, std::int64_t>>;

struct NumberWordLexicon {
  std::string comment;
  Spellings units;
  Spellings teens;
  Spellings tens;
  Spellings scales;
  Texts joiners;
  Texts decimal_points;
  Spellings denominators;
  Texts denominator_suffixes;
  /// "einhalb", "einviertel": one share of the denominator beside it, on top of a whole ("zweieinviertel").
  std::vector<std::pair<std::string, std::int64_t>> plus_a_share;
  std::vector<std::pair<std::string, std::string>> named_values;
  /// "dutzend": a count of which the number before it says how many.
  Spellings multiples;
  Texts articles;
};
BOOST_DESCRIBE_STRUCT(NumberWordLexicon, (),
                      (comment, units, teens, tens, scales, joiners, decimal_points, denominators, denominator_suffixes,
                       plus_a_share, named_values, multiples, articles))

/// What a part of a spelled number does.
enum class PartKind { Unit, Teen, Ten, Scale, Joiner, Denominator, DenominatorSuffix, PlusAShare, Named, Multiple };

struct Part {
  PartKind kind;
  // A whole number for counts, 1/n for Denominator and PlusAShare, and unused for Joiner and
  // DenominatorSuffix.
  SpelledValue value;
};

struct Lexicon {
  NumberWordLexicon words;
  // A multimap, because one spelling may stand for several kinds of part; the reader decides which
  // of them fits.
  std::unordered_multimap<std::string, Part> parts;
  // Length in bytes of the longest folded spelling, which bounds the pieces that `read_parts` has
  // to try.
  std::size_t longest = 0;
};

SpelledValue whole(std::int64_t value) { return {value, 1}; }

SpelledValue reduced(std::int64_t numerator, std::int64_t denominator) {
  // The divisor is 0 only for 0/0, which becomes plain 0. It is never negative, so a positive
  // denominator stays positive: 6/4 gives 3/2.
  const std::int64_t divisor = std::gcd(numerator, denominator);
  return divisor == 0 ? SpelledValue{} : SpelledValue{numerator / divisor, denominator / divisor};
}

// Takes "3/4" as well as a plain "3", which gets the denominator 1. Text that does not parse and a
// zero denominator give nothing.
std::optional<SpelledValue> fraction_text_value(std::string_view text) {
  const auto parts = split_once(text, "/");
  const auto numerator = parse_integer<std::int64_t>(parts ? parts->first : text);
  const auto denominator = parts ? parse_integer<std::int64_t>(parts->second) : std::optional<std::int64_t>(1);
  if (!numerator || !denominator || *denominator == 0) return std::nullopt;
  return reduced(*numerator, *denominator);
}

Lexicon read_lexicon() {
  Lexicon lexicon{.words = read_asset<NumberWordLexicon>("reading/number_words.json")};
  const auto add = [&](std::string spelling, PartKind kind, SpelledValue value) {
    spelling = folded_for_reading(spelling);
    lexicon.longest = std::max(lexicon.longest, spelling.size());
    lexicon.parts.emplace(std::move(spelling), Part{kind, value});
  };
  const NumberWordLexicon& words = lexicon.words;
  for (const auto& [spelling, value] : words.units) add(spelling, PartKind::Unit, whole(value));
  for (const auto& [spelling, value] : words.teens) add(spelling, PartKind::Teen, whole(value));
  for (const auto& [spelling, value] : words.tens) add(spelling, PartKind::Ten, whole(value));
  for (const auto& [spelling, value] : words.scales) add(spelling, PartKind::Scale, whole(value));
  for (const auto& spelling : words.joiners) add(spelling, PartKind::Joiner, {});
  for (const auto& [spelling, value] : words.denominators) add(spelling, PartKind::Denominator, {1, value});
  for (const auto& spelling : words.denominator_suffixes) add(spelling, PartKind::DenominatorSuffix, {});
  for (const auto& [spelling, denominator] : words.plus_a_share) add(spelling, PartKind::PlusAShare, {1, denominator});
  // `value()` throws on a named value that is no fraction, so a bad entry fails while the lexicon
  // loads and not later in a message.
  for (const auto& [spelling, value] : words.named_values)
    add(spelling, PartKind::Named, fraction_text_value(value).value());
  for (const auto& [spelling, value] : words.multiples) add(spelling, PartKind::Multiple, whole(value));
  return lexicon;
}

const Lexicon& lexicon() {
  static const Lexicon lexicon = read_lexicon();
  return lexicon;
}

/// Reads the parts of one spelled number by the grammar of German numerals:
///
///     number    = (named | [cardinal] [denominator | "einhalb" | "einviertel" | ...]) [multiple]  ("ein halbes
///                 dutzend" is 6)
///     cardinal  = [below1000] scale(≥ 1000) [cardinal below that scale] | below1000
///     below1000 = [below100] "hundert" [below100] | below100          ("neunzehnhundert" is 1900)
///     below100  = unit ["und" ten] | teen | ten
class PartReader {
 public:
  explicit PartReader(const std::vector<Part>& parts) : parts_(parts) {}

  std::optional<SpelledValue> number() {
    std::optional<SpelledValue> value = count_or_share();
    if (is(PartKind::Multiple)) {
      // A multiple without a count stands for one of it. With 1/2 before a multiple of 12 the
      // result is 12/2, so 6, and no longer marked as a share.
      const std::int64_t each = parts_[next_++].value.numerator;
      const SpelledValue count = value.value_or(whole(1));
      value = reduced(count.numerator * each, count.denominator);
    }
    // Parts left over mean that this cut does not follow the grammar; `read_parts` then goes on to
    // the next one.
    return at_end() ? value : std::nullopt;
  }

 private:
  std::optional<SpelledValue> count_or_share() {
    if (is(PartKind::Named)) return parts_[next_++].value;
    const std::optional<std::int64_t> count = cardinal(std::numeric_limits<std::int64_t>::max());
    std::optional<SpelledValue> value = count ? std::optional(whole(*count)) : std::nullopt;
    if (is(PartKind::PlusAShare) && count) {
      const std::int64_t denominator = parts_[next_++].value.denominator;
      // Two wholes and a quarter: (2 * 4 + 1) / 4 = 9/4. Without a count before it the part stays
      // unread and the cut fails.
      value = reduced(*count * denominator + 1, denominator);
    } else if (is(PartKind::Denominator)) {
      value = reduced(count.value_or(1), parts_[next_++].value.denominator);
      // Set after `reduced`, which returns a fresh value without the mark.
      value->is_share = true;
    } else if (is(PartKind::DenominatorSuffix) && count && *count >= 20) {
      ++next_;
      value = reduced(1, *count);
      value->is_share = true;
    }
    return value;
  }

  bool at_end() const { return next_ == parts_.size(); }
  bool is(PartKind kind) const { return !at_end() && parts_[next_].kind == kind; }
  bool is_scale(std::int64_t scale) const { return is(PartKind::Scale) && parts_[next_].value.numerator == scale; }

  std::optional<std::int64_t> below100() {
    if (is(PartKind::Teen) || is(PartKind::Ten)) return parts_[next_++].value.numerator;
    if (!is(PartKind::Unit)) return std::nullopt;
    const std::int64_t unit = parts_[next_++].value.numerator;
    // The joiner is consumed only with a ten behind it: 4, joiner, 20 gives 24. Otherwise the
    // position stays on the joiner.
    if (is(PartKind::Joiner) && next_ + 1 < parts_.size() && parts_[next_ + 1].kind == PartKind::Ten) {
      next_ += 2;
      return unit + parts_[next_ - 1].value.numerator;
    }
    return unit;
  }

  std::optional<std::int64_t> below1000() {
    std::optional<std::int64_t> value = below100();
    if (is_scale(100)) {
      ++next_;
      // A bare hundred counts as 1 * 100. The count may go up to 99, so despite the name the
      // result can pass 1000, and `cardinal` has to check it against its limit.
      value = value.value_or(1) * 100 + below100().value_or(0);
    }
    return value;
  }

  /// A number below `limit`.
  std::optional<std::int64_t> cardinal(std::int64_t limit) {
    const std::size_t start = next_;
    std::optional<std::int64_t> value = below1000();
    if (is(PartKind::Scale) && parts_[next_].value.numerator >= 1000 && parts_[next_].value.numerator < limit) {
      const std::int64_t scale = parts_[next_++].value.numerator;
      const std::int64_t count = value.value_or(1);
      if (count >= 1000) return std::nullopt;
      // The scale just read is the limit for the rest, so scales must fall from left to right: 3 *
      // 1000 + 200 is 3200.
      value = count * scale + cardinal(scale).value_or(0);
    }
    if (value && *value >= limit) {
      // Gives the parts back, so that a remainder too large for its place is left unread. 1000
      // followed by 1900 is thus no number, rather than 2900.
      next_ = start;
      return std::nullopt;
    }
    return value;
  }

  const std::vector<Part>& parts_;
  std::size_t next_ = 0;
};

/// Tries every way of cutting `word` into parts of the lexicon, longest parts first.
std::optional<SpelledValue> read_parts(std::string_view word, std::vector<Part>& parts) {
  // The whole word is cut up; only now is the grammar asked, and a refusal sends the search back
  // to shorter parts or another kind for the same spelling.
  if (word.empty()) return PartReader(parts).number();
  for (std::size_t length = std::min(word.size(), lexicon().longest); length > 0; --length) {
    const auto [first, last] = lexicon().parts.equal_range(std::string(word.substr(0, length)));
    for (auto part = first; part != last; ++part) {
      parts.push_back(part->second);
      if (const auto value = read_parts(word.substr(length), parts)) return value;
      // Undoes the failed choice, so that `parts` again holds just the cut of the text before
      // `word`.
      parts.pop_back();
    }
  }
  return std::nullopt;
}

bool is_article(std::string_view folded) { return is_one_of(folded, lexicon().words.articles); }
bool is_decimal_point(std::string_view folded) { return is_one_of(folded, lexicon().words.decimal_points); }

bool has_letters_only(std::string_view folded) {
  return !folded.empty() && std::ranges::all_of(folded, [](char c) { return is_ascii_lower(c); });
}

/// "zwei komma fuenf" and "drei komma eins vier": the digits behind the decimal point, one word each.
std::optional<SpelledValue> with_decimals(SpelledValue value, const std::vector<Word>& words, std::size_t& index) {
  // `index` is the word behind the number. Fractions take no decimals, and a point as the last
  // word is left alone.
  if (value.denominator != 1 || index + 1 >= words.size() || !is_decimal_point(words[index].folded)) return value;
  std::int64_t scale = 1, decimals = 0;
  std::size_t next = index + 1;
  // The bound on `scale` stops after nine decimals.
  for (; next < words.size() && scale < 1'000'000'000; ++next) {
    const auto digit = spelled_number(words[next].folded);
    if (!digit || digit->denominator != 1 || digit->numerator > 9 || is_article(words[next].folded)) break;
    decimals = decimals * 10 + digit->numerator;
    scale *= 10;
  }
  // No digit followed, so `index` is not moved and the point stays outside the number.
  if (scale == 1) return value;
  index = next;
  // "drei komma eins vier" has decimals 14 and scale 100: 314/100, reduced to 157/50.
  return reduced(value.numerator * scale + decimals, scale);
}

}  // namespace

std::string SpelledValue::german_text() const {
  if (denominator == 1) return std::to_string(numerator);
  // A decimal ends only if its reduced denominator has no prime factors but 2 and 5; whatever is
  // left in `rest` would make the division below run forever.
  std::int64_t rest = denominator;
  while (rest % 2 == 0) rest /= 2;
  while (rest % 5 == 0) rest /= 5;
  if (rest != 1 || is_share) return std::to_string(numerator) + "/" + std::to_string(denominator);
  std::string text = std::to_string(numerator / denominator) + ",";
  // Long division, one digit a turn: 157/50 leaves 7, then 70/50 writes 1 and leaves 20, then
  // 200/50 writes 4, giving "3,14".
  for (std::int64_t remainder = std::abs(numerator % denominator); remainder != 0;
       remainder = remainder * 10 % denominator)
    text += static_cast<char>('0' + remainder * 10 / denominator);
  // Between -1 and 0 the whole part is 0 and loses the sign, so it is put back here.
  return (numerator < 0 && numerator / denominator == 0 ? "-" : "") + text;
}

std::optional<SpelledValue> spelled_number(std::string_view folded_word) {
  if (!has_letters_only(folded_word)) return std::nullopt;
  std::vector<Part> parts;
  return read_parts(folded_word, parts);
}

std::vector<NumberInWords> numbers_in_words(std::string_view message) {
  constexpr std::size_t kLongestRun = 4;
  const std::vector<Word> words = words_in(message);
  std::vector<NumberInWords> numbers;
  for (std::size_t index = 0; index < words.size();) {
    // The longest run of words that reads as one number: "eine million", "drei viertel".
    std::optional<SpelledValue> value;
    std::size_t end = index;
    std::string glued;
    for (std::size_t next = index; next < words.size() && next < index + kLongestRun; ++next) {
      if (!has_letters_only(words[next].folded)) break;
      glued += words[next].folded;
      // A run that does not read yet is not given up, and a longer one that does replaces a
      // shorter: "eine" is overtaken by "eine million".
      if (const auto read = spelled_number(glued)) {
        value = read;
        end = next + 1;
      }
    }
    const bool is_lone_article = end == index + 1 && is_article(words[index].folded);
    // "siebenmal acht": a number glued to the "mal" that multiplies it; "einmal" is once, no factor.
    if (const std::string_view folded = words[index].folded;
        !value && folded.ends_with("mal") && folded.size() > 3 && !folded.starts_with("ein")) {
      const std::string_view stem = folded.substr(0, folded.size() - 3);
      if (const auto factor = spelled_number(stem); factor && factor->denominator == 1) {
        // The span covers the stem alone, so "mal" stays in the message as the operator.
        numbers.push_back({{words[index].span.begin, words[index].span.begin + stem.size()}, *factor});
        ++index;
        continue;
      }
    }
    if (!value || is_lone_article) {
      ++index;
      continue;
    }
    // Moves `end` past any decimals, so it must run before the span is built from `words[end -
    // 1]`.
    value = with_decimals(*value, words, end);
    numbers.push_back({{words[index].span.begin, words[end - 1].span.end}, *value});
    index = end;
  }
  return numbers;
}

std::string with_digits(std::string_view message) {
  std::string text;
  std::size_t copied = 0;
  // Relies on the spans coming in order and without overlap; the text between them is copied
  // unchanged.
  for (const NumberInWords& number : numbers_in_words(message)) {
    text.append(message.substr(copied, number.span.begin - copied)).append(number.value.german_text());
    copied = number.span.end;
    // "7mal" reads as "7 mal".
    if (copied < message.size() && is_ascii_alpha(message[copied])) text += ' ';
  }
  return text.append(message.substr(copied));
}

}  // namespace oxel
