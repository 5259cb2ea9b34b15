/*
 * Works back from a part and its percentage to the whole, or to what is left of it. The message
 * must hold exactly two numbers, one with a percent sign and one an amount of money or a count,
 * tied by an equating word. The checks come first and return nothing where the wording does not
 * fit; only then is the sum written as text and the rate and amount marked as read.
 */
#include "reading/whole_from_part.h"

#include <fmt/format.h>

#include <cmath>

#include "reading/amounts.h"
#include "reading/number_tokens.h"
#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/text.h"

namespace oxel {
namespace {

struct WholeFromPartWords {
  std::string comment;
  Texts percent_signs;
  Texts ties;
  Texts equals;
  Texts wholes;
  Texts rests;
  Texts changes;
  Texts all_of_a_count;
};
BOOST_DESCRIBE_STRUCT(WholeFromPartWords, (),
                      (comment, percent_signs, ties, equals, wholes, rests, changes, all_of_a_count))

const WholeFromPartWords& whole_from_part_words() {
  static const auto words = read_asset<WholeFromPartWords>("reading/whole_from_part_words.json");
  return words;
}

// Expects a folded word, as the comparison is exact: "Euro" with a capital would not match.
bool is_money(std::string_view word) { return word == "€" || word == "euro" || word == "eur"; }

}  // namespace

std::optional<PriceQuestion> whole_from_part_in(std::string_view message) {
  const WholeFromPartWords& lexicon = whole_from_part_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  std::vector<std::size_t> numbers;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (tokens[at].number) numbers.push_back(at);
  if (numbers.size() != 2) return std::nullopt;
  if (std::ranges::any_of(tokens, [&](const NumberToken& token) {
        // Without forgiving typos: "teuer" asks the whole, "teurer" tells a change.
        return !token.number && begins_with_any(token.folded, lexicon.changes) &&
               (token.folded.size() > 3 || is_one_of(token.folded, lexicon.changes));
      }))
    return std::nullopt;
  // Gives an empty word past the end, so looking at the next token needs no bounds check.
  const auto folded = [&](std::size_t at) { return at < tokens.size() ? std::string_view(tokens[at].folded) : ""; };
  const auto is_percent = [&](std::size_t at) { return is_one_of(folded(at + 1), lexicon.percent_signs); };
  // With two rates or none, part and percentage cannot be told apart.
  if (is_percent(numbers[0]) == is_percent(numbers[1])) return std::nullopt;
  const std::size_t rate = is_percent(numbers[0]) ? numbers[0] : numbers[1];
  const std::size_t amount = is_percent(numbers[0]) ? numbers[1] : numbers[0];
  // The amount is money, or a bare number after "das sind".
  const bool in_euros = is_money(folded(amount + 1)) || (amount > 0 && is_money(folded(amount - 1)));
  // Between the two numbers stand only a few tie words, signs and one verb of the part ("angezahlt").
  const std::size_t first = std::min(rate, amount) + (rate < amount ? 2 : (in_euros ? 2 : 1));
  const std::size_t last = std::max(rate, amount);
  std::size_t others = 0;
  bool equated = false;
  for (std::size_t at = first; at < last; ++at) {
    const std::string_view word = folded(at);
    equated = equated || is_one_of(word, lexicon.equals);
    // Money signs, tie words and punctuation are free; up to five other words may stand between. A
    // word of equals still counts unless it is in ties as well. The cast keeps the first byte of a
    // word like "über" positive where char is signed.
    if (is_money(word) || is_one_of(word, lexicon.ties) || !is_alphabetic(static_cast<unsigned char>(word.front())))
      continue;
    ++others;
  }
  // "seite 240, das sind 60 %, wie viele seiten insgesamt": a count of things is a part as well, where it is whole.
  // The count comes first, without a unit, and the whole is asked as all of them ("insgesamt", "das ganze buch").
  const bool counted = !in_euros && amount < rate &&
                       tokens[amount].number->value == std::floor(tokens[amount].number->value) &&
                       tokens[amount].number->value > 0 && !unit_behind(message, tokens[amount].span) &&
                       std::ranges::any_of(tokens, [&](const NumberToken& token) {
                         return !token.number && is_stem_word(token.folded, lexicon.all_of_a_count);
                       });
  if (others > 5 || !(in_euros || counted) || !equated) return std::nullopt;
  const bool asks_rest = std::ranges::any_of(
      tokens, [&](const NumberToken& token) { return !token.number && is_stem_word(token.folded, lexicon.rests); });
  const bool asks_whole = std::ranges::any_of(
      tokens, [&](const NumberToken& token) { return !token.number && is_stem_word(token.folded, lexicon.wholes); });
  if (!asks_rest && !asks_whole) return std::nullopt;
  const auto rate_value = amount_of(*tokens[rate].number);
  const auto part_value = amount_of(*tokens[amount].number);
  // A rate of 0 would divide by zero, and at 100 or more the part would not be smaller than the
  // whole.
  if (!rate_value || !part_value || rate_value->to_double() <= 0 || rate_value->to_double() >= 100) return std::nullopt;
  const std::string part = part_value->decimal_text().value_or("0");
  const std::string percent = rate_value->decimal_text().value_or("0");
  PriceQuestion question{.is_money = in_euros};
  // For 300 euro at 60 % the sum is "300 / 60 %", which is 500; asked for the rest it is "300 / 60
  // % - 300", which is 200. A rest word wins where both are asked.
  question.sum =
      asks_rest ? fmt::format("{} / {} % - {}", part, percent, part) : fmt::format("{} / {} %", part, percent);
  question.reading.use({tokens[rate].span.begin, tokens[rate + 1].span.end});
  TextSpan money = tokens[amount].span;
  if (is_money(folded(amount + 1))) money.end = tokens[amount + 1].span.end;
  question.reading.use(money);
  return question;
}

}  // namespace oxel
