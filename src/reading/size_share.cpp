/*
 * Looks for exactly one share, such as "2/3", "90 %" or a spelled fraction, that nearby words tie
 * to a size. The message is tokenized once, candidates_in gathers each share it recognises as a
 * token range, and size_share_asked keeps a candidate only if a marker word stands close to it.
 * The result carries the factor, a display form and the spans of the words used. The vocabulary
 * comes from a JSON asset shared by both steps.
 */
#include "reading/size_share.h"

#include "reading/number_words.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct SizeShareWords {
  std::string comment;
  Texts fills;
  Texts of_it;
  Texts leads;
  Texts percent_words;
  Texts halves;
  Texts written_halves;
  Texts rest_words;
  // How many tokens after a share are searched for its marker: with 2, a share in tokens 3 to 5
  // looks at tokens 6 and 7.
  std::size_t reach = 2;
};
// Boost.Describe sees only the members listed here, so a new field has to be added to this list as
// well.
BOOST_DESCRIBE_STRUCT(SizeShareWords, (),
                      (comment, fills, of_it, leads, percent_words, halves, written_halves, rest_words, reach))

const SizeShareWords& size_share_words() {
  // Loaded on the first call and kept; if loading throws, the next call tries again.
  static const SizeShareWords words = read_asset<SizeShareWords>("reading/size_share_words.json");
  return words;
}

/// A share standing in the tokens `first` to `last`, not yet known to be one of a size.
struct Candidate {
  std::size_t first = 0;
  // One past the last token, so "2/3" at token 4 has first 4 and last 7.
  std::size_t last = 0;
  std::string factor;
  std::string shown;
  /// "halbvoll" says its fill itself.
  bool is_filled = false;
};

// Gives nothing for zero, negatives, fractions or text that is no number, which also keeps a zero
// denominator out.
std::optional<double> whole_number(const Word& token) {
  const auto value = parse_real(token.folded);
  if (!value || *value <= 0 || *value != static_cast<double>(static_cast<long long>(*value))) return std::nullopt;
  return value;
}

std::vector<Candidate> candidates_in(std::string_view message, const std::vector<Word>& tokens) {
  const SizeShareWords& lexicon = size_share_words();
  std::vector<Candidate> found;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const std::string& folded = tokens[index].folded;
    if (is_one_of(folded, lexicon.written_halves)) {
      found.push_back({index, index + 1, "1 / 2", "1/2", true});
      continue;
    }
    if (is_one_of(folded, lexicon.halves)) {
      found.push_back({index, index + 1, "1 / 2", "1/2"});
      continue;
    }
    // "2/3", written together.
    if (index + 2 < tokens.size() && tokens[index + 1].folded == "/" &&
        tokens[index + 1].span.begin == tokens[index].span.end &&
        tokens[index + 2].span.begin == tokens[index + 1].span.end) {
      const auto numerator = whole_number(tokens[index]), denominator = whole_number(tokens[index + 2]);
      if (numerator && denominator && *numerator < *denominator)
        found.push_back({index, index + 3, fmt::format("{} / {}", plain_number(*numerator), plain_number(*denominator)),
                         fmt::format("{}/{}", plain_number(*numerator), plain_number(*denominator))});
      // Together with the loop's own step this passes all three tokens, even if the fraction was
      // refused, as "3/2" is.
      index += 2;
    }
  }
  // Index of the first token that begins at or after a byte offset, or tokens.size() if there is
  // none, so callers check before indexing.
  const auto token_at = [&](std::size_t offset) {
    return static_cast<std::size_t>(
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.begin >= offset; }) - tokens.begin());
  };
  // "90 %", "12,5 prozent".
  for (const NumberPart& number : numbers_in(message)) {
    // The number may cover several tokens; `last` is the one right after it and must be the
    // percent word.
    const std::size_t first = token_at(number.span.begin), last = token_at(number.span.end);
    if (number.spelled || last >= tokens.size() || !is_one_of(tokens[last].folded, lexicon.percent_words)) continue;
    if (number.value <= 0 || number.value > 100) continue;
    found.push_back({first, last + 1, fmt::format("{} / 100", plain_number(number.value)),
                     fmt::format("{} %", std::string(number.span.in(message)))});
  }
  // "drei viertel", "die hälfte", "ein drittel".
  for (const NumberInWords& number : numbers_in_words(message)) {
    if (!number.value.is_share || number.value.numerator >= number.value.denominator) continue;
    const std::size_t begin = token_at(number.span.begin), end = token_at(number.span.end);
    if (begin == end) continue;
    // A word already taken by the token pass must not be added again: two marked candidates would
    // make size_share_asked give up.
    if (std::ranges::any_of(
            found, [&](const Candidate& candidate) { return candidate.first == begin || candidate.last - 1 == begin; }))
      continue;
    found.push_back({begin, end, fmt::format("{} / {}", number.value.numerator, number.value.denominator),
                     fmt::format("{}/{}", number.value.numerator, number.value.denominator)});
  }
  return found;
}

}  // namespace

std::optional<SizeShare> size_share_asked(std::string_view message) {
  const SizeShareWords& lexicon = size_share_words();
  const std::vector<Word> tokens = tokens_in(message);
  // A single rest word anywhere in the message ends the reading, whatever shares it holds.
  if (std::ranges::any_of(tokens, [&](const Word& token) { return is_one_of(token.folded, lexicon.rest_words); }))
    return std::nullopt;
  std::optional<SizeShare> share;
  for (const Candidate& candidate : candidates_in(message, tokens)) {
    std::optional<std::size_t> marker;
    if (candidate.is_filled) marker = candidate.first;
    // A bare half needs a word from `fills` after it; the `of_it` words, before or after, do not
    // count for it.
    const bool is_half = !candidate.is_filled && is_one_of(tokens[candidate.first].folded, lexicon.halves);
    for (std::size_t at = candidate.last; at < std::min(tokens.size(), candidate.last + lexicon.reach) && !marker; ++at)
      if (is_one_of(tokens[at].folded, lexicon.fills) || (!is_half && is_one_of(tokens[at].folded, lexicon.of_it)))
        marker = at;
    // "davon 2/3 rasen".
    if (!marker && !is_half && candidate.first > 0 && is_one_of(tokens[candidate.first - 1].folded, lexicon.of_it))
      marker = candidate.first - 1;
    // A share without a marker is skipped and does not stop another one from being found.
    if (!marker) continue;
    // Two shares of one size are more than this reader knows.
    if (share) return std::nullopt;
    share = SizeShare{.factor = candidate.factor, .shown = candidate.shown};
    for (std::size_t at = candidate.first; at < candidate.last; ++at) share->words.push_back(tokens[at].span);
    share->words.push_back(tokens[*marker].span);
    // Walks back over an unbroken run of lead words; testing at > 0 first keeps the unsigned index
    // from wrapping at the start of the message.
    for (std::size_t at = candidate.first; at > 0 && is_one_of(tokens[at - 1].folded, lexicon.leads); --at)
      share->words.push_back(tokens[at - 1].span);
  }
  return share;
}

}  // namespace oxel
