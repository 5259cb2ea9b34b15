#include "reading/rate_story.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/unit_powers.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct StoryPeriod {
  std::string name;
  Texts nouns;
  Texts adverbs;
};
BOOST_DESCRIBE_STRUCT(StoryPeriod, (), (name, nouns, adverbs))

struct RateStoryWords {
  std::string comment;
  std::vector<Texts> nouns;
  Texts wildcards;
  std::vector<StoryPeriod> periods;
  Texts weekdays;
  std::vector<Texts> fixed_periods;
  Texts per;
  Texts priced_each;
  Texts period_articles;
  Texts articles;
  Texts each;
  Texts cost_verbs;
  std::vector<std::pair<std::string, std::string>> priced_by;
  Texts defining;
  Texts we_are;
  Texts included;
  Texts money_asked;
  Texts time_asked;
  Texts distance_asked;
  Texts blockers;
  Texts stays;
  Texts guests;
  Texts asking;
  Texts joining;
  Texts cost_nouns;
  Texts for_all;
};
BOOST_DESCRIBE_STRUCT(RateStoryWords, (),
                      (comment, nouns, wildcards, periods, weekdays, fixed_periods, per, priced_each, period_articles,
                       articles, each, cost_verbs, priced_by, defining, we_are, included, money_asked, time_asked,
                       distance_asked, blockers, stays, guests, asking, joining, cost_nouns, for_all))

const RateStoryWords& rate_story_words() {
  static const RateStoryWords words = read_asset<RateStoryWords>("reading/rate_story_words.json");
  return words;
}

/// A product of units, each to its power: "€" 1, "nacht" -1, "person" -1 for a price per person and night.
using Monomial = UnitPowers;

Fraction one() { return *Fraction::of(1, 1); }

/// One quantity of the story: its value in the base units, and how the person typed it.
struct Quantity {
  Fraction value;
  Monomial unit;
  /// In the verifier's notation, of the typed numbers: "3.50 / 7", "(89.90 + 15)".
  std::string shown;
  Fraction typed;
  std::vector<double> numbers;
  std::size_t word = 0;
  /// The count it was told with: the 23 of "23 flaschen zu 25 cent".
  std::optional<std::size_t> told_with;
  /// The period whose length it gives: the month of "im monat mit 30 tagen".
  std::string defines;
  /// A count that the question asks the price of: the 10 of "was kosten 10".
  bool asked_count = false;
  /// Told for one day of the week: the 12.000 of "nur sonntags 12.000".
  bool one_weekday = false;
};

/// The base units of a unit of the table, and the factor of one of it in them.
std::optional<std::pair<Fraction, Monomial>> in_bases(const ChatUnit& unit) {
  const Fraction scale = unit_scale(unit);
  const std::string& quantity = unit.quantity;
  const auto scaled = [&](long long by, long long over) { return scale * *Fraction::of(by, over); };
  std::optional<Fraction> factor;
  Monomial bases;
  if (quantity == "Geldbetrag") {
    factor = scale;
    bases = {{"€", 1}};
  } else if (quantity == "Zeit") {
    if (unit.symbol == "d" || unit.symbol == "Wochen" || unit.symbol.starts_with("Jahr")) {
      factor = one();
      bases = {{unit.symbol == "d" ? "tag" : unit.symbol == "Wochen" ? "woche" : "jahr", 1}};
    } else {
      factor = scaled(1, 3600);
      bases = {{"h", 1}};
    }
  } else if (quantity == "Energie") {
    factor = scaled(1, 3600);
    bases = {{"Wh", 1}};
  } else if (quantity == "Leistung") {
    factor = scale;
    bases = {{"Wh", 1}, {"h", -1}};
  } else if (quantity == "Länge") {
    factor = scale;
    bases = {{"m", 1}};
  } else if (quantity == "Volumen") {
    factor = scaled(1000, 1);
    bases = {{"l", 1}};
  } else if (quantity == "Masse") {
    factor = scale;
    bases = {{"kg", 1}};
  } else if (quantity == "Geschwindigkeit") {
    factor = scaled(3600, 1);
    bases = {{"m", 1}, {"h", -1}};
  }
  if (!factor) return std::nullopt;
  return std::pair{*factor, bases};
}

/// The words of the message, each also folded as the lexicon keeps them, with what the reader has taken.
struct StoryText {
  AmountWords words;
  Texts folded;
  std::vector<bool> taken;

  bool has(std::size_t at, const Texts& spellings) const {
    return at < folded.size() && is_one_of(folded[at], spellings);
  }
  bool is_number(std::size_t at) const { return at < words.size() && number_at(words, at).has_value(); }
  std::string noun_at(std::size_t at) const {
    if (at >= folded.size()) return {};
    for (const Texts& forms : rate_story_words().nouns)
      if (is_one_of(folded[at], forms)) return forms.front();
    return {};
  }
  std::string period_at(std::size_t at) const {
    if (at >= folded.size()) return {};
    for (const StoryPeriod& period : rate_story_words().periods)
      if (is_one_of(folded[at], period.nouns)) return period.name;
    return {};
  }
  std::string period_adverb_at(std::size_t at) const {
    if (at >= folded.size()) return {};
    for (const StoryPeriod& period : rate_story_words().periods)
      if (is_one_of(folded[at], period.adverbs)) return period.name;
    return {};
  }
  /// A unit of the table, a counted noun or a period that begins at `at`, and the words it takes.
  std::optional<std::tuple<Fraction, Monomial, std::size_t>> measure_at(std::size_t at) const {
    if (at >= words.size() || is_number(at)) return std::nullopt;
    if (const std::string period = period_at(at); !period.empty()) return std::tuple{one(), Monomial{{period, 1}}, 1};
    if (const std::string noun = noun_at(at); !noun.empty()) return std::tuple{one(), Monomial{{noun, 1}}, 1};
    if (const UnitAt unit = unit_at(words, at); unit.unit)
      if (const auto bases = in_bases(*unit.unit)) return std::tuple{bases->first, bases->second, unit.length};
    return std::nullopt;
  }
  void take(std::size_t from, std::size_t to) {
    for (std::size_t at = from; at < to && at < taken.size(); ++at) taken[at] = true;
  }
};

StoryText story_text(std::string_view message) {
  static const std::regex kPerUnit(R"((€|euro|eur|ct|cent)\s*/\s*)", std::regex::icase);
  static const std::regex kOpening(R"(\()");
  // "in einer woche": over one week, as "in 2 wochen" is over two.
  static const std::regex kOnePeriod(R"(\b(in|fuer|für)\s+(einer|einem|einen|eine|1)\s+(woche|tag|monat|jahr)\b)",
                                     std::regex::icase);
  const std::string text = std::regex_replace(
      std::regex_replace(std::regex_replace(std::string(message), kOnePeriod, "$1 1 $3"), kPerUnit, "$1 pro "),
      kOpening, " = ");
  StoryText story{.words = amount_words_of(with_decimal_points(text))};
  for (const std::string& word : story.words) story.folded.push_back(folded_for_reading(word));
  story.taken.assign(story.words.size(), false);
  return story;
}

/// A word of letters that is no number, no unit, no counted noun or period and joins nothing: "kurtaxe", "spielen".
bool is_name_word(const StoryText& text, std::size_t at) {
  const RateStoryWords& lexicon = rate_story_words();
  if (at >= text.words.size() || text.is_number(at) || text.measure_at(at) || text.has(at, lexicon.per) ||
      text.has(at, lexicon.cost_verbs) || text.has(at, lexicon.period_articles) || text.has(at, lexicon.joining) ||
      !text.period_adverb_at(at).empty())
    return false;
  const std::string& word = text.folded[at];
  return word.size() >= 3 && std::ranges::all_of(word, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; });
}

/// "60 endreinigung", "25 anmeldegebuehr": the word names what money is paid for, so the number before it is a price.
bool names_a_cost(std::string_view word) {
  return std::ranges::any_of(rate_story_words().cost_nouns,
                             [&](const std::string& cost) { return word.ends_with(cost); });
}

/// The denominators told behind a value: "pro person und nacht", "am tag", "täglich", "die woche". Returns the words.
std::size_t read_per(const StoryText& text, std::size_t at, Quantity& quantity) {
  const RateStoryWords& lexicon = rate_story_words();
  std::size_t taken = 0;
  // "2,50 kurtaxe pro nacht", "15 € parken pro nacht": a price named by what it is for, then what it is per.
  if (quantity.unit == Monomial{{"€", 1}} && at + 2 < text.words.size() && is_name_word(text, at) &&
      text.has(at + 1, lexicon.per) && !text.has(at + 1, lexicon.each) && text.measure_at(at + 2))
    taken = 1;
  while (at + taken < text.words.size()) {
    const std::size_t next = at + taken;
    // "montags 4 std, mittwochs 3,5 std": an adverb before a number tells of that number; "15 € monatlich, 24
    // monate": one right behind a price tells of the price.
    const bool behind_price = taken == 0 && quantity.unit == Monomial{{"€", 1}};
    if (const std::string period = text.period_adverb_at(next);
        !period.empty() && (!text.is_number(next + 1) || behind_price)) {
      quantity.unit = times(quantity.unit, {{period, -1}});
      taken += 1;
      continue;
    }
    const bool per = text.has(next, lexicon.per) || (taken > 0 && text.folded[next] == "und");
    // "am tag", "die woche"; "0,36 € die kwh": an article before a unit that a price is for.
    // "59 €, der liter 1,75" begins a price of its own.
    const auto priced_unit = text.measure_at(next + 1);
    const bool article = (text.has(next, lexicon.period_articles) && !text.period_at(next + 1).empty()) ||
                         (text.has(next, lexicon.articles) && quantity.unit == Monomial{{"€", 1}} && taken == 0 &&
                          priced_unit && !text.is_number(next + 1 + std::get<2>(*priced_unit)));
    if (!per && !article) break;
    const auto measure = text.measure_at(next + 1);
    if (!measure) break;
    const auto& [factor, bases, length] = *measure;
    const auto value = quantity.value / factor;
    if (!value) break;
    quantity.value = *value;
    quantity.unit = times(quantity.unit, bases, -1);
    taken += 1 + length;
  }
  return taken;
}

struct Story {
  std::vector<Quantity> quantities;
  Monomial asked;
  bool asked_money = false;
  std::string shown_unit;
  Fraction shown_scale = one();
  std::vector<std::string> asked_per;
};

/// A count of things or of periods alone: "3 katzen", "30 tage".
bool is_plain_count(const Monomial& unit) {
  if (unit.size() != 1 || unit.begin()->second != 1) return false;
  const std::string& base = unit.begin()->first;
  return base != "€" && base != "h" && base != "m" && base != "l" && base != "kg" && base != "Wh";
}

/// What a count counts, also where it is per another: "flasche" of "23 flaschen" and of "je 8 folgen" per season.
std::string counted_by(const Monomial& unit) {
  std::string counted;
  for (const auto& [base, exponent] : unit)
    if (exponent > 0) {
      if (exponent != 1 || !counted.empty() || !is_plain_count({{base, 1}})) return {};
      counted = base;
    }
  return counted;
}

/// An amount of one kind per day: "8.500 schritte" of "jeden tag 8.500 schritte".
bool is_daily(const Quantity& quantity) {
  const auto day = quantity.unit.find("tag");
  return day != quantity.unit.end() && day->second == -1 && quantity.unit.size() == 2 && !quantity.one_weekday;
}

/// "jeden tag 20 seiten, nur samstags 50": a daily amount beside amounts of its kind on single weekdays holds on the
/// other days of the week.
void keep_weekdays_apart(Story& story) {
  for (Quantity& daily : story.quantities) {
    if (!is_daily(daily)) continue;
    const Monomial weekly = times(daily.unit, {{"tag", 1}, {"woche", -1}});
    const auto others = std::ranges::count_if(
        story.quantities, [&](const Quantity& quantity) { return quantity.one_weekday && quantity.unit == weekly; });
    if (others == 0 || others >= 7) continue;
    const auto value = daily.value * *Fraction::of(7 - others, 1);
    if (!value) continue;
    daily.value = *value;
    daily.unit = weekly;
  }
}

/// The count told last before `at`: what "jede" and "je" are per.
std::optional<std::size_t> last_count_before(const std::vector<Quantity>& quantities, std::size_t at) {
  for (std::size_t back = quantities.size(); back-- > 0;)
    if (quantities[back].word < at && is_plain_count(quantities[back].unit)) return back;
  return std::nullopt;
}

/// Reads the quantities of the story; nothing where a number cannot be read as one.
std::optional<Story> story_of(StoryText& text) {
  const RateStoryWords& lexicon = rate_story_words();
  Story story;
  const bool money_told = std::ranges::any_of(text.words, [&](const std::string& word) {
    const ChatUnit* unit = unit_spelled(word);
    return unit && unit->quantity == "Geldbetrag";
  });
  // "24,99 im monat, ..., was kostet der vertrag": where money is asked, a bare number with cents is a price.
  const bool money_asked = std::ranges::any_of(
      text.folded, [&](const std::string& word) { return begins_with_any(word, lexicon.money_asked); });
  for (std::size_t at = 0; at < text.words.size(); ++at) {
    if (text.taken[at]) continue;
    // "inkl frühstück": what a price holds.
    if (text.has(at, lexicon.included) && text.folded[at] != "mit" && !text.is_number(at + 1)) {
      text.take(at, at + 2);
      continue;
    }
    // "eine dose kostet 0,89", "kwh kostet 0,35 €", "der liter 1,77": a price per one of a thing.
    if (!text.is_number(at)) {
      const auto measure = text.measure_at(at);
      if (!measure || (at > 0 && text.is_number(at - 1))) continue;
      const auto& [factor, bases, length] = *measure;
      std::size_t price = at + length;
      if (text.has(price, lexicon.cost_verbs)) ++price;
      const auto number = number_at(text.words, price);
      if (!number || bases.contains("€")) continue;
      std::size_t end = price + 1;
      Fraction value = *number;
      if (const UnitAt unit = unit_at(text.words, end); unit.unit && unit.unit->quantity == "Geldbetrag") {
        value = (value * unit_scale(*unit.unit)).value_or(value);
        end += unit.length;
      } else if (!money_told && price == at + length) {
        continue;
      }
      const auto per_base = value / factor;
      if (!per_base) return std::nullopt;
      Quantity quantity{.value = *per_base,
                        .unit = times({{"€", 1}}, bases, -1),
                        .shown = sum_text(*number),
                        .typed = *number,
                        .numbers = {number->to_double()},
                        .word = at};
      text.take(at, end);
      story.quantities.push_back(std::move(quantity));
      at = end - 1;
      continue;
    }
    const Fraction number = *number_at(text.words, at);
    Quantity quantity{
        .value = number, .shown = sum_text(number), .typed = number, .numbers = {number.to_double()}, .word = at};
    std::size_t end = at + 1;
    std::size_t first = at;
    // "€ 49,99": the sign before the number.
    if (at > 0 && !text.taken[at - 1])
      if (const ChatUnit* sign = unit_spelled(text.words[at - 1]); sign && sign->quantity == "Geldbetrag") {
        quantity.value = (number * unit_scale(*sign)).value_or(number);
        quantity.unit = {{"€", 1}};
        first = at - 1;
      }
    if (quantity.unit.empty()) {
      if (const auto measure = text.measure_at(end)) {
        const auto& [factor, bases, length] = *measure;
        quantity.value = (number * factor).value_or(number);
        quantity.unit = bases;
        end += length;
      } else if (!text.is_number(end) && end < text.words.size() && !text.has(end, lexicon.per) &&
                 !text.has(end, lexicon.cost_verbs) && !text.noun_at(end + 1).empty()) {
        // "12 led lampen", "4 neue reifen": one word between the number and what it counts.
        quantity.unit = {{text.noun_at(end + 1), 1}};
        end += 2;
      } else if (!text.is_number(end) && end < text.words.size() && text.has(end + 1, lexicon.per) &&
                 !text.has(end + 1, lexicon.each) && text.is_number(end + 2)) {
        // "12 luftballons a 0,35 €", "5 hefte à 1,20": a thing the lexicon does not know, named by its price each.
        quantity.unit = {{text.folded[end], 1}};
        end += 1;
      }
    }
    // "5 liter farbe kosten 34,95", "7 äpfel kosten 3,50": the price of so many.
    std::size_t verb = end;
    if (!quantity.unit.empty() && !quantity.unit.contains("€") && verb < text.words.size() &&
        !text.has(verb, lexicon.cost_verbs) && !text.measure_at(verb) && !text.is_number(verb))
      ++verb;
    if (!quantity.unit.empty() && !quantity.unit.contains("€") && text.has(verb, lexicon.cost_verbs) &&
        text.is_number(verb + 1)) {
      const Fraction price = *number_at(text.words, verb + 1);
      std::size_t price_end = verb + 2;
      Fraction euros = price;
      if (const UnitAt unit = unit_at(text.words, price_end); unit.unit && unit.unit->quantity == "Geldbetrag") {
        euros = (price * unit_scale(*unit.unit)).value_or(price);
        price_end += unit.length;
      }
      const auto value = euros / quantity.value;
      const auto typed = price / number;
      if (!value || !typed) return std::nullopt;
      story.quantities.push_back(
          {.value = *value,
           .unit = times({{"€", 1}}, quantity.unit, -1),
           .shown = number == one() ? sum_text(price) : sum_text(price) + " / " + sum_text(number),
           .typed = *typed,
           .numbers = {number.to_double(), price.to_double()},
           .word = at});
      text.take(first, price_end);
      at = price_end - 1;
      continue;
    }
    const std::size_t before = first > 0 ? first - 1 : std::string::npos;
    const std::size_t two_before = first > 1 ? first - 2 : std::string::npos;
    if (quantity.unit.empty()) {
      // "was kosten 10": so many of what the story prices.
      if (before != std::string::npos && text.has(before, lexicon.cost_verbs) && two_before != std::string::npos &&
          !text.is_number(two_before) && text.has(two_before, {"was", "wieviel", "viel"})) {
        quantity.unit = {{"stueck", 1}};
        quantity.asked_count = true;
      }
      // "wir sind 4", "wir 4 gehen bowlen": people.
      else if (before != std::string::npos && ((text.has(before, lexicon.we_are) && two_before != std::string::npos &&
                                                text.folded[two_before] == "wir") ||
                                               text.folded[before] == "wir"))
        quantity.unit = {{"person", 1}};
      // "2 etagen", "wir 4 gehen": a whole number that counts the word behind it is no price, whatever it counts.
      else if (number.is_whole() && is_name_word(text, end) && !names_a_cost(text.folded[end]))
        quantity.unit = {{text.folded[end], 1}};
      // "14 zu 8 cent": the thing counted before.
      else if (text.has(end, lexicon.per) && text.is_number(end + 1))
        if (const auto count = last_count_before(story.quantities, at)) quantity.unit = story.quantities[*count].unit;
    }
    // A bare number is a price where the story tells of money: "je 89,90", "eine dose kostet 0,89", "kurtaxe 2,50".
    // "3 pizzen à 8,50", "8 brötchen zu 0,45": a bare number that a count is priced at each is money.
    if (quantity.unit.empty() && (money_told || (money_asked && !number.is_whole()) ||
                                  (before != std::string::npos && text.has(before, lexicon.priced_each) &&
                                   !story.quantities.empty() && is_plain_count(story.quantities.back().unit) &&
                                   (end >= text.words.size() || text.is_number(end) ||
                                    text.has(end, {"und", ",", "was"}) || text.has(end, lexicon.joining)))))
      quantity.unit = {{"€", 1}};
    // "nur sonntags 12.000": a bare number on one day of the week, of the kind of the daily amount before.
    if (quantity.unit.empty() && ((before != std::string::npos && text.has(before, lexicon.weekdays)) ||
                                  (two_before != std::string::npos && text.has(two_before, lexicon.weekdays))))
      if (const auto daily = std::ranges::find_if(story.quantities, is_daily); daily != story.quantities.end())
        quantity.unit = times(daily->unit, {{"tag", 1}});
    if (quantity.unit.empty()) return std::nullopt;
    end += read_per(text, end, quantity);
    // "strom 34 cent": a price named by what it buys.
    if (quantity.unit == Monomial{{"€", 1}})
      for (std::size_t back = 1; back <= 2 && back <= first; ++back)
        for (const auto& [word, symbol] : lexicon.priced_by)
          if (!text.taken[first - back] && text.folded[first - back] == word)
            if (const ChatUnit* per = chat_unit_for_symbol(symbol))
              if (const auto bases = in_bases(*per))
                if (const auto value = quantity.value / bases->first) {
                  quantity.value = *value;
                  quantity.unit = times(quantity.unit, bases->second, -1);
                  text.take(first - back, first - back + 1);
                }
    // "im monat mit 30 tagen", "ein jahr (52 wochen)": how long a period is, as the message counts it.
    if (before != std::string::npos && text.has(before, lexicon.defining) && two_before != std::string::npos &&
        quantity.unit.size() == 1 && !text.period_at(at + 1).empty()) {
      std::string period = text.period_at(two_before);
      if (period.empty()) period = text.period_adverb_at(two_before);
      if (!period.empty() && period != quantity.unit.begin()->first) {
        quantity.defines = period;
        text.take(before, before + 1);
      }
    }
    // Period and distributive words before the value: "täglich 8 minuten", "jeden tag 5 km", "montags 4 std",
    // "jede frisst 2 dosen", "backen je 2 kuchen".
    for (std::size_t back = 1; back <= 3 && back <= first; ++back) {
      const std::size_t word = first - back;
      if (text.taken[word] || text.is_number(word) || text.has(word, lexicon.defining)) break;
      if (const std::string period = text.period_adverb_at(word); !period.empty()) {
        if (text.has(word, lexicon.weekdays)) quantity.one_weekday = true;
        quantity.unit = times(quantity.unit, {{period, -1}});
        text.take(word, word + 1);
      } else if (text.has(word, lexicon.period_articles) && !text.period_at(word + 1).empty() &&
                 !text.taken[word + 1]) {
        quantity.unit = times(quantity.unit, {{text.period_at(word + 1), -1}});
        text.take(word, word + 2);
      } else if (text.has(word, lexicon.each)) {
        std::string noun = text.noun_at(word + 1);
        if (!noun.empty() && word + 1 < first) {
          text.take(word, word + 2);
        } else if (const auto count = last_count_before(story.quantities, word)) {
          noun = story.quantities[*count].unit.begin()->first;
          quantity.told_with = *count;
          text.take(word, word + 1);
        }
        if (!noun.empty() && !quantity.unit.contains(noun)) quantity.unit = times(quantity.unit, {{noun, -1}});
      }
    }
    // "23 flaschen zu 25 cent", "2 zimmer je 78 €", "2 pausen je 20 min": a value for each of the count before, also
    // where that count is itself per another ("5 staffeln je 8 folgen à 60 minuten").
    // "4 tickets für 12 €", "3 eier für 12 muffins": what stands behind "für" is for all of them together, which is
    // for each only where the count is one ("einen kuchen für 24,50").
    const bool for_all = before != std::string::npos && text.has(before, lexicon.for_all) &&
                         !story.quantities.empty() && story.quantities.back().value.to_double() != 1.0;
    if (before != std::string::npos && text.has(before, lexicon.per) && !for_all && !text.taken[before] &&
        !story.quantities.empty() && !counted_by(story.quantities.back().unit).empty() &&
        story.quantities.back().word + 3 >= before) {
      const std::string noun = counted_by(story.quantities.back().unit);
      if (!quantity.unit.contains(noun)) quantity.unit = times(quantity.unit, {{noun, -1}});
      quantity.told_with = story.quantities.size() - 1;
      text.take(before, before + 1);
    }
    // "2 stunden mit 130 km/h, dann 30 min mit 80 km/h": a rate told with the quantity just before that it is per.
    if (before != std::string::npos && text.folded[before] == "mit" && !quantity.told_with &&
        !story.quantities.empty() && story.quantities.back().word + 2 >= before) {
      const Monomial& told = story.quantities.back().unit;
      if (std::ranges::any_of(quantity.unit, [&](const auto& base) {
            const auto exponent = told.find(base.first);
            return base.second < 0 && exponent != told.end() && exponent->second == -base.second;
          }))
        quantity.told_with = story.quantities.size() - 1;
    }
    text.take(first, end);
    story.quantities.push_back(std::move(quantity));
    at = end - 1;
  }
  return story;
}

/// The measures a story may ask for, each shown in its everyday unit.
const std::map<std::string, std::pair<std::string, Fraction>> kMeasures{{"Wh", {"kWh", *Fraction::of(1000, 1)}},
                                                                        {"h", {"h", *Fraction::of(1, 1)}},
                                                                        {"m", {"km", *Fraction::of(1000, 1)}},
                                                                        {"l", {"l", *Fraction::of(1, 1)}},
                                                                        {"kg", {"kg", *Fraction::of(1, 1)}}};

/// What the words left over ask: a unit or a counted noun named without a number, per the periods named alone.
bool read_asked(std::string_view message, StoryText& text, Story& story) {
  const RateStoryWords& lexicon = rate_story_words();
  std::optional<std::tuple<Fraction, Monomial, std::size_t>> asked;
  for (std::size_t at = 0; at < text.words.size(); ++at) {
    if (text.taken[at]) continue;
    if (const std::string period = text.period_adverb_at(at); !period.empty()) {
      story.asked = times(story.asked, {{period, -1}});
      story.asked_per.push_back(period);
      continue;
    }
    if (text.has(at, lexicon.period_articles) && !text.period_at(at + 1).empty()) {
      const std::string period = text.period_at(at + 1);
      story.asked = times(story.asked, {{period, -1}});
      story.asked_per.push_back(period);
      ++at;
      continue;
    }
    const auto measure = text.measure_at(at);
    if (!measure) continue;
    const bool after_asking = at > 0 && text.has(at - 1, lexicon.asking);
    if (!after_asking && !unit_at(text.words, at).unit) continue;
    if (asked && std::get<1>(*asked) != std::get<1>(*measure)) return false;
    asked = measure;
    text.take(at, at + std::get<2>(*measure));
  }
  const std::string folded = folded_for_reading(join(text.words, " "));
  const auto says = [&](const Texts& phrases) {
    return std::ranges::any_of(phrases, [&](const std::string& phrase) { return folded.contains(phrase); });
  };
  if (asked) {
    const auto& [factor, bases, length] = *asked;
    story.shown_scale = factor;
    story.asked = times(story.asked, bases);
    story.asked_money = bases.contains("€");
    if (bases.size() == 1 && !bases.contains("€")) {
      const std::string& base = bases.begin()->first;
      static const std::map<std::string, std::string> kShown{
          {"Wh", "kWh"}, {"h", "h"}, {"m", "km"}, {"l", "l"}, {"kg", "kg"}};
      if (const auto shown = kShown.find(base); shown != kShown.end()) story.shown_unit = shown->second;
      // "wie viele dosen": a count in the person's word for the things.
      for (std::size_t at = 0; at < text.words.size() && story.shown_unit.empty(); ++at)
        if (text.taken[at] && text.noun_at(at) == base && at > 0 && text.has(at - 1, lexicon.asking))
          for (const Word& typed : words_in(message))
            if (typed.folded == text.folded[at])
              story.shown_unit = std::string(message.substr(typed.span.begin, typed.span.end - typed.span.begin));
    }
    // "in stunden", "wie viele liter": the unit as typed, for the base it stands for.
    for (std::size_t at = 0; at < text.words.size(); ++at)
      if (const UnitAt unit = unit_at(text.words, at); unit.unit && text.taken[at])
        if (const auto unit_bases = in_bases(*unit.unit); unit_bases && unit_bases->second == bases) {
          story.shown_unit = unit.unit->symbol;
          story.shown_scale = unit_bases->first;
        }
    return true;
  }
  if (says(lexicon.time_asked)) {
    story.asked = times(story.asked, {{"h", 1}});
    story.shown_unit = "h";
  } else if (says(lexicon.distance_asked)) {
    story.asked = times(story.asked, {{"m", 1}});
    story.shown_unit = "km";
    story.shown_scale = *Fraction::of(1000, 1);
  } else if (says(lexicon.money_asked) || std::ranges::any_of(story.quantities, [](const Quantity& quantity) {
               return quantity.unit.contains("€");
             })) {
    story.asked = times(story.asked, {{"€", 1}});
    story.asked_money = true;
  } else {
    // "jeden tag 5 km, wie viel in 3 monaten": the one measure that the story's amounts are of.
    std::set<std::string> measures;
    for (const Quantity& quantity : story.quantities)
      for (const auto& [base, exponent] : quantity.unit)
        if (exponent > 0 && kMeasures.contains(base)) measures.insert(base);
    if (measures.size() != 1) return false;
    const std::string& base = *measures.begin();
    story.asked = times(story.asked, {{base, 1}});
    story.shown_unit = kMeasures.at(base).first;
    story.shown_scale = kMeasures.at(base).second;
  }
  return true;
}

/// One product of the story: a price or an amount that has the unit asked, times what cancels what it is per.
struct Term {
  std::vector<std::size_t> factors;
  std::vector<int> powers;
  Fraction value;
  Monomial unit;
};

/// The quantity that supplies `base` to the term, or nothing where none or several could.
std::optional<std::size_t> supplier(const Story& story, const Term& term, const std::string& base, int sign,
                                    const std::vector<bool>& heads) {
  std::vector<std::size_t> found;
  for (std::size_t at = 0; at < story.quantities.size(); ++at) {
    if (heads[at] || std::ranges::find(term.factors, at) != term.factors.end()) continue;
    const auto exponent = story.quantities[at].unit.find(base);
    if (exponent != story.quantities[at].unit.end() && exponent->second * sign > 0) found.push_back(at);
  }
  const auto told_with = [&](std::size_t at) {
    for (std::size_t factor : term.factors)
      if (story.quantities[factor].told_with == at || story.quantities[at].told_with == factor) return true;
    return false;
  };
  if (found.size() > 1) {
    std::vector<std::size_t> linked;
    std::ranges::copy_if(found, std::back_inserter(linked), told_with);
    found = linked;
  }
  if (found.size() != 1) return std::nullopt;
  return found.front();
}

const TextCatalogue kRateStoryTexts("reading/texts.txt");

const Texts& noun_forms(const std::string& base) {
  static const Texts kNone;
  for (const Texts& forms : rate_story_words().nouns)
    if (forms.front() == base) return forms;
  return kNone;
}

bool is_counted_noun(const std::string& base) {
  const RateStoryWords& lexicon = rate_story_words();
  return std::ranges::any_of(lexicon.nouns, [&](const Texts& forms) { return forms.front() == base; });
}

/// The term of `head`, its denominators cancelled by the other quantities; nothing where that is not one way.
std::optional<Term> term_of(const Story& story, std::size_t head, int power, const std::vector<bool>& heads) {
  const RateStoryWords& lexicon = rate_story_words();
  const Quantity& first = story.quantities[head];
  Term term{.factors = {head},
            .powers = {power},
            .value = power > 0 ? first.value : *(one() / first.value),
            .unit = times({}, first.unit, power)};
  for (int guard = 0; guard < 12; ++guard) {
    const Monomial surplus = times(term.unit, story.asked, -1);
    if (surplus.empty()) return term;
    bool moved = false;
    for (const auto& [base, exponent] : surplus) {
      std::optional<std::size_t> next = supplier(story, term, base, exponent < 0 ? 1 : -1, heads);
      // "3 mal die woche", "12 stück": counted by a word that stands for whatever the story counts.
      if (!next && exponent < 0 && is_counted_noun(base))
        for (const std::string& wildcard : lexicon.wildcards)
          if (!next) next = supplier(story, term, wildcard, 1, heads);
      // "2 joghurts am tag ... in 2 wochen": weeks give the days, seven to a week.
      bool longer_period = false;
      for (const Texts& fixed : lexicon.fixed_periods)
        if (!next && exponent < 0 && fixed[1] == base && !surplus.contains(fixed[0])) {
          next = supplier(story, term, fixed[0], 1, heads);
          longer_period = next.has_value();
        }
      if (!next) continue;
      Monomial unit = story.quantities[*next].unit;
      for (const std::string& wildcard : lexicon.wildcards)
        if (unit.contains(wildcard) && !unit.contains(base)) {
          unit[base] = unit[wildcard];
          unit.erase(wildcard);
        }
      const Monomial after = times(term.unit, unit);
      // Each step cancels what it was taken for; each quantity takes part once, so the chain ends.
      const auto left = times(after, story.asked, -1);
      if (left.contains(base) && !longer_period) continue;
      const auto value = term.value * story.quantities[*next].value;
      if (!value) return std::nullopt;
      term.value = *value;
      term.unit = after;
      term.factors.push_back(*next);
      term.powers.push_back(1);
      moved = true;
      break;
    }
    if (moved) continue;
    // "abo 49,99 im monat, aufs jahr": a year is twelve months, a week seven days.
    for (const Texts& fixed : lexicon.fixed_periods) {
      const auto longer = surplus.find(fixed[0]), shorter = surplus.find(fixed[1]);
      if (longer == surplus.end() || shorter == surplus.end() || longer->second != -shorter->second ||
          surplus.size() != 2)
        continue;
      const auto ratio = Fraction::from_decimal(fixed[2]);
      const auto value = ratio && longer->second > 0 ? term.value * *ratio : ratio ? term.value / *ratio : std::nullopt;
      if (!value) return std::nullopt;
      term.value = *value;
      term.unit = story.asked;
      term.factors.push_back(std::string::npos);
      term.powers.push_back(longer->second > 0 ? std::stoi(fixed[2]) : -std::stoi(fixed[2]));
      return term;
    }
    return std::nullopt;
  }
  return std::nullopt;
}

/// Quantities of one unit told one after the other add up first: "montags 4 std, mittwochs 3,5 std".
void add_listed(Story& story) {
  for (std::size_t at = 0; at + 1 < story.quantities.size();) {
    Quantity& left = story.quantities[at];
    const Quantity& right = story.quantities[at + 1];
    const bool same = left.unit == right.unit && left.defines.empty() && right.defines.empty() &&
                      (!right.told_with || right.told_with == left.told_with);
    const auto value = left.value + right.value;
    const auto typed = left.typed + right.typed;
    if (!same || !value || !typed ||
        left.value.to_double() / left.typed.to_double() != right.value.to_double() / right.typed.to_double()) {
      ++at;
      continue;
    }
    const std::string shown_left = left.shown.starts_with('(') && left.shown.ends_with(')')
                                       ? left.shown.substr(1, left.shown.size() - 2)
                                       : left.shown;
    left.shown = "(" + shown_left + " + " + right.shown + ")";
    left.value = *value;
    left.typed = *typed;
    std::ranges::copy(right.numbers, std::back_inserter(left.numbers));
    // What was told with the one added now stands with the sum; those behind move up.
    for (Quantity& other : story.quantities)
      if (other.told_with && *other.told_with > at) other.told_with = *other.told_with - 1;
    story.quantities.erase(story.quantities.begin() + static_cast<std::ptrdiff_t>(at + 1));
  }
}

std::string term_text(const Story& story, const Term& term) {
  std::string over, under;
  Fraction typed = one();
  for (std::size_t at = 0; at < term.factors.size(); ++at) {
    if (term.factors[at] == std::string::npos) {
      const Fraction ratio = *Fraction::of(std::abs(term.powers[at]), 1);
      (term.powers[at] > 0 ? over : under) +=
          (term.powers[at] > 0 ? over : under).empty() ? sum_text(ratio) : " * " + sum_text(ratio);
      typed = (term.powers[at] > 0 ? typed * ratio : typed / ratio).value_or(typed);
      continue;
    }
    const Quantity& quantity = story.quantities[term.factors[at]];
    std::string& side = term.powers[at] > 0 ? over : under;
    const bool compound = quantity.shown.contains(' ') && !quantity.shown.starts_with('(');
    side += (side.empty() ? "" : " * ") + (compound ? "(" + quantity.shown + ")" : quantity.shown);
    typed = (term.powers[at] > 0 ? typed * quantity.typed : typed / quantity.typed).value_or(typed);
  }
  std::string text = over.empty() ? "1" : over;
  if (!under.empty()) text += under.contains('*') ? " / (" + under + ")" : " / " + under;
  const auto shown = term.value / story.shown_scale;
  const auto scale = shown ? *shown / typed : std::nullopt;
  if (scale && *scale != one()) {
    if (scale->numerator() == 1)
      text += " / " + sum_text(*Fraction::of(scale->denominator(), 1));
    else
      text += " * " + sum_text(*scale);
  }
  return text;
}

std::string period_shown(const std::string& period) {
  return period == "tag" ? "Tag" : period == "woche" ? "Woche" : period == "monat" ? "Monat" : "Jahr";
}

/// "jeden tag 5 km, in 3 monaten": a rate per day and a count of months, which only the message can join. The
/// question that asks how many days a month has, or nothing where the story lacks something else.
std::optional<PriceQuestion> length_missing(std::string_view message, const Story& story) {
  const auto counts = [&](const std::string& period, int sign) {
    return std::ranges::any_of(story.quantities, [&](const Quantity& quantity) {
      const auto exponent = quantity.unit.find(period);
      return exponent != quantity.unit.end() && exponent->second * sign > 0;
    });
  };
  if (!counts("monat", 1) || !(counts("tag", -1) || counts("woche", -1))) return std::nullopt;
  for (const NumberPart& number : numbers_in(message)) {
    const auto month = std::ranges::find_if(story.quantities, [&](const Quantity& quantity) {
      return quantity.unit.contains("monat") && std::abs(quantity.numbers.front() - number.value) < 1e-9;
    });
    if (month == story.quantities.end()) continue;
    TextSpan span = number.span;
    for (const Word& word : words_in(message))
      if (word.span.begin >= span.end) {
        span.end = word.span.end;
        break;
      }
    return PriceQuestion{.missing = kRateStoryTexts.fill("period_length_missing", quoted_parts(message, {span}))};
  }
  return std::nullopt;
}

/// The quantities that no term used, where each is a count: "7 nächte" of a stay without its price asks for the price;
/// another, such as the 4 of "in meiner 4 zimmer wohnung sind 6 lampen à 9 watt", is said not to fit. Nothing where a
/// quantity left over is no count.
std::optional<PriceQuestion> leftover_counts(std::string_view message, const Story& story,
                                             const std::vector<bool>& used, bool priced_per_nothing,
                                             const std::vector<double>& typed) {
  std::vector<TextSpan> unpriced, unplaced;
  const std::vector<NumberPart> numbers = numbers_in(message);
  const std::vector<Word> words = words_in(message);
  for (std::size_t at = 0; at < story.quantities.size(); ++at) {
    if (used[at]) continue;
    // "6 eier zu je 30 ct, was kosten 10": of the count told and the count asked, the readers of a rule of three
    // know which the price is for.
    const Monomial& unit = story.quantities[at].unit;
    if (!is_plain_count(unit) || std::ranges::any_of(story.quantities, &Quantity::asked_count)) return std::nullopt;
    const std::string& noun = unit.begin()->first;
    const bool stay = story.asked_money && priced_per_nothing &&
                      (is_one_of(noun, rate_story_words().stays) || is_one_of(noun, rate_story_words().guests));
    std::vector<TextSpan>& spans = stay ? unpriced : unplaced;
    const auto number = std::ranges::find_if(numbers, [&](const NumberPart& part) {
      return std::abs(part.value - story.quantities[at].numbers.front()) < 1e-9 &&
             std::ranges::none_of(spans, [&](const TextSpan& span) { return span.begin == part.span.begin; });
    });
    if (number == numbers.end()) return std::nullopt;
    TextSpan span = number->span;
    // "wir sind 5", "wir 4": the people, with the words that count them.
    for (std::size_t word = 1; word < words.size(); ++word)
      if (words[word].span.begin == span.begin) {
        if (words[word - 1].folded == "wir") span.begin = words[word - 1].span.begin;
        if (word >= 2 && words[word - 1].folded == "sind" && words[word - 2].folded == "wir")
          span.begin = words[word - 2].span.begin;
      }
    for (const Word& word : words)
      if (word.span.begin >= span.end) {
        if (is_one_of(word.folded, noun_forms(noun)) || word.folded == noun) span.end = word.span.end;
        break;
      }
    spans.push_back(span);
  }
  const std::vector<TextSpan>& spans = unpriced.empty() ? unplaced : unpriced;
  const char* text = !unpriced.empty() ? "bill_price_missing" : spans.size() == 1 ? "unread_one" : "unread_many";
  PriceQuestion question{.missing = kRateStoryTexts.fill(text, quoted_parts(message, spans))};
  use_numbers_of_value(question.reading, message, typed);
  return question;
}

}  // namespace

std::optional<PriceQuestion> rate_story_in(std::string_view message) {
  if (message.contains('%')) return std::nullopt;
  StoryText text = story_text(message);
  // "wir bleiben 4 nächte" tells how long one stays: that "bleiben" takes nothing away.
  Texts words = text.folded;
  bool tells_a_stay = false;
  for (std::size_t at = 0; at + 2 < words.size(); ++at)
    if (words[at].starts_with("bleib") && text.is_number(at + 1) &&
        (!text.period_at(at + 2).empty() || is_one_of(text.noun_at(at + 2), rate_story_words().stays))) {
      words[at].clear();
      tells_a_stay = true;
    }
  const std::string folded = " " + join(words, " ") + " ";
  if (std::ranges::any_of(rate_story_words().blockers,
                          [&](const std::string& word) { return folded.contains(" " + word + " "); }))
    return std::nullopt;
  std::optional<Story> read = story_of(text);
  if (!read || read->quantities.empty()) return std::nullopt;
  Story& story = *read;
  const bool has_rate = std::ranges::any_of(story.quantities, [](const Quantity& quantity) {
    return std::ranges::any_of(quantity.unit, [](const auto& base) { return base.second < 0; });
  });
  // "ferienhaus für 7 nächte, wir sind 5, endreinigung 80 €": with no rate, a stay or a group priced by nothing is
  // what the story lacks a price for.
  const bool priced_per_nothing = std::ranges::any_of(story.quantities, [](const Quantity& quantity) {
    return is_plain_count(quantity.unit) && is_one_of(quantity.unit.begin()->first, rate_story_words().stays);
  });
  if ((!has_rate && !priced_per_nothing) || !read_asked(message, text, story) || story.asked.empty())
    return std::nullopt;
  // "abo 49,99 im monat, aufs jahr": one rate alone is a story where it is asked per another period.
  if (story.quantities.size() < 2 && story.asked_per.empty()) return std::nullopt;
  // "im monat mit 30 tagen": the month asked per is the days the message gives it.
  for (const Quantity& quantity : story.quantities)
    if (!quantity.defines.empty() && story.asked.contains(quantity.defines)) {
      story.asked = times(story.asked, {{quantity.defines, 1}});
      std::erase(story.asked_per, quantity.defines);
    }
  keep_weekdays_apart(story);
  add_listed(story);
  // Every number of the message is one of the quantities, or the story is not read whole.
  std::vector<double> typed;
  for (const Quantity& quantity : story.quantities) std::ranges::copy(quantity.numbers, std::back_inserter(typed));
  std::vector<double> left = typed;
  for (const NumberPart& number : numbers_in(message)) {
    const auto match = std::ranges::find_if(left, [&](double value) { return std::abs(value - number.value) < 1e-9; });
    if (match == left.end()) return std::nullopt;
    left.erase(match);
  }
  // The heads: each quantity whose unit holds what is asked.
  const auto head_base = std::ranges::find_if(story.asked, [](const auto& base) { return base.second > 0; });
  if (head_base == story.asked.end()) return std::nullopt;
  std::vector<bool> heads(story.quantities.size(), false);
  for (std::size_t at = 0; at < story.quantities.size(); ++at) {
    const auto exponent = story.quantities[at].unit.find(head_base->first);
    heads[at] = exponent != story.quantities[at].unit.end() && exponent->second > 0;
  }
  std::vector<Term> terms;
  std::vector<bool> used(story.quantities.size(), false);
  const auto add_term = [&](std::size_t head, int power) {
    std::optional<Term> term = term_of(story, head, power, heads);
    if (!term) return false;
    for (std::size_t factor : term->factors)
      if (factor != std::string::npos) used[factor] = true;
    terms.push_back(std::move(*term));
    return true;
  };
  for (std::size_t at = 0; at < story.quantities.size(); ++at)
    if (heads[at] && !add_term(at, 1)) return length_missing(message, story);
  // "getankt für 52,36 €, der liter 1,77", "540 km mit 90 km/h": a rate per what is asked, turned over, where the
  // products of the heads leave quantities unused.
  for (std::size_t at = 0; at < story.quantities.size(); ++at) {
    if (used[at]) continue;
    const auto exponent = story.quantities[at].unit.find(head_base->first);
    if (exponent == story.quantities[at].unit.end() || exponent->second >= 0) continue;
    heads[at] = true;
    if (!add_term(at, -1)) return std::nullopt;
  }
  if (terms.empty()) return std::nullopt;
  if (std::ranges::find(used, false) != used.end())
    return leftover_counts(message, story, used, priced_per_nothing, typed);
  std::vector<std::string> texts;
  for (const Term& term : terms) texts.push_back(term_text(story, term));
  PriceQuestion question{.sum = join(texts, " + ")};
  question.is_money = story.asked_money;
  if (!question.is_money) {
    question.unit = story.shown_unit;
    for (const std::string& period : story.asked_per) question.unit += " pro " + period_shown(period);
  }
  use_numbers_of_value(question.reading, message, typed);
  if (tells_a_stay)
    for (const Word& word : words_in(message))
      if (word.folded.starts_with("bleib")) question.reading.use(word.span);
  return question;
}

}  // namespace oxel
