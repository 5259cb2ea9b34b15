#include "reading/unknowable_price.h"

#include <algorithm>

#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kUnknowableTexts("reading/texts.txt");

struct UnknowablePriceWords {
  std::string comment;
  Texts future_times;
  Texts future_periods;
  Texts forecast_verbs;
  Texts now_words;
  Texts prices;
  Texts percent_signs;
  Texts regular;
  Texts periods;
  Texts vat;
  Texts choices;
  Texts which;
  Texts rate_nouns;
  Texts unknown;
  std::string usual_rates;
};
BOOST_DESCRIBE_STRUCT(UnknowablePriceWords, (),
                      (comment, future_times, future_periods, forecast_verbs, now_words, prices, percent_signs, regular,
                       periods, vat, choices, which, rate_nouns, unknown, usual_rates))

const UnknowablePriceWords& unknowable_price_words() {
  static const UnknowablePriceWords words = read_asset<UnknowablePriceWords>("reading/unknowable_price_words.json");
  return words;
}

struct PriceTokens {
  std::vector<Word> tokens;
  std::vector<NumberPart> numbers;

  bool is_number(std::size_t at) const {
    return std::ranges::any_of(numbers, [&](const NumberPart& number) {
      return number.span.begin <= tokens[at].span.begin && tokens[at].span.end <= number.span.end;
    });
  }
  bool begins(std::size_t at, const Texts& stems) const {
    return at < tokens.size() && !is_number(at) && begins_with_any(tokens[at].folded, stems);
  }
  bool has(const Texts& stems) const {
    for (std::size_t at = 0; at < tokens.size(); ++at)
      if (begins(at, stems)) return true;
    return false;
  }
  /// "morgen", "nächste woche", "in 5 jahren".
  bool names_future() const {
    const UnknowablePriceWords& lexicon = unknowable_price_words();
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      if (begins(at, lexicon.future_times)) return true;
      if (tokens[at].folded == "in" && at + 2 < tokens.size() && is_number(at + 1) &&
          begins(at + 2, lexicon.future_periods))
        return true;
    }
    return false;
  }
  /// "jeden monat", "pro jahr", "monatlich": an amount that recurs, which a sum adds up over a time.
  bool names_recurring_period() const {
    const UnknowablePriceWords& lexicon = unknowable_price_words();
    for (std::size_t at = 0; at < tokens.size(); ++at) {
      if (!begins(at, lexicon.regular)) continue;
      if (tokens[at].folded.size() > 6 || begins(at + 1, lexicon.periods)) return true;
    }
    return false;
  }
  /// "19 oder 7 %", "7 % oder 19 %": two rates, one or the other. The words of it.
  std::optional<TextSpan> rate_choice() const {
    const UnknowablePriceWords& lexicon = unknowable_price_words();
    for (std::size_t at = 1; at + 1 < tokens.size(); ++at) {
      if (!is_one_of(tokens[at].folded, lexicon.choices) || !is_number(at + 1)) continue;
      std::size_t left = at - 1;
      if (begins(left, lexicon.percent_signs) && left > 0) --left;
      if (!is_number(left) || !begins(at + 2, lexicon.percent_signs)) continue;
      return TextSpan{tokens[left].span.begin, tokens[at + 2].span.end};
    }
    return std::nullopt;
  }
  bool asks_which_rate() const {
    const UnknowablePriceWords& lexicon = unknowable_price_words();
    for (std::size_t at = 0; at + 1 < tokens.size(); ++at)
      if (begins(at, lexicon.which) &&
          (begins(at + 1, lexicon.rate_nouns) || (begins(at + 1, lexicon.vat) && begins(at + 2, lexicon.rate_nouns))))
        return true;
    return false;
  }
  bool names_unknown(std::string_view message) const {
    const std::vector<TextSpan> found = phrases_among(words_in(message), unknowable_price_words().unknown);
    return !found.empty();
  }
};

PriceQuestion refusal(std::string sentence, const PriceTokens& text) {
  PriceQuestion found{.missing = std::move(sentence)};
  for (const NumberPart& number : text.numbers) found.reading.use(number.span);
  for (const Word& token : text.tokens) found.reading.use(token.span);
  return found;
}

}  // namespace

std::optional<PriceQuestion> unknowable_price_in(std::string_view message) {
  const UnknowablePriceWords& lexicon = unknowable_price_words();
  const PriceTokens text{tokens_in(message), numbers_in(message)};
  const bool names_rate = text.has(lexicon.percent_signs);
  if (text.has(lexicon.vat)) {
    if (const std::optional<TextSpan> choice = text.rate_choice())
      return refusal(kUnknowableTexts.fill("unknowable_rate_choice", choice->in(message)), text);
    if (!names_rate && text.names_unknown(message)) return refusal(kUnknowableTexts.text("unknowable_rate"), text);
    if (!names_rate && text.asks_which_rate())
      return refusal(kUnknowableTexts.fill("unknowable_rate_choice", lexicon.usual_rates), text);
  }
  if (!names_rate && text.names_future() && text.has(lexicon.prices) && !text.names_recurring_period() &&
      (text.has(lexicon.forecast_verbs) || text.has(lexicon.now_words)) && !text.numbers.empty())
    return refusal(kUnknowableTexts.text("unknowable_forecast"), text);
  return std::nullopt;
}

}  // namespace oxel
