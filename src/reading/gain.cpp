/*
 * Turns a message about a purchase or a stake into an arithmetic sum for the gain or loss. The
 * message becomes one list of tokens in which a number is a single entry, so that distances
 * between words and numbers can be counted in tokens. Stems from a lexicon then decide whether the
 * question is asked at all and which role a number plays: count, price paid, price now or sum won.
 * A number that fits no role ends the reading without a result.
 */
#include "reading/gain.h"

#include <algorithm>

#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

// The entries are compared with folded tokens, so they must be written in folded form to match.
struct GainWords {
  std::string comment;
  Texts paid;
  Texts each;
  Texts now;
  Texts won;
  Texts gain;
  Texts loss;
  Texts money_signs;
};
BOOST_DESCRIBE_STRUCT(GainWords, (), (comment, paid, each, now, won, gain, loss, money_signs))

const GainWords& gain_words() {
  static const GainWords words = read_asset<GainWords>("reading/gain_words.json");
  return words;
}

struct Token {
  TextSpan span;
  std::string folded;
  std::optional<NumberPart> number;
};

// Walks words and numbers in step, which relies on both lists running in message order. A word
// that lies only partly inside a number stays a word.
std::vector<Token> tokens_with_numbers(std::string_view message) {
  const std::vector<NumberPart> numbers = numbers_in(message);
  std::vector<Token> tokens;
  auto number = numbers.begin();
  for (const Word& token : tokens_in(message)) {
    while (number != numbers.end() && number->span.end <= token.span.begin) ++number;
    if (number != numbers.end() && number->span.begin <= token.span.begin && token.span.end <= number->span.end) {
      // A number that covers several words is added for the first of them only.
      if (tokens.empty() || !tokens.back().number || tokens.back().span != number->span)
        tokens.push_back({number->span, std::string(number->span.in(message)), *number});
      continue;
    }
    tokens.push_back({token.span, token.folded, std::nullopt});
  }
  return tokens;
}

// Stems of up to three bytes must equal the whole word, since as prefixes they would match too
// many others; longer ones match as prefixes. Numbers never match.
bool names(const Token& token, const Texts& stems) {
  return !token.number && std::ranges::any_of(stems, [&](const std::string& stem) {
    return stem.size() <= 3 ? token.folded == stem : token.folded.starts_with(stem);
  });
}

}  // namespace

std::optional<PriceQuestion> gain_in(std::string_view message) {
  const GainWords& lexicon = gain_words();
  const std::vector<Token> tokens = tokens_with_numbers(message);
  const auto any = [&](const Texts& stems) {
    return std::ranges::any_of(tokens, [&](const Token& token) { return names(token, stems); });
  };
  const bool asks_gain = any(lexicon.gain), asks_loss = any(lexicon.loss);
  if ((!asks_gain && !asks_loss) || !any(lexicon.paid)) return std::nullopt;
  std::vector<std::size_t> numbers;
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (tokens[at].number) {
      if (tokens[at].number->spelled) return std::nullopt;
      numbers.push_back(at);
    }
  // Looks up to `before` tokens back and `behind` tokens ahead; the start is held at 0 because the
  // unsigned difference would wrap.
  const auto near = [&](std::size_t at, std::size_t before, std::size_t behind, const Texts& stems) {
    for (std::size_t token = at >= before ? at - before : 0; token <= at + behind && token < tokens.size(); ++token)
      if (token != at && names(tokens[token], stems)) return true;
    return false;
  };
  // "40 aktien für je 55,30", "2 scheine à 3,50": a count of pieces at a price each.
  std::optional<std::size_t> count, paid, now, won;
  for (std::size_t at : numbers) {
    if (count || at + 3 >= tokens.size() || tokens[at + 1].number || !names(tokens[at + 2], lexicon.each)) continue;
    std::size_t price = at + 3;
    // In "40 aktien für je 55,30" the price stands one token later than in "2 scheine à 3,50".
    if (names(tokens[price], lexicon.each)) ++price;
    // A count must be whole and at least 1, so 2.5 is not taken as one.
    if (price < tokens.size() && tokens[price].number && tokens[at].number->value >= 1 &&
        tokens[at].number->value == static_cast<long long>(tokens[at].number->value)) {
      count = at;
      paid = price;
    }
  }
  for (std::size_t at : numbers) {
    if (at == count || at == paid) continue;
    // The order matters: a number near words of two roles takes the first that is free, and a
    // price now and a sum won exclude each other.
    if (near(at, 4, 0, lexicon.now) && !now && !won)
      now = at;
    else if (near(at, 1, 2, lexicon.won) && !now && !won)
      won = at;
    else if (!paid && near(at, 3, 3, lexicon.paid))
      paid = at;
    else
      return std::nullopt;
  }
  // "… aktien zu 62": a price each whose count the message does not give as a number.
  const bool priced_each = *paid > 0 && names(tokens[*paid - 1], lexicon.each);
  if (!paid || (!now && !won) || (!count && priced_each)) return std::nullopt;
  const std::string many = count ? plain_number(tokens[*count].number->value) : "1";
  const std::string price = plain_number(tokens[*paid].number->value);
  const bool loss_alone = asks_loss && !asks_gain;
  PriceQuestion found;
  if (now) {
    const std::string later = plain_number(tokens[*now].number->value);
    const std::string change =
        loss_alone ? fmt::format("({} - {})", price, later) : fmt::format("({} - {})", later, price);
    // Without a count the brackets are cut off: "(62 - 55)" becomes "62 - 55".
    found.sum = count ? fmt::format("{} * {}", many, change) : change.substr(1, change.size() - 2);
  } else {
    const std::string stake = count ? fmt::format("{} * {}", many, price) : price;
    const std::string prize = plain_number(tokens[*won].number->value);
    found.sum = loss_alone ? fmt::format("{} - {}", stake, prize) : fmt::format("{} - {}", prize, stake);
  }
  for (std::size_t at : numbers) use_with_unit(found.reading, message, tokens[at].span);
  for (const Token& token : tokens)
    if (names(token, lexicon.each) || names(token, lexicon.money_signs)) found.reading.use(token.span);
  return found;
}

}  // namespace oxel
