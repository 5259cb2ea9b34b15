#include "reading/amount_suffixes.h"

#include "reading/amounts.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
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
};
BOOST_DESCRIBE_STRUCT(SuffixLexicon, (), (comment, attached, apart))

const SuffixLexicon& suffix_lexicon() {
  static const SuffixLexicon lexicon = read_asset<SuffixLexicon>("reading/amount_suffixes.json");
  return lexicon;
}

/// The word right behind `at` (after spaces when `apart`), up to a sign or space, and where it ends.
std::optional<std::pair<std::string, std::size_t>> word_behind(std::string_view message, std::size_t at, bool apart) {
  std::size_t begin = at;
  if (apart) {
    while (begin < message.size() && message[begin] == ' ') ++begin;
    if (begin == at) return std::nullopt;
  }
  std::size_t end = begin;
  while (end < message.size() && is_ascii_alpha(message[end])) ++end;
  if (end == begin) return std::nullopt;
  // "10k€" and "3 tsd." end the short form; "10kg" and "2 mioso" are other words.
  if (end < message.size() && (static_cast<unsigned char>(message[end]) >= 0x80 || is_ascii_digit(message[end])))
    return std::nullopt;
  std::size_t after = end;
  if (after < message.size() && message[after] == '.' &&
      (after + 1 == message.size() || !is_ascii_digit(message[after + 1])))
    ++after;
  return std::pair{to_lower(message.substr(begin, end - begin)), after};
}

}  // namespace

TextSpan SuffixedAmounts::typed_span(TextSpan written) const {
  const auto at = [&](std::size_t position, bool is_end) {
    std::ptrdiff_t shift = 0;
    for (const Replaced& piece : replaced) {
      if (position < piece.written.begin || (is_end && position == piece.written.begin)) break;
      if (position < piece.written.end || (is_end && position == piece.written.end))
        return is_end ? piece.typed.end : piece.typed.begin;
      shift = static_cast<std::ptrdiff_t>(piece.typed.end) - static_cast<std::ptrdiff_t>(piece.written.end);
    }
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(position) + shift);
  };
  return {at(written.begin, false), at(written.end, true)};
}

SuffixedAmounts with_suffixed_amounts(std::string_view message) {
  SuffixedAmounts result;
  std::size_t copied = 0;
  for (const NumberPart& number : numbers_in(message)) {
    if (number.spelled || number.span.begin < copied) continue;
    std::optional<long long> factor;
    std::size_t end = number.span.end;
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
    const auto value = amount_of(number.value);
    const auto scaled = value ? *value * *Fraction::of(*factor, 1) : std::nullopt;
    const auto digits = scaled ? scaled->decimal_text() : std::nullopt;
    if (!digits) continue;
    result.text.append(message.substr(copied, number.span.begin - copied));
    const std::size_t begin = result.text.size();
    result.text += replace_all(*digits, ".", ",");
    result.replaced.push_back({{begin, result.text.size()}, {number.span.begin, end}});
    copied = end;
  }
  result.text.append(message.substr(copied));
  return result;
}

}  // namespace oxel
