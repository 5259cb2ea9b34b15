#include <map>

#include "reading/price_question.h"

#include "reading/amounts.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct PeriodWords {
  std::string name;
  Texts nouns;
  Texts adverbs;
  Texts compound_stems;
  std::string in_months;
};
BOOST_DESCRIBE_STRUCT(PeriodWords, (), (name, nouns, adverbs, compound_stems, in_months))

struct PeriodLexicon {
  std::string comment;
  std::vector<PeriodWords> periods;
  Texts per;
  Texts money_signs;
  Texts cents;
  Texts energy;
  Texts times;
  Texts money_nouns;
  Texts blockers;
};
BOOST_DESCRIBE_STRUCT(PeriodLexicon, (),
                      (comment, periods, per, money_signs, cents, energy, times, money_nouns, blockers))

const PeriodLexicon& period_lexicon() {
  static const PeriodLexicon lexicon = read_asset<PeriodLexicon>("reading/period_words.json");
  return lexicon;
}

/// The exponents of what an amount is counted in: money, energy and the periods, a year taken as twelve months.
using Dimension = std::map<std::string, int>;

Dimension times(Dimension a, const Dimension& b, int sign) {
  for (const auto& [name, exponent] : b)
    if ((a[name] += sign * exponent) == 0) a.erase(name);
  return a;
}

struct Quantity {
  /// In the verifier's notation, in months where it is counted in years: "4 * 12" for 4 years.
  std::string value;
  Dimension dimension;
  TextSpan span;
};

/// A period that a word names, and the factor to months of one of it (a year is 12 of them).
struct Period {
  std::string name;
  int months = 1;
};

std::optional<Period> period_of_noun(std::string_view folded) {
  for (const PeriodWords& period : period_lexicon().periods)
    if (is_one_of(folded, period.nouns))
      return Period{period.in_months == "12" ? "Monat" : period.name, period.in_months == "12" ? 12 : 1};
  return std::nullopt;
}

std::optional<Period> period_of_adverb(std::string_view folded) {
  for (const PeriodWords& period : period_lexicon().periods)
    if (is_one_of(folded, period.adverbs)) return period_of_noun(period.nouns.front());
  return std::nullopt;
}

/// "stundenlohn", "monatsmiete", "jahresgehalt": a money noun whose first part is its period.
std::optional<Period> period_of_compound(std::string_view folded) {
  for (const PeriodWords& period : period_lexicon().periods)
    for (const std::string& stem : period.compound_stems)
      if (folded.size() > stem.size() + 2 && folded.starts_with(stem)) return period_of_noun(period.nouns.front());
  return std::nullopt;
}

/// "pro stunde", "die woche", "im monat", "in der woche", "€/h": a period after one or two words for "per".
std::optional<std::pair<Period, std::size_t>> per_period_at(const std::vector<Word>& tokens, std::size_t at) {
  std::size_t index = at;
  while (index < tokens.size() && index - at < 2 && is_one_of(tokens[index].folded, period_lexicon().per)) ++index;
  if (index == at || index >= tokens.size()) return std::nullopt;
  const auto period = period_of_noun(tokens[index].folded);
  if (!period) return std::nullopt;
  return std::pair{*period, index + 1};
}

Dimension per(const Period& period) { return {{period.name, -1}}; }

}  // namespace

std::optional<PriceQuestion> periodic_amount_in(std::string_view message) {
  const PeriodLexicon& lexicon = period_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (numbers.empty() || numbers.size() > 5) return std::nullopt;
  for (const Word& token : tokens)
    if (is_one_of(token.folded, lexicon.blockers) || token.folded.starts_with("prozent")) return std::nullopt;
  std::vector<bool> taken(tokens.size(), false);
  std::vector<Quantity> quantities;
  bool names_money = false, names_period = false;
  for (const NumberPart& number : numbers) {
    std::size_t at = 0;
    while (at < tokens.size() && tokens[at].span.end <= number.span.begin) ++at;
    const std::size_t first = at;
    while (at < tokens.size() && tokens[at].span.begin < number.span.end) taken[at++] = true;
    Quantity quantity{plain_number(number.value), {}, number.span};
    const auto scaled = [&](const char* operation, int factor) {
      if (factor != 1) quantity.value = fmt::format("{} {} {}", quantity.value, operation, factor);
    };
    const std::string next = at < tokens.size() ? tokens[at].folded : "";
    if (is_one_of(next, lexicon.money_signs)) {
      if (is_one_of(next, lexicon.cents)) scaled("/", 100);
      quantity.dimension["Geld"] = 1;
      names_money = true;
      taken[at++] = true;
      // "15 euro taschengeld im monat", "12,41 euro stundenlohn".
      if (at < tokens.size())
        if (const auto period = period_of_compound(tokens[at].folded)) {
          scaled("/", period->months);
          quantity.dimension = times(quantity.dimension, per(*period), 1);
          names_period = true;
          taken[at++] = true;
        }
      if (at < tokens.size() && std::ranges::any_of(lexicon.money_nouns, [&](const std::string& noun) {
            return tokens[at].folded.starts_with(noun);
          }))
        taken[at++] = true;
      // "32 cent pro kwh".
      if (at + 1 < tokens.size() && is_one_of(tokens[at].folded, lexicon.per) &&
          is_one_of(tokens[at + 1].folded, lexicon.energy)) {
        quantity.dimension["kWh"] = -1;
        taken[at] = taken[at + 1] = true;
        at += 2;
      }
    } else if (const auto period = period_of_noun(next)) {
      scaled("*", period->months);
      quantity.dimension[period->name] = 1;
      names_period = true;
      taken[at++] = true;
    } else if (is_one_of(next, lexicon.energy)) {
      quantity.dimension["kWh"] = 1;
      taken[at++] = true;
    } else if (is_one_of(next, lexicon.times)) {
      taken[at++] = true;
    } else if (!next.empty() && is_alphabetic(static_cast<unsigned char>(next.front())) &&
               !is_one_of(next, lexicon.per)) {
      // "3 kinder ... je 15 euro": a count of things, each at a price; "9 watt" is a measure this reader leaves to
      // others, and a count with no price of its own may as well share one ("4 leute, 120 euro").
      if (unit_of_amount("1 " + next)) return std::nullopt;
      bool each = false;
      for (std::size_t index = at; index < tokens.size() && index < at + 4; ++index)
        each |= is_one_of(tokens[index].folded, {"je", "a", "à", "zu"});
      if (!each) return std::nullopt;
    } else {
      // A bare amount: "ich krieg 45000 im jahr".
      quantity.dimension["Geld"] = 1;
    }
    if (const auto period = per_period_at(tokens, at)) {
      scaled("/", period->first.months);
      quantity.dimension = times(quantity.dimension, per(period->first), 1);
      names_period = true;
      for (std::size_t index = at; index < period->second; ++index) taken[index] = true;
    }
    // "stundenlohn 14,50", "monatlich 1200": the period named before the amount.
    // "jeden monat 150 euro": the period named before the amount.
    if (first >= 2 && !quantity.dimension.empty() && !taken[first - 1])
      if (const auto period = per_period_at(tokens, first - 2); period && period->second == first) {
        scaled("/", period->first.months);
        quantity.dimension = times(quantity.dimension, per(period->first), 1);
        names_period = true;
        taken[first - 2] = taken[first - 1] = true;
      }
    for (std::size_t back = 1; back <= 2 && back <= first; ++back) {
      const std::string& word = tokens[first - back].folded;
      auto period = period_of_adverb(word);
      if (!period && quantity.dimension.contains("Geld")) period = period_of_compound(word);
      if (!period || quantity.dimension.contains(period->name)) continue;
      scaled("/", period->months);
      quantity.dimension = times(quantity.dimension, per(*period), 1);
      names_period = true;
      taken[first - back] = true;
      break;
    }
    quantities.push_back(std::move(quantity));
  }
  // The period asked for: "was ist das im jahr", "wie viel pro monat", "eine rate".
  std::optional<Period> asked;
  int asked_count = 0;
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    if (taken[index]) continue;
    std::optional<Period> period;
    if (const auto phrase = per_period_at(tokens, index); phrase && !taken[phrase->second - 1]) {
      period = phrase->first;
      index = phrase->second - 1;
    } else if (const auto adverb = period_of_adverb(tokens[index].folded)) {
      period = adverb;
    }
    if (!period) continue;
    asked = period;
    ++asked_count;
  }
  if (asked_count > 1 || !names_period || (quantities.size() < 2 && !asked)) return std::nullopt;
  // Each amount multiplies or divides: the fewest divisions that give the amount of money asked for, and only one way.
  const auto best_signs = [&](const Dimension& wanted, bool any_period) -> std::optional<std::uint32_t> {
    std::optional<std::uint32_t> best;
    int best_divisions = 0, ties = 0;
    for (std::uint32_t signs = 0; signs < (1u << quantities.size()); ++signs) {
      Dimension dimension;
      for (std::size_t index = 0; index < quantities.size(); ++index)
        dimension = times(dimension, quantities[index].dimension, (signs >> index & 1) ? -1 : 1);
      const bool per_some_period = dimension.size() == 2 && dimension.contains("Geld") && dimension.at("Geld") == 1 &&
                                   std::ranges::any_of(dimension, [](const auto& d) {
                                     return d.first != "Geld" && d.second == -1;
                                   });
      // "4 stunden für 62 €, wie viel für 7 stunden" is a rule of three: one count of a period divided by another of
      // the same tells nothing of what is asked.
      bool cancels = false;
      for (std::size_t a = 0; a < quantities.size(); ++a)
        for (std::size_t b = 0; b < quantities.size(); ++b)
          cancels |= ((signs >> a & 1) != (signs >> b & 1)) && quantities[a].dimension == quantities[b].dimension;
      if (cancels || (dimension != wanted && !(any_period && per_some_period)) || (signs & 1))
        continue;  // The first never divides.
      const int divisions = std::popcount(signs);
      if (!best || divisions < best_divisions) {
        best = signs;
        best_divisions = divisions;
        ties = 1;
      } else if (divisions == best_divisions) {
        ++ties;
      }
    }
    return ties == 1 ? best : std::nullopt;
  };
  std::optional<std::uint32_t> best =
      best_signs(asked ? times({{"Geld", 1}}, per(*asked), 1) : Dimension{{"Geld", 1}}, !asked);
  // "wie viel im monat bei 4 wochen": the weeks counted are the month asked for.
  const bool counts_the_period = std::ranges::any_of(quantities, [](const Quantity& quantity) {
    return quantity.dimension.size() == 1 && quantity.dimension.begin()->second == 1 &&
           quantity.dimension.begin()->first != "Geld" && quantity.dimension.begin()->first != "kWh";
  });
  if (!best && asked && counts_the_period) {
    best = best_signs({{"Geld", 1}}, false);
    asked.reset();
  }
  names_money |= std::ranges::any_of(tokens, [&](const Word& token) {
    return std::ranges::any_of(lexicon.money_nouns, [&](const std::string& noun) { return token.folded.starts_with(noun); });
  });
  if (!best || !names_money) return std::nullopt;
  std::string sum;
  for (std::size_t index = 0; index < quantities.size(); ++index) {
    const bool divides = *best >> index & 1;
    const std::string& text = quantities[index].value;
    sum += index == 0 ? text : fmt::format(" {} {}", divides ? "/" : "*", text.contains(' ') ? "(" + text + ")" : text);
  }
  if (asked && asked->months != 1)
    sum = fmt::format("{} * {}", sum.contains(' ') ? "(" + sum + ")" : sum, asked->months);
  PriceQuestion found{.sum = std::move(sum)};
  for (const Quantity& quantity : quantities) found.reading.use(quantity.span);
  return found;
}

}  // namespace oxel
