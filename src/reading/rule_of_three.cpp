#include "reading/rule_of_three.h"

#include "reading/amounts.h"
#include "reading/story_terms.h"
#include "reading/story_words.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct RuleOfThreeWords {
  std::string comment;
  Texts asks;
  Texts money_words;
  std::string comment_stay_apart;
  Texts stay_apart;
  Texts operators;
  Texts known;
  std::string comment_rates;
  Texts rates;
  Texts paid_for;
};
BOOST_DESCRIBE_STRUCT(RuleOfThreeWords, (),
                      (comment, asks, money_words, comment_stay_apart, stay_apart, operators, known, comment_rates,
                       rates, paid_for))

const RuleOfThreeWords& rule_of_three_words() {
  static const RuleOfThreeWords words = read_asset<RuleOfThreeWords>("reading/rule_of_three_words.json");
  return words;
}

/// One number of the message with what it measures: a unit, money, or else a count of things.
struct Measured {
  std::size_t word = 0;
  Fraction value;
  const ChatUnit* unit = nullptr;
  bool is_money = false;
  /// As the result shows it: the unit's symbol, or the noun counted.
  std::string shown;

  bool is_count() const { return !unit && !is_money; }
};

std::optional<Measured> measured_at(const StoryText& text, std::size_t index) {
  const NumberPart& number = *text.words[index].number;
  auto value =
      number.spelled ? Fraction::of(number.spelled->numerator, number.spelled->denominator) : amount_of(number.value);
  if (!value || value->to_double() <= 0) return std::nullopt;
  Measured amount{.word = index, .value = *value, .unit = text.unit_behind(index)};
  if (amount.unit) {
    amount.is_money = amount.unit->quantity == "Geldbetrag";
    amount.shown = amount.is_money ? "" : amount.unit->symbol;
    if (amount.is_money) amount.unit = nullptr;
    return amount;
  }
  // "für 5 kg 12,50 zahle": a verb behind the number is no noun that it counts.
  const RuleOfThreeWords& lexicon = rule_of_three_words();
  const std::string noun = text.behind(index);
  if (!noun.empty() && std::ranges::all_of(to_chars(noun), is_alphabetic) && index + 1 < text.words.size() &&
      !text.is(index + 1, lexicon.money_words) && !text.is(index + 1, lexicon.asks) &&
      !text.is(index + 1, lexicon.known))
    amount.shown = story_reading::capitalized(text.words[index + 1].span.in(text.message));
  return amount;
}

bool same_kind(const Measured& one, const Measured& other) {
  if (one.is_money || other.is_money) return one.is_money == other.is_money;
  if (!one.unit || !other.unit) return !one.unit && !other.unit;
  return one.unit->quantity == other.unit->quantity;
}

}  // namespace

std::optional<PriceQuestion> rule_of_three_in(std::string_view message) {
  const RuleOfThreeWords& lexicon = rule_of_three_words();
  const StoryText text = story_text_of(message);
  const std::vector<std::size_t> numbers = text.numbers();
  if (numbers.size() != 3 || text.has(lexicon.stay_apart) || text.has_phrase(lexicon.rates) ||
      text.joins_numbers(lexicon.operators))
    return std::nullopt;
  // "…, wie viel für 5", "…, ich brauch 15": the asked amount stands behind a question or a need, the pair before it.
  if (!text.near(numbers[1] + 1, numbers[2] - 1, lexicon.asks)) return std::nullopt;
  std::vector<Measured> amounts;
  for (std::size_t index : numbers) {
    auto amount = measured_at(text, index);
    if (!amount) return std::nullopt;
    amounts.push_back(*amount);
  }
  Measured &first = amounts[0], &second = amounts[1], &asked = amounts[2];
  // "2 kg äpfel kosten 5,98", "zahle ich 3,80": the bare number beside a word of price is the money. So is one with
  // cents or behind "für" where a price is asked: "4 brötchen 1,80, was kosten 10", "2,4 kg käse für 8,40, was kosten
  // 100 g".
  const bool asks_price = text.near(numbers[1] + 1, text.words.size(), lexicon.money_words);
  const auto is_price = [&](const Measured& amount) {
    const std::string_view typed = text.words[amount.word].span.in(message);
    const bool has_cents = typed.size() > 3 && (typed[typed.size() - 3] == ',' || typed[typed.size() - 3] == '.');
    return amount.is_count() && amount.shown.empty() &&
           (text.near(amount.word - std::min<std::size_t>(amount.word, 2), amount.word - 1, lexicon.money_words) ||
            (amount.word + 1 < text.words.size() && text.is(amount.word + 1, lexicon.money_words)) ||
            (asks_price && amount.word != numbers[2] &&
             (has_cents || (amount.word > 0 && text.is(amount.word - 1, lexicon.paid_for)))));
  };
  if (!first.is_money && !second.is_money && is_price(first) != is_price(second))
    (is_price(first) ? first : second).is_money = true;
  if (same_kind(first, second)) return std::nullopt;
  const bool matches_first = same_kind(asked, first), matches_second = same_kind(asked, second);
  if (matches_first == matches_second) return std::nullopt;
  const Measured& matched = matches_first ? first : second;
  const Measured& other = matches_first ? second : first;
  // "3 kg kosten 7,50 €, was kosten 5 kg": amounts at a price, each with its unit, are the conversion's to show.
  if (other.is_money && matched.unit && asked.unit && text.unit_behind(other.word)) return std::nullopt;
  // "mit 8 arbeitern 6 tage, wie lange mit 12", "6 stunden mit 4 pumpen, wie viele pumpen für 3 stunden": whether a
  // time grows or shrinks with those who work is for the readers of work.
  const auto is_time = [](const Measured& amount) { return amount.unit && amount.unit->quantity == "Zeit"; };
  if (is_time(other) || (is_time(matched) && other.is_count())) return std::nullopt;
  Fraction asked_value = asked.value;
  if (asked.unit && matched.unit && asked.unit != matched.unit) {
    const auto ratio = unit_scale(*asked.unit) / unit_scale(*matched.unit);
    const auto converted = ratio ? asked_value * *ratio : std::nullopt;
    if (!converted) return std::nullopt;
    asked_value = *converted;
  }
  PriceQuestion found{
      .sum = fmt::format("{} * {} / {}", sum_text(other.value), sum_text(asked_value), sum_text(matched.value)),
      .is_money = other.is_money,
      .unit = other.is_money ? "" : other.shown};
  for (const Measured& amount : amounts) {
    found.reading.use(text.words[amount.word].span);
    if ((amount.unit || !amount.shown.empty()) && amount.word + 1 < text.words.size())
      found.reading.use(text.words[amount.word + 1].span);
  }
  return found;
}

}  // namespace oxel
