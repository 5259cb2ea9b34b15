/*
 * Recognises price questions that hang on a value the message does not tell, and answers them with
 * a sentence naming that value instead of a sum. The message is cut once into tokens and number
 * spans, and the helpers search that shared pair by word list and position. The cases are tried in
 * a fixed order, VAT rate, net pay, a thing without a price, a future price, and the first that
 * fits decides.
 */
#include "reading/unknowable_price.h"

#include <algorithm>

#include "reading/reading.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"
#include "support/unicode.h"

namespace oxel {
namespace {

const TextCatalogue kUnknowableTexts("reading/texts.txt");

// The lists are matched in different ways, so an entry must suit its use. Those asked through
// `begins` hold stems, while choices, one_of, not_things and sized_by are compared with the
// complete word. Entries of unknown are phrases, and those of gross_net are found anywhere inside
// a word.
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
  std::string comment_things;
  Texts price_verbs;
  Texts one_of;
  Texts not_things;
  Texts pieces;
  Texts money_signs;
  Texts sized_by;
  std::string comment_pay;
  Texts gross_net;
  Texts pay;
  Texts not_pay;
};
// Boost.Describe knows only the members listed here, so a new field has to be added to this list
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(UnknowablePriceWords, (),
                      (comment, future_times, future_periods, forecast_verbs, now_words, prices, percent_signs, regular,
                       periods, vat, choices, which, rate_nouns, unknown, usual_rates, comment_things, price_verbs,
                       one_of, not_things, pieces, money_signs, sized_by, comment_pay, gross_net, pay, not_pay))

const UnknowablePriceWords& unknowable_price_words() {
  static const UnknowablePriceWords words = read_asset<UnknowablePriceWords>("reading/unknowable_price_words.json");
  return words;
}

// Tokens and numbers must come from the same message, because `is_number` compares their spans.
// One number may cover several tokens.
struct PriceTokens {
  std::vector<Word> tokens;
  std::vector<NumberPart> numbers;

  bool is_number(std::size_t at) const {
    return std::ranges::any_of(numbers, [&](const NumberPart& number) {
      return number.span.begin <= tokens[at].span.begin && tokens[at].span.end <= number.span.end;
    });
  }
  // A position past the end gives false, so callers may look ahead with at + 1 or at + 2
  // unchecked. A token inside a number never counts as a word.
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
      // A long word such as "monatlich", 9 bytes, names the period by itself. One of up to 6
      // bytes, like "jeden" or "pro", needs a period word right behind it.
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
      // In "7 % oder 19 %" the token left of "oder" is the sign, so one more step back reaches the
      // 7; in "19 oder 7 %" it is the number already. The second rate must carry a sign in both
      // forms.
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

/// The thing counted or priced by the word at `at` and those behind it: "äpfel" of "7 äpfel", "tomaten" of "1 kg
/// tomaten", "käse" of "ein stück käse"; nothing where no such word follows.
std::optional<std::size_t> thing_at(std::string_view message, const PriceTokens& text, std::size_t at) {
  const UnknowablePriceWords& lexicon = unknowable_price_words();
  // At most two tokens are looked at, so one unit or piece word may be passed over: for "1 kg
  // tomaten" the search starts on "kg", skips it and returns "tomaten".
  for (std::size_t skipped = 0; at < text.tokens.size() && skipped < 2; ++at, ++skipped) {
    if (text.is_number(at)) return std::nullopt;
    const Word& word = text.tokens[at];
    if (!std::ranges::all_of(to_chars(word.folded), is_alphabetic)) return std::nullopt;
    if (unit_spelled(folded_for_units(word.span.in(message))) || is_one_of(word.folded, lexicon.not_things)) {
      if (is_one_of(word.folded, lexicon.not_things) && !begins_with_any(word.folded, lexicon.pieces))
        return std::nullopt;
      continue;
    }
    if (char_count(word.folded) < 3) return std::nullopt;
    return at;
  }
  return std::nullopt;
}

/// "7 äpfel kosten 3,50, was kostet eine birne", "1 kg tomaten 2,40, was kosten 3 gurken": the thing whose price is
/// asked, where what the message tells before prices other things and names it nowhere; with the things told.
struct UntoldThing {
  TextSpan asked;
  std::vector<TextSpan> told;
};
std::optional<UntoldThing> untold_thing(std::string_view message, const PriceTokens& text) {
  const UnknowablePriceWords& lexicon = unknowable_price_words();
  const TextSpan asking = asking_clause(message);
  std::size_t first_asking = text.tokens.size();
  for (std::size_t at = 0; at < text.tokens.size(); ++at)
    if (text.tokens[at].span.begin >= asking.begin) {
      first_asking = at;
      break;
    }
  if (first_asking == text.tokens.size()) return std::nullopt;
  std::optional<std::size_t> asked;
  bool priced = false;
  for (std::size_t at = first_asking; at < text.tokens.size() && !asked; ++at) {
    // Once a price verb has come, it holds for the tokens behind it. A number or "eine" ahead of
    // the verb is not taken as the start of the thing asked.
    priced |= text.begins(at, lexicon.price_verbs);
    if (!priced || !(text.is_number(at) || is_one_of(text.tokens[at].folded, lexicon.one_of))) continue;
    std::size_t behind = at + 1;
    while (behind < text.tokens.size() && text.is_number(behind)) ++behind;
    asked = thing_at(message, text, behind);
  }
  // "was kostet ein pulli für 49,90 mit 30 % rabatt": the thing asked with its own price; "was kostet ein kasten mit
  // 12": with the count of those priced that it holds.
  const auto priced_at = [&](std::size_t at) {
    return at < text.tokens.size() && (text.is_number(at) || (is_one_of(text.tokens[at].folded, lexicon.sized_by) &&
                                                              at + 1 < text.tokens.size() && text.is_number(at + 1)));
  };
  if (!asked || priced_at(*asked + 1)) return std::nullopt;
  UntoldThing found{.asked = text.tokens[*asked].span};
  const std::string& thing = text.tokens[*asked].folded;
  bool told_price = false;
  // "6 äpfel kosten 3 euro", also behind the question: "was kostet eine birne, wenn 6 äpfel 3 euro kosten".
  for (std::size_t at = 0; at < text.tokens.size(); ++at) {
    if (at == *asked) continue;
    if (!text.is_number(at) && names_same_thing(text.tokens[at].folded, thing)) return std::nullopt;
    told_price |= text.begins(at, lexicon.price_verbs) || text.begins(at, lexicon.money_signs);
    // A number counts anywhere, but "ein" only before the question, since behind that point it
    // belongs to what is asked. In "7 äpfel kosten 3,50, was kostet eine birne" the 7 leads to
    // "äpfel", and "eine" is not followed up.
    const bool counts = text.is_number(at) || (at < first_asking && is_one_of(text.tokens[at].folded, lexicon.one_of));
    if (!counts || (at + 1 < text.tokens.size() && text.is_number(at + 1))) continue;
    // The count can lead to the asked thing again, as in "was kosten 3 gurken", and "30 prozent"
    // is a rate; neither is a thing told.
    if (const auto told = thing_at(message, text, at + 1);
        told && *told != *asked && !begins_with_any(text.tokens[*told].folded, lexicon.percent_signs))
      found.told.push_back(text.tokens[*told].span);
  }
  const auto has_cents = [&](const NumberPart& number) {
    return number.span.in(message).size() > 3 && number.span.in(message)[number.span.in(message).size() - 3] == ',';
  };
  if (found.told.empty() || !(told_price || std::ranges::any_of(text.numbers, has_cents))) return std::nullopt;
  return found;
}

// `spans` must not be empty, since the last part is taken off without a check; `untold_thing`
// gives no result without a told thing. Three spans become „äpfel“, „birnen“ und „gurken“.
std::string quoted(std::string_view message, const std::vector<TextSpan>& spans) {
  std::vector<std::string> parts;
  for (const TextSpan& span : spans) parts.push_back("„" + std::string(span.in(message)) + "“");
  if (parts.size() == 1) return parts.front();
  const std::string last = parts.back();
  parts.pop_back();
  return join(parts, ", ") + " und " + last;
}

// Marks all numbers and all tokens as used, whichever case applied, and writes no sum.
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
  // A choice of two rates is tested without `names_rate`, because its own percent sign sets that
  // flag. The two tests behind it need a message with no percent sign.
  if (text.has(lexicon.vat)) {
    if (const std::optional<TextSpan> choice = text.rate_choice())
      return refusal(kUnknowableTexts.fill("unknowable_rate_choice", choice->in(message)), text);
    if (!names_rate && text.names_unknown(message)) return refusal(kUnknowableTexts.text("unknowable_rate"), text);
    if (!names_rate && text.asks_which_rate())
      return refusal(kUnknowableTexts.fill("unknowable_rate_choice", lexicon.usual_rates), text);
  }
  // "was ist netto von 3.500 brutto im monat": pay, whose deductions no rate of VAT gives.
  // Both sides named: "3.500 brutto, wie viel netto", "jahresbrutto 52000 … netto".
  const auto names_side = [&](const std::string& side) {
    // Looks inside the word, so "jahresbrutto" names the gross side. The all_of below wants each
    // entry of gross_net somewhere in the message, so the list holds required sides, not
    // alternatives.
    return std::ranges::any_of(text.tokens, [&](const Word& token) { return token.folded.contains(side); });
  };
  // A pay word is enough by itself; without one, a recurring amount passes for pay unless a word
  // of not_pay speaks against it.
  if (!names_rate && std::ranges::all_of(lexicon.gross_net, names_side) &&
      (text.has(lexicon.pay) || (text.names_recurring_period() && !text.has(lexicon.not_pay))) && !text.numbers.empty())
    return refusal(kUnknowableTexts.text("unknowable_net_pay"), text);
  if (const std::optional<UntoldThing> thing = untold_thing(message, text)) {
    const std::string asked = "„" + std::string(thing->asked.in(message)) + "“";
    return refusal(kUnknowableTexts.fill("unknowable_other_thing", asked, quoted(message, thing->told), asked), text);
  }
  // Besides a future time, a price word and a number, a forecast needs a forecast verb or a word
  // for now, like "grad" in "wie teuer wird benzin nächste woche, grad 1,79".
  if (!names_rate && text.names_future() && text.has(lexicon.prices) && !text.names_recurring_period() &&
      (text.has(lexicon.forecast_verbs) || text.has(lexicon.now_words)) && !text.numbers.empty())
    return refusal(kUnknowableTexts.text("unknowable_forecast"), text);
  return std::nullopt;
}

}  // namespace oxel
