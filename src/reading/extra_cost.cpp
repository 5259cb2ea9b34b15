/*
 * Finds the one further cost that has to be added to a price worked out with a rate. The message
 * must ask for a total and hold a rate before its money amounts are looked at. Around each amount
 * written in digits a clause is cut from the tokens, and the amount counts as the cost if that
 * clause holds a marking word and no other number. The word lists are loaded once and shared by
 * the helpers.
 */
#include "reading/extra_cost.h"

#include <algorithm>

#include "reading/german_notation.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct ExtraCostWords {
  std::string comment;
  Texts money_signs;
  Texts percent_signs;
  // These words do two jobs: they bound a clause, and they mark the amount behind them as a cost
  // on top.
  Texts joins;
  Texts costs;
  Texts totals;
};
// Boost.Describe knows only the fields named here, so a new word list has to be added to this line
// as well.
BOOST_DESCRIBE_STRUCT(ExtraCostWords, (), (comment, money_signs, percent_signs, joins, costs, totals))

const ExtraCostWords& extra_cost_words() {
  static const ExtraCostWords words = read_asset<ExtraCostWords>("reading/extra_cost_words.json");
  return words;
}

bool is_clause_sign(std::string_view token) { return is_one_of(token, {",", ";", "?", "!", ".", ":"}); }

/// Whether one of `phrases` stands among the words, each of its words beginning one of them in turn.
bool names_phrase(const std::vector<Word>& words, const Texts& phrases) {
  return std::ranges::any_of(phrases, [&](const std::string& phrase) {
    const std::vector<Word> parts = words_in(phrase);
    // An empty phrase would equal an empty stretch of words and so match every message, hence the
    // check on `parts`. Adding on the left keeps the unsigned sizes from wrapping when the phrase
    // is longer than the message.
    for (std::size_t at = 0; !parts.empty() && at + parts.size() <= words.size(); ++at)
      if (std::ranges::equal(parts, std::span(words).subspan(at, parts.size()),
                             [](const Word& part, const Word& word) { return word.folded.starts_with(part.folded); }))
        return true;
    return false;
  });
}

/// The tokens of the clause around token `at`: from the sign or joining word before it to the sign or joining word
/// behind it.
std::pair<std::size_t, std::size_t> clause_around(const std::vector<Word>& tokens, std::size_t at) {
  const Texts& joins = extra_cost_words().joins;
  std::size_t first = at;
  // The joining word in front stays in the clause, while the one behind ends it. Where "plus"
  // joins, "500 € plus 49 €" gives "500 €" and "plus 49 €", so only the second is marked.
  while (first > 0 && !is_clause_sign(tokens[first - 1].folded) && !begins_with_any(tokens[first].folded, joins))
    --first;
  std::size_t end = at + 1;
  while (end < tokens.size() && !is_clause_sign(tokens[end].folded) && !begins_with_any(tokens[end].folded, joins))
    ++end;
  return {first, end};
}

}  // namespace

std::optional<ExtraCost> extra_cost_in(std::string_view message) {
  const ExtraCostWords& lexicon = extra_cost_words();
  const std::vector<Word> tokens = tokens_in(message);
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (!names_phrase(words_in(message), lexicon.totals)) return std::nullopt;
  const auto token_behind = [&](const NumberPart& number) {
    const auto found =
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.begin >= number.span.end; });
    return found == tokens.end() ? std::string() : found->folded;
  };
  const auto is_rate = [&](const NumberPart& number) {
    return begins_with_any(token_behind(number), lexicon.percent_signs);
  };
  const auto is_money = [&](const NumberPart& number) {
    return begins_with_any(token_behind(number), lexicon.money_signs);
  };
  if (std::ranges::none_of(numbers, is_rate)) return std::nullopt;
  std::optional<ExtraCost> found;
  std::size_t prices = 0;
  for (const NumberPart& number : numbers) {
    if (!is_money(number) || number.spelled) continue;
    // Counted before the clause is judged, so that the main price, which fails the checks below,
    // still counts towards the two needed at the end.
    ++prices;
    const auto at = static_cast<std::size_t>(
        std::ranges::find_if(tokens, [&](const Word& token) { return token.span.begin >= number.span.begin; }) -
        tokens.begin());
    if (at >= tokens.size()) continue;
    const auto [first, end] = clause_around(tokens, at);
    const TextSpan clause{tokens[first].span.begin, tokens[end - 1].span.end};
    const auto in_clause = [&](const NumberPart& other) { return clause.overlaps(other.span); };
    const bool marked = std::ranges::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(first),
                                            tokens.begin() + static_cast<std::ptrdiff_t>(end), [&](const Word& token) {
                                              return begins_with_any(token.folded, lexicon.joins) ||
                                                     begins_with_any(token.folded, lexicon.costs);
                                            });
    // The count includes the amount itself, so a rate or a spelled number in the same clause rules
    // it out.
    if (!marked || std::ranges::count_if(numbers, in_clause) != 1) continue;
    // Two costs on top, or one that stands alone: nothing to add it to.
    if (found) return std::nullopt;
    found = ExtraCost{with_decimal_points(number.span.in(message)), clause};
  }
  if (!found || prices < 2) return std::nullopt;
  return found;
}

}  // namespace oxel
