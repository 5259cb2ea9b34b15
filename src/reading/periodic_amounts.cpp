#include <map>
#include <ranges>

#include "reading/price_question.h"

#include "reading/amounts.h"
#include "reading/consumption.h"
#include "reading/unit_powers.h"
#include "reading/words.h"
#include "reading/working_hours.h"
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
  /// "miete", "vermiet": stems of words for money paid for this period by custom, where none is named beside it.
  Texts customary;
  std::string in_months;
};
BOOST_DESCRIBE_STRUCT(PeriodWords, (), (name, nouns, adverbs, compound_stems, customary, in_months))

struct UnevenPeriods {
  std::string shorter;
  std::string longer;
  std::string shorter_plural;
};
BOOST_DESCRIBE_STRUCT(UnevenPeriods, (), (shorter, longer, shorter_plural))

struct PeriodLexicon {
  std::string comment;
  std::vector<PeriodWords> periods;
  Texts per;
  Texts money_signs;
  Texts cents;
  Texts energy;
  Texts paid_down;
  Texts times;
  Texts money_nouns;
  std::vector<UnevenPeriods> uneven;
  Texts uneven_per;
  Texts uneven_reckoned;
  Texts uneven_blockers;
  Texts blockers;
  Texts one_asked;
  Texts each_of;
  Texts joins;
};
BOOST_DESCRIBE_STRUCT(PeriodLexicon, (),
                      (comment, periods, per, money_signs, cents, energy, paid_down, times, money_nouns, uneven,
                       uneven_per, uneven_reckoned, uneven_blockers, blockers, one_asked, each_of, joins))

const TextCatalogue kPeriodTexts("reading/texts.txt");

const PeriodLexicon& period_lexicon() {
  static const PeriodLexicon lexicon = read_asset<PeriodLexicon>("reading/period_words.json");
  return lexicon;
}

/// The exponents of what an amount is counted in: money, energy and the periods, a year taken as twelve months.
using Dimension = UnitPowers;

struct Quantity {
  /// In the verifier's notation, in months where it is counted in years: "4 * 12" for 4 years.
  std::string value;
  Dimension dimension;
  TextSpan span;
  /// "ich zahl 200 an": paid down, and so taken off the price before it.
  bool paid_down = false;
  /// The amounts taken off it.
  std::vector<TextSpan> less;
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

/// "950 € miete", "miete 950", "vermietet": a word of money that is paid for one period by custom.
std::optional<Period> period_by_custom(std::string_view folded) {
  for (const PeriodWords& period : period_lexicon().periods)
    if (std::ranges::any_of(period.customary, [&](const std::string& stem) { return folded.contains(stem); }))
      return period_of_noun(period.nouns.front());
  return std::nullopt;
}

/// Whether `quantity` is money told for no period yet.
bool is_money_alone(const Quantity& quantity) {
  return quantity.dimension.size() == 1 && quantity.dimension.contains("Geld");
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

/// The words of a message, which of them an amount has taken, and what the amounts are counted in.
struct PeriodicText {
  std::vector<Word> tokens;
  std::vector<bool> taken;
  bool names_money = false;
  bool names_period = false;
  /// The amounts counted per a period only by custom ("950 € miete"), which the reply names.
  std::vector<TextSpan> by_custom;
};

/// Scales `quantity` by a period and counts it per that period.
void divide_by(Quantity& quantity, const Period& period, PeriodicText& text) {
  if (period.months != 1) quantity.value = fmt::format("{} / {}", quantity.value, period.months);
  quantity.dimension = times(quantity.dimension, per(period), 1);
  text.names_period = true;
}

/// What the words behind a number count it in: "15 euro taschengeld im monat", "38 stunden die woche", "32 cent pro
/// kwh", "3 kinder ... je". Nothing for a number that this reader must leave to others.
std::optional<Quantity> quantity_behind(const NumberPart& number, std::size_t& at, PeriodicText& text) {
  const PeriodLexicon& lexicon = period_lexicon();
  const std::vector<Word>& tokens = text.tokens;
  Quantity quantity{plain_number(number.value), {}, number.span};
  std::optional<Period> custom;
  const std::string next = at < tokens.size() ? tokens[at].folded : "";
  if (is_one_of(next, lexicon.paid_down)) {
    quantity.dimension["Geld"] = 1;
    quantity.paid_down = true;
    text.taken[at++] = true;
    return quantity;
  }
  if (is_one_of(next, lexicon.money_signs)) {
    if (is_one_of(next, lexicon.cents)) quantity.value += " / 100";
    quantity.dimension["Geld"] = 1;
    text.names_money = true;
    text.taken[at++] = true;
    // "12,41 euro stundenlohn".
    if (at < tokens.size())
      if (const auto period = period_of_compound(tokens[at].folded)) {
        divide_by(quantity, *period, text);
        text.taken[at++] = true;
      }
    if (at < tokens.size() &&
        (period_by_custom(tokens[at].folded) || std::ranges::any_of(lexicon.money_nouns, [&](const std::string& noun) {
           return tokens[at].folded.starts_with(noun);
         }))) {
      custom = period_by_custom(tokens[at].folded);
      text.taken[at++] = true;
    }
    if (at + 1 < tokens.size() && is_one_of(tokens[at].folded, lexicon.per) &&
        is_one_of(tokens[at + 1].folded, lexicon.energy)) {
      quantity.dimension["kWh"] = -1;
      text.taken[at] = text.taken[at + 1] = true;
      at += 2;
    }
  } else if (const auto period = period_of_noun(next)) {
    if (period->months != 1) quantity.value = fmt::format("{} * {}", quantity.value, period->months);
    quantity.dimension[period->name] = 1;
    text.names_period = true;
    text.taken[at++] = true;
  } else if (is_one_of(next, lexicon.energy)) {
    quantity.dimension["kWh"] = 1;
    text.taken[at++] = true;
  } else if (const auto period = period_of_adverb(next)) {
    // "39,90 monatlich".
    quantity.dimension["Geld"] = 1;
    divide_by(quantity, *period, text);
    text.taken[at++] = true;
  } else if (is_one_of(next, lexicon.times)) {
    text.taken[at++] = true;
  } else if (!next.empty() && is_alphabetic(static_cast<unsigned char>(next.front())) &&
             !is_one_of(next, lexicon.per) && !is_one_of(next, lexicon.joins)) {
    // A count of things each at a price; "9 watt" is a measure for other readers, and a count with no price of its
    // own may as well share one ("4 leute, 120 euro").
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
    divide_by(quantity, period->first, text);
    for (std::size_t index = at; index < period->second; ++index) text.taken[index] = true;
  } else if (custom && is_money_alone(quantity)) {
    divide_by(quantity, *custom, text);
    text.by_custom.push_back(quantity.span);
  }
  return quantity;
}

/// The period named before an amount: "jeden monat 150 euro", "stundenlohn 14,50", "monatlich 1200".
void period_before(Quantity& quantity, std::size_t first, PeriodicText& text) {
  const std::vector<Word>& tokens = text.tokens;
  if (first >= 2 && !quantity.dimension.empty() && !text.taken[first - 1])
    if (const auto period = per_period_at(tokens, first - 2); period && period->second == first) {
      divide_by(quantity, period->first, text);
      text.taken[first - 2] = text.taken[first - 1] = true;
    }
  for (std::size_t back = 1; back <= 2 && back <= first; ++back) {
    const std::string& word = tokens[first - back].folded;
    auto period = period_of_adverb(word);
    if (!period && quantity.dimension.contains("Geld")) period = period_of_compound(word);
    // "miete 950": by custom only where nothing behind the amount named its period, and right before it ("für die
    // miete und 80 für strom" tells nothing of the 80).
    const bool customary = !period && back == 1 && is_money_alone(quantity);
    if (customary) period = period_by_custom(word);
    if (!period || quantity.dimension.contains(period->name)) continue;
    divide_by(quantity, *period, text);
    if (customary) text.by_custom.push_back(quantity.span);
    text.taken[first - back] = true;
    return;
  }
}

/// The period asked for among the words no amount has taken: "was ist das im jahr", "pro monat", "eine rate". Nothing
/// where two are asked; an empty period where none is.
std::optional<std::optional<Period>> asked_period(const PeriodicText& text) {
  std::optional<Period> asked;
  for (std::size_t index = 0; index < text.tokens.size(); ++index) {
    if (text.taken[index]) continue;
    std::optional<Period> period;
    if (const auto phrase = per_period_at(text.tokens, index); phrase && !text.taken[phrase->second - 1]) {
      period = phrase->first;
      index = phrase->second - 1;
    } else {
      period = period_of_adverb(text.tokens[index].folded);
    }
    if (!period) continue;
    if (asked) return std::nullopt;
    asked = period;
  }
  return asked;
}

/// Which amounts divide (a bit each), with the fewest divisions that give `wanted`, or with `any_period` an amount
/// of money per some period; nothing unless one way alone does. The first amount never divides, and no count of a
/// period divides another of the same ("4 stunden für 62 €, wie viel für 7 stunden" is a rule of three).
std::optional<std::uint32_t> fewest_divisions(const std::vector<Quantity>& quantities, const Dimension& wanted,
                                              bool any_period, const std::string& base) {
  std::optional<std::uint32_t> best;
  int best_divisions = 0, ties = 0;
  for (std::uint32_t signs = 0; signs < (1u << quantities.size()); signs += 2) {
    Dimension dimension;
    bool cancels = false;
    for (std::size_t index = 0; index < quantities.size(); ++index) {
      dimension = times(dimension, quantities[index].dimension, (signs >> index & 1) ? -1 : 1);
      for (std::size_t other = 0; other < quantities.size(); ++other)
        cancels |=
            (signs >> index & 1) != (signs >> other & 1) && quantities[index].dimension == quantities[other].dimension;
    }
    const bool per_some_period =
        dimension.size() == 2 && dimension.contains(base) && dimension.at(base) == 1 &&
        std::ranges::any_of(dimension, [&](const auto& entry) { return entry.first != base && entry.second == -1; });
    if (cancels || (dimension != wanted && !(any_period && per_some_period))) continue;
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
}

std::string sum_of(const std::vector<Quantity>& quantities, std::uint32_t divisions,
                   const std::optional<Period>& asked) {
  std::string sum;
  for (std::size_t index = 0; index < quantities.size(); ++index) {
    const std::string& text = quantities[index].value;
    sum += index == 0 ? text
                      : fmt::format(" {} {}", (divisions >> index & 1) ? "/" : "*",
                                    text.contains(' ') ? "(" + text + ")" : text);
  }
  if (asked && asked->months != 1)
    sum = fmt::format("{} * {}", sum.contains(' ') ? "(" + sum + ")" : sum, asked->months);
  return sum;
}

/// The name of the period that a noun or an adverb names as typed, a year as a year.
std::optional<std::string> period_named_by(std::string_view folded, bool& is_adverb) {
  for (const PeriodWords& period : period_lexicon().periods) {
    if (is_one_of(folded, period.nouns)) {
      is_adverb = false;
      return period.name;
    }
    if (is_one_of(folded, period.adverbs)) {
      is_adverb = true;
      return period.name;
    }
  }
  return std::nullopt;
}

bool is_count(const Word& word) {
  return !word.folded.empty() && word.folded.front() >= '0' && word.folded.front() <= '9';
}

}  // namespace

bool asks_per_untold_period(std::string_view message) {
  const std::vector<Word> tokens = tokens_in(message);
  const TextSpan asking = asking_clause(message);
  bool asked = false;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    bool is_adverb = false;
    if (!period_named_by(tokens[at].folded, is_adverb) && !period_of_compound(tokens[at].folded)) continue;
    // "wie viele tage reicht ein sack, wenn er 600 g am tag frisst": a period beside a number is told.
    const bool beside_number =
        std::ranges::any_of(std::views::iota(at >= 4 ? at - 4 : 0, std::min(at + 3, tokens.size())),
                            [&](std::size_t near) { return is_count(tokens[near]); });
    if (tokens[at].span.begin < asking.begin || beside_number) return false;
    asked |= is_adverb || (at > 0 && is_one_of(tokens[at - 1].folded, period_lexicon().per));
  }
  return asked;
}

std::optional<PriceQuestion> uneven_periods_in(std::string_view message) {
  const PeriodLexicon& lexicon = period_lexicon();
  const std::vector<Word> tokens = tokens_in(message);
  if (!std::ranges::any_of(tokens, is_count)) return std::nullopt;
  if (std::ranges::any_of(tokens, [&](const Word& token) { return is_one_of(token.folded, lexicon.uneven_blockers); }))
    return std::nullopt;
  // Each period named, and whether an amount is told per it ("die woche", "täglich") or it is counted ("3 monate").
  struct Named {
    std::string name;
    bool per = false;
    std::size_t at = 0;
  };
  std::vector<Named> named;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    bool is_adverb = false;
    const auto name = period_named_by(tokens[at].folded, is_adverb);
    if (!name) continue;
    named.push_back({*name, is_adverb || (at > 0 && is_one_of(tokens[at - 1].folded, lexicon.uneven_per)), at});
  }
  for (const UnevenPeriods& pair : lexicon.uneven) {
    const auto shorter = std::ranges::find(named, pair.shorter, &Named::name);
    const auto longer = std::ranges::find(named, pair.longer, &Named::name);
    if (shorter == named.end() || longer == named.end() || !(shorter->per || longer->per)) continue;
    // "4 wochen im monat", "ein monat (30 tage)": the message says how many of the shorter the longer holds.
    const bool told = std::ranges::any_of(named, [&](const Named& period) {
      if (period.name != pair.shorter || period.at == 0 || !is_count(tokens[period.at - 1])) return false;
      return std::ranges::any_of(named, [&](const Named& other) {
        return other.name == pair.longer && other.at + 4 >= period.at && other.at <= period.at + 3;
      });
    });
    if (told) continue;
    // Pay by the hour in weeks and a power used each day are reckoned by the mean month.
    const bool reckons_power = std::ranges::any_of(
        tokens, [&](const Word& token) { return is_one_of(token.folded, lexicon.uneven_reckoned); });
    if (working_hours_in(message) || (reckons_power && consumption_question_in(message))) return std::nullopt;
    // "jeden tag", "in 3 monaten": each period with the words and the count before it.
    const auto phrase = [&](std::size_t at) {
      std::size_t begin = at;
      if (begin > 0 && is_count(tokens[begin - 1])) --begin;
      if (begin > 0 && (is_one_of(tokens[begin - 1].folded, lexicon.per))) --begin;
      return TextSpan{tokens[begin].span.begin, tokens[at].span.end};
    };
    PriceQuestion found;
    const TextSpan first = phrase(std::min(shorter->at, longer->at));
    const TextSpan second = phrase(std::max(shorter->at, longer->at));
    found.missing = kPeriodTexts.fill(
        "uneven_periods", std::string(message.substr(first.begin, first.end - first.begin)),
        std::string(message.substr(second.begin, second.end - second.begin)), pair.shorter_plural, pair.shorter_plural);
    found.reading.use(first);
    found.reading.use(second);
    return found;
  }
  return std::nullopt;
}

std::optional<PriceQuestion> periodic_amount_in(std::string_view message) {
  const PeriodLexicon& lexicon = period_lexicon();
  PeriodicText text{.tokens = tokens_in(message)};
  text.taken.assign(text.tokens.size(), false);
  const std::vector<NumberPart> numbers = numbers_in(message);
  if (numbers.empty() || numbers.size() > 5) return std::nullopt;
  // "ohne zinsen" names no interest to work out.
  for (std::size_t index = 0; index < text.tokens.size(); ++index)
    if ((is_one_of(text.tokens[index].folded, lexicon.blockers) || text.tokens[index].folded.starts_with("prozent")) &&
        !(index > 0 && text.tokens[index - 1].folded == "ohne"))
      return std::nullopt;
  // "65 netto, brutto gesamt": a net amount asked for gross carries VAT, which the readers of VAT add.
  const auto names = [&](std::string_view word) {
    return std::ranges::any_of(text.tokens, [&](const Word& token) { return token.folded == word; });
  };
  if (names("netto") && names("brutto")) return std::nullopt;
  // "12 € pro person und nacht": a rate per two things at once, which the readers of rate stories multiply out.
  for (std::size_t index = 0; index + 3 < text.tokens.size(); ++index)
    if (is_one_of(text.tokens[index].folded, {"pro", "je"}) && text.tokens[index + 2].folded == "und" &&
        std::ranges::any_of(lexicon.periods,
                            [&](const auto& period) { return is_one_of(text.tokens[index + 3].folded, period.nouns); }))
      return std::nullopt;
  std::vector<Quantity> quantities;
  for (const NumberPart& number : numbers) {
    std::size_t at = 0;
    while (at < text.tokens.size() && text.tokens[at].span.end <= number.span.begin) ++at;
    const std::size_t first = at;
    while (at < text.tokens.size() && text.tokens[at].span.begin < number.span.end) text.taken[at++] = true;
    std::optional<Quantity> quantity = quantity_behind(number, at, text);
    if (!quantity) return std::nullopt;
    period_before(*quantity, first, text);
    // "3 tage je 4 stunden": the hours are of each of the days counted before.
    if (first > 0 && is_one_of(text.tokens[first - 1].folded, lexicon.each_of) && !quantities.empty()) {
      const Dimension& before = quantities.back().dimension;
      const Dimension& now = quantity->dimension;
      if (before.size() == 1 && before.begin()->second == 1 && now.size() == 1 && now.begin()->second == 1 &&
          before.begin()->first != now.begin()->first && !now.contains("Geld") && !before.contains("Geld")) {
        quantity->dimension[before.begin()->first] = -1;
        text.taken[first - 1] = true;
      }
    }
    quantities.push_back(std::move(*quantity));
  }
  // "tv kostet 899, ich zahl 200 an, den rest in 10 raten": what is paid down comes off the price before it.
  for (std::size_t index = 0; index < quantities.size(); ++index) {
    if (!quantities[index].paid_down) continue;
    if (index == 0 || quantities[index - 1].dimension != quantities[index].dimension) return std::nullopt;
    Quantity& price = quantities[index - 1];
    price.value = fmt::format("({} - {})", price.value, quantities[index].value);
    price.less.push_back(quantities[index].span);
    quantities.erase(quantities.begin() + static_cast<std::ptrdiff_t>(index--));
  }
  const auto asked = asked_period(text);
  // "3 garagen je 80 euro vermietet, was im jahr": a rent told without its period is one of a month, as rents are.
  const auto is_money = [](const Quantity& quantity) { return quantity.dimension == Dimension{{"Geld", 1}}; };
  const auto amounts = std::ranges::count_if(quantities, is_money);
  if (asked && *asked && !text.names_period && amounts >= 1 && asks_per_untold_period(message)) {
    const auto money = std::ranges::find_if(quantities, is_money);
    if (amounts > 1 || std::ranges::none_of(
                           text.tokens, [](const Word& token) { return period_by_custom(token.folded).has_value(); })) {
      // "3 abos zu je 9,99, was kostet das im jahr", "1.250 für die miete und 80 für strom, was im jahr": the period of
      // the amounts is asked for.
      Texts typed;
      for (const Quantity& quantity : quantities)
        if (is_money(quantity)) typed.push_back("„" + std::string(quantity.span.in(message)) + "“");
      const std::string last = typed.back();
      typed.pop_back();
      PriceQuestion found{.missing = typed.empty()
                                         ? kPeriodTexts.fill("period_of_amount", last)
                                         : kPeriodTexts.fill("period_of_amounts", join(typed, ", ") + " und " + last)};
      for (const Quantity& quantity : quantities) use_with_unit(found.reading, message, quantity.span);
      return found;
    }
    divide_by(*money, *period_of_noun("monat"), text);
    text.by_custom.push_back(money->span);
  }
  // "versicherung 480 im jahr und kfz steuer 120 im jahr, was im monat", "handy 25 im monat, internet 40 im monat, wie
  // viel im jahr": amounts, each of a month or a year, added and taken to the one asked.
  const Dimension per_month = times({{"Geld", 1}}, per(*period_of_noun("monat")), 1);
  if (asked && *asked && (*asked)->name == "Monat" && quantities.size() >= 2 &&
      std::ranges::all_of(quantities, [&](const Quantity& quantity) { return quantity.dimension == per_month; })) {
    Texts terms;
    for (const Quantity& quantity : quantities) terms.push_back(quantity.value);
    PriceQuestion found{.sum = (*asked)->months == 1 ? join(terms, " + ")
                                                     : fmt::format("({}) * {}", join(terms, " + "), (*asked)->months),
                        .is_money = text.names_money};
    for (const Quantity& quantity : quantities) use_with_unit(found.reading, message, quantity.span);
    return found;
  }
  if (!asked || !text.names_period || (quantities.size() < 2 && !*asked)) return std::nullopt;
  text.names_money |= std::ranges::any_of(text.tokens, [&](const Word& token) {
    // "jahresgehalt", "monatsmiete": a money noun at the end of a compound names money too.
    return std::ranges::any_of(lexicon.money_nouns,
                               [&](const std::string& noun) { return token.folded.contains(noun); });
  });
  // Money, or where none is named and hours are asked ("wie viele stunden pro woche"), hours.
  const bool asks_hours =
      std::ranges::any_of(std::views::iota(std::size_t{0}, text.tokens.size()), [&](std::size_t at) {
        return !text.taken[at] && is_one_of(text.tokens[at].folded, {"stunden", "std"});
      });
  if (!text.names_money && !asks_hours) return std::nullopt;
  const std::string base = text.names_money ? "Geld" : "Stunde";
  if (!text.names_money)
    for (Quantity& quantity : quantities)
      if (quantity.dimension.contains("Geld")) return std::nullopt;
  // "zu dritt, 4 nächte, 110 € pro nacht und 75 € endreinigung": a sum of money divided by money is no amount.
  if (text.names_money && std::ranges::count_if(quantities, [](const Quantity& quantity) {
                            return quantity.dimension.size() == 1 && quantity.dimension.contains("Geld") &&
                                   quantity.dimension.at("Geld") == 1;
                          }) > 1)
    return std::nullopt;
  std::optional<Period> period = *asked;
  std::optional<std::uint32_t> divisions =
      fewest_divisions(quantities, period ? times({{base, 1}}, per(*period), 1) : Dimension{{base, 1}}, !period, base);
  // "wie viel im monat bei 4 wochen", "7,5 stunden am tag an 5 tagen, wie viele pro woche": the periods counted are
  // the one asked for.
  const bool counts_a_period = std::ranges::any_of(quantities, [&](const Quantity& quantity) {
    return quantity.dimension.size() == 1 && quantity.dimension.begin()->second == 1 &&
           quantity.dimension.begin()->first != base && quantity.dimension.begin()->first != "Geld" &&
           quantity.dimension.begin()->first != "kWh";
  });
  if (!divisions && period && counts_a_period) {
    divisions = fewest_divisions(quantities, {{base, 1}}, false, base);
    period.reset();
  }
  if (!divisions) return std::nullopt;
  // "zimmer 89 €, 3 nächte, was kostet das": with no period asked, an amount per one of the periods answers only where
  // the question asks for one ("wie hoch ist eine rate").
  if (!period && *divisions != 0 &&
      std::ranges::none_of(std::views::iota(std::size_t{0}, text.tokens.size()), [&](std::size_t at) {
        return !text.taken[at] && is_one_of(text.tokens[at].folded, lexicon.one_asked);
      }))
    return std::nullopt;
  PriceQuestion found{.sum = sum_of(quantities, *divisions, period)};
  // The period that only custom gives is said, where another one is asked.
  if (!text.by_custom.empty() && *asked && ((*asked)->name != "Monat" || (*asked)->months != 1)) {
    Texts typed;
    for (const TextSpan& span : text.by_custom) typed.push_back("„" + std::string(span.in(message)) + "“");
    found.assumed = kPeriodTexts.fill("per_month_by_custom", join(typed, ", "));
  }
  if (!text.names_money) {
    found.is_money = false;
    found.unit = "h";
  }
  for (const Quantity& quantity : quantities) {
    use_with_unit(found.reading, message, quantity.span);
    for (const TextSpan& span : quantity.less) found.reading.use(span);
  }
  return found;
}

}  // namespace oxel
