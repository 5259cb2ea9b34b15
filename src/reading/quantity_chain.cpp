#include "reading/quantity_chain.h"

#include <algorithm>
#include <map>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/unit_powers.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct ChainPeriod {
  std::string name;
  std::string shown;
  std::string shown_many;
  Texts nouns;
  Texts adverbs;
};
BOOST_DESCRIBE_STRUCT(ChainPeriod, (), (name, shown, shown_many, nouns, adverbs))

struct QuantityChainWords {
  std::string comment;
  Texts per;
  Texts covering;
  Texts period_articles;
  Texts joining_per;
  Texts each;
  Texts holding;
  Texts listing;
  std::vector<ChainPeriod> periods;
  std::vector<Texts> fixed_periods;
  Texts people;
  std::vector<std::pair<std::string, std::string>> groups;
  Texts pieces;
  Texts times;
  std::vector<std::pair<std::string, std::string>> factors;
  Texts from;
  Texts to;
  Texts sides;
  std::vector<std::pair<std::string, std::string>> priced_by;
  Texts money_asked;
  Texts asking;
  Texts counting;
  Texts how_long;
  Texts lasting;
  Texts affording;
  Texts function_words;
  Texts included;
  Texts blockers;
};
BOOST_DESCRIBE_STRUCT(QuantityChainWords, (),
                      (comment, per, covering, period_articles, joining_per, each, holding, listing, periods,
                       fixed_periods, people, groups, pieces, times, factors, from, to, sides, priced_by, money_asked,
                       asking, counting, how_long, lasting, affording, function_words, included, blockers))

const QuantityChainWords& chain_words() {
  static const QuantityChainWords words = read_asset<QuantityChainWords>("reading/quantity_chain_words.json");
  return words;
}

using Dimension = UnitPowers;

Fraction one() { return *Fraction::of(1, 1); }

/// A measure that a number is told in, or that another is per: its base units and the size of one of it in them.
struct Measure {
  Dimension unit;
  Fraction scale = one();
  std::size_t length = 0;
  /// The unit of the table it is, for a unit asked.
  const ChatUnit* table_unit = nullptr;
  std::string period;
};

/// The base units of a unit of the table: the calendar's periods stand apart, as the story counts them.
std::optional<Measure> table_measure(const ChatUnit& unit) {
  const Fraction scale = unit_scale(unit);
  const auto scaled = [&](long long by, long long over) { return (scale * *Fraction::of(by, over)).value_or(scale); };
  const std::string& quantity = unit.quantity;
  Measure measure{.table_unit = &unit};
  if (quantity == "Geldbetrag") {
    measure.unit = {{"€", 1}};
    measure.scale = scale;
  } else if (quantity == "Länge") {
    measure.unit = {{"m", 1}};
    measure.scale = scale;
  } else if (quantity == "Fläche") {
    measure.unit = {{"m", 2}};
    measure.scale = scale;
  } else if (quantity == "Volumen") {
    measure.unit = {{"m", 3}};
    measure.scale = scale;
  } else if (quantity == "Masse") {
    measure.unit = {{"kg", 1}};
    measure.scale = scale;
  } else if (quantity == "Energie") {
    measure.unit = {{"Wh", 1}};
    measure.scale = scaled(1, 3600);
  } else if (quantity == "Leistung") {
    measure.unit = {{"Wh", 1}, {"h", -1}};
    measure.scale = scale;
  } else if (quantity == "Zeit") {
    measure.unit = {{"h", 1}};
    measure.scale = scaled(1, 3600);
  } else if (quantity == "Temperatur") {
    // A step of a degree, as a rate per degree or a change of temperature has it.
    measure.unit = {{"K", 1}};
    measure.scale = scale;
  } else {
    return std::nullopt;
  }
  return measure;
}

/// One quantity of the chain.
struct ChainQuantity {
  Fraction typed;
  /// In the verifier's notation, of the typed numbers: "6.5 / 100", "(2 + 3)".
  std::string shown;
  Fraction scale = one();
  Dimension unit;
  std::vector<Fraction> numbers;
  /// Numbers in words that the message may not count as numbers: the "ein" of "ein schritt", "zweimal".
  std::vector<Fraction> words_for_numbers;
  /// The words right behind its unit that name what it is of: "bier" of "0,5 l bier".
  Texts names;
  const ChatUnit* table_unit = nullptr;
  std::size_t clause = 0;
  bool is_plain_count = false;
  /// Told per another: "pro m³", "auf 100 km", "das kilo".
  bool is_rate = false;
  /// Per a number of a length: "auf 100 km".
  bool per_count = false;
  /// Told as what it is enough for: "reicht für 8 m²".
  bool covers = false;
};

/// The words of the message, clause by clause, the one that asks last.
struct ChainText {
  std::vector<AmountWords> clauses;
  std::vector<bool> asks;
};

bool is_question_word(std::string_view word) {
  return is_one_of(word, {"wie", "wieviel", "wieviele", "was", "welche", "welcher", "welches", "wann"});
}

ChainText chain_text(std::string_view message) {
  std::string text = with_decimal_points(message);
  // "8 l/100 km", "€/kwh": a slash between a unit and what it is per stands as a word of its own.
  std::string spaced;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool slash = text[at] == '/' && at > 0 && at + 1 < text.size() &&
                       !(is_ascii_digit(text[at - 1]) && is_ascii_digit(text[at + 1]));
    spaced += slash ? std::string(" / ") : std::string(1, text[at]);
  }
  ChainText chain;
  std::string clause;
  const auto close = [&] {
    AmountWords words = amount_words_of(clause);
    clause.clear();
    if (words.empty()) return;
    // "…, wie viele tage reicht die": the words from the question word on ask.
    const auto question = std::ranges::find_if(words, is_question_word);
    if (question != words.begin() && question != words.end()) {
      chain.clauses.emplace_back(words.begin(), question);
      chain.asks.push_back(false);
      chain.clauses.emplace_back(question, words.end());
      chain.asks.push_back(true);
      return;
    }
    chain.asks.push_back(question != words.end());
    chain.clauses.push_back(std::move(words));
  };
  for (std::size_t at = 0; at < spaced.size(); ++at) {
    const char c = spaced[at];
    const bool ends_sentence = c == '.' && (at + 1 == spaced.size() || spaced[at + 1] == ' ');
    if (c == ',' || c == ';' || c == '?' || c == '!' || c == ':' || ends_sentence) {
      close();
      continue;
    }
    if (spaced.compare(at, std::string_view("—").size(), "—") == 0 ||
        spaced.compare(at, std::string_view("–").size(), "–") == 0) {
      close();
      at += std::string_view("—").size() - 1;
      continue;
    }
    clause += c;
  }
  close();
  // "…, km in der woche": a last clause without a number asks, where no question word does.
  if (std::ranges::find(chain.asks, true) == chain.asks.end() && !chain.clauses.empty()) {
    const AmountWords& last = chain.clauses.back();
    const bool has_number = std::ranges::any_of(std::views::iota(std::size_t{0}, last.size()),
                                                [&](std::size_t at) { return number_at(last, at).has_value(); });
    if (!has_number && chain.clauses.size() > 1) chain.asks.back() = true;
  }
  return chain;
}

/// The reader of one clause of what the story tells.
struct ClauseReader {
  const AmountWords& words;
  std::vector<std::string>& counted;

  bool is(std::size_t at, const Texts& spellings) const { return at < words.size() && is_one_of(words[at], spellings); }
  bool is_number(std::size_t at) const { return at < words.size() && number_at(words, at).has_value(); }

  /// The length of one of `phrases` that begins at `at`, or 0.
  std::size_t phrase_at(std::size_t at, const Texts& phrases) const {
    for (const std::string& phrase : phrases) {
      const std::vector<std::string_view> parts = split(phrase, " ");
      if (at + parts.size() > words.size()) continue;
      if (std::ranges::equal(parts, std::span(words).subspan(at, parts.size()))) return parts.size();
    }
    return 0;
  }

  /// Whether a number stands from `at` on in the clause with none of `listing` before it.
  bool number_follows(std::size_t at, const Texts& listing) const {
    for (; at < words.size() && !is(at, listing); ++at)
      if (is_number(at)) return true;
    return false;
  }

  /// Whether one of `phrases` ends right before `at`: "wie viele" before "platten".
  bool follows(std::size_t at, const Texts& phrases) const {
    for (std::size_t length = 1; length <= 3 && length <= at; ++length)
      if (phrase_at(at - length, phrases) == length) return true;
    return false;
  }

  std::string period_noun(std::size_t at) const {
    if (at >= words.size()) return {};
    for (const ChainPeriod& period : chain_words().periods)
      if (is_one_of(words[at], period.nouns)) return period.name;
    return {};
  }
  std::string period_adverb(std::size_t at) const {
    if (at >= words.size()) return {};
    for (const ChainPeriod& period : chain_words().periods)
      if (is_one_of(words[at], period.adverbs)) return period.name;
    return {};
  }

  /// The base that a counted noun stands for: the people are one, a piece is whatever else the story counts.
  std::string counted_base(const std::string& word) const {
    const QuantityChainWords& lexicon = chain_words();
    if (is_one_of(word, lexicon.people)) return "person";
    if (is_one_of(word, lexicon.pieces)) return "stueck";
    for (const std::string& base : counted)
      if (base == word || names_same_thing(base, word)) return base;
    return {};
  }

  bool is_plain_word(std::size_t at) const {
    if (at >= words.size() || is_number(at)) return false;
    const std::string& word = words[at];
    return word.size() >= 3 && std::ranges::all_of(word, [](char c) { return (c >= 'a' && c <= 'z') || c == '-'; }) &&
           !is_one_of(word, chain_words().function_words) && !is_one_of(word, chain_words().per) &&
           !is_one_of(word, chain_words().sides) && !is_one_of(word, chain_words().each) && period_adverb(at).empty() &&
           !unit_at(words, at).unit;
  }

  /// A period, a unit of the table or a thing counted at `at`. Behind a number, `new_noun` lets any plain word be the
  /// thing it counts.
  std::optional<Measure> measure_at(std::size_t at, bool new_noun) const {
    if (at >= words.size() || is_number(at)) return std::nullopt;
    if (const std::string period = period_noun(at); !period.empty())
      return Measure{.unit = {{period, 1}}, .length = 1, .period = period};
    if (is(at, chain_words().times)) return std::nullopt;
    if (const std::string base = counted_base(words[at]); !base.empty())
      return Measure{.unit = {{base, 1}}, .length = 1};
    if (const UnitAt unit = unit_at(words, at); unit.unit)
      if (std::optional<Measure> measure = table_measure(*unit.unit)) {
        measure->length = unit.length;
        return measure;
      }
    if (new_noun && is_plain_word(at)) {
      counted.push_back(words[at]);
      return Measure{.unit = {{words[at], 1}}, .length = 1};
    }
    return std::nullopt;
  }

  /// What the quantity is per, from `at` on: "pro person und stunde", "auf 100 km", "am tag", "täglich". The words
  /// taken; nothing where a per names no measure.
  std::optional<std::size_t> read_per(std::size_t at, ChainQuantity& quantity) const {
    const QuantityChainWords& lexicon = chain_words();
    std::size_t taken = 0;
    bool after_per = false;
    while (at + taken < words.size()) {
      const std::size_t next = at + taken;
      if (const std::string period = period_adverb(next); !period.empty()) {
        quantity.unit = times(quantity.unit, {{period, -1}});
        quantity.is_rate = true;
        taken += 1;
        after_per = true;
        continue;
      }
      std::size_t per = is(next, lexicon.per) || (after_per && is(next, lexicon.joining_per)) ? 1 : 0;
      if (per == 0 && taken == 0) per = phrase_at(next, lexicon.covering);
      if (per == 0)
        if (const std::size_t article = phrase_at(next, lexicon.period_articles);
            article > 0 && !period_noun(next + article).empty())
          per = article;
      if (per == 0) break;
      std::size_t measured = next + per;
      // "auf 100 km", "reicht für 8 m²": a per may count what it is per; "je 78 €" is a value of its own.
      std::optional<Fraction> count;
      if (!is(next, lexicon.each) && !is(next, {"pro"})) count = number_at(words, measured);
      if (count) ++measured;
      const auto measure = measure_at(measured, false);
      if (!measure) {
        if (count) return std::nullopt;
        break;
      }
      if (count) {
        const auto typed = quantity.typed / *count;
        if (!typed || *count == Fraction()) return std::nullopt;
        quantity.typed = *typed;
        quantity.shown = "(" + quantity.shown + " / " + sum_text(*count) + ")";
        quantity.numbers.push_back(*count);
      }
      quantity.scale = (quantity.scale / measure->scale).value_or(quantity.scale);
      quantity.unit = times(quantity.unit, measure->unit, -1);
      quantity.is_rate = true;
      quantity.is_plain_count = false;
      if (count && measure->unit == Dimension{{"m", 1}}) quantity.per_count = true;
      if (phrase_at(next, lexicon.covering) > 0) quantity.covers = true;
      taken = measured + measure->length - at;
      after_per = true;
    }
    return taken;
  }
};

/// "von 20 auf 80 %", "von 15 auf 60 grad": the change from one value to the other, as a share or a step of degrees.
std::optional<std::pair<ChainQuantity, std::size_t>> change_at(const AmountWords& words, std::size_t at) {
  const QuantityChainWords& lexicon = chain_words();
  if (at + 3 >= words.size() || !is_one_of(words[at], lexicon.from)) return std::nullopt;
  const auto low = number_at(words, at + 1);
  if (!low) return std::nullopt;
  std::size_t next = at + 2;
  const auto unit_of = [&](std::size_t index) -> std::pair<std::string, std::size_t> {
    if (index < words.size() && (words[index] == "%" || words[index] == "prozent")) return {"%", 1};
    if (const UnitAt unit = unit_at(words, index); unit.unit && unit.unit->quantity == "Temperatur")
      return {"K", unit.length};
    return {"", 0};
  };
  const auto [low_unit, low_length] = unit_of(next);
  next += low_length;
  if (next >= words.size() || !is_one_of(words[next], lexicon.to)) return std::nullopt;
  const auto high = number_at(words, next + 1);
  if (!high) return std::nullopt;
  const auto [high_unit, high_length] = unit_of(next + 2);
  if (high_unit.empty() || (!low_unit.empty() && low_unit != high_unit)) return std::nullopt;
  const auto difference = *high - *low;
  if (!difference || *difference == Fraction()) return std::nullopt;
  ChainQuantity change{
      .typed = *difference, .shown = "(" + sum_text(*high) + " - " + sum_text(*low) + ")", .numbers = {*low, *high}};
  if (high_unit == "%") {
    change.shown = "(" + change.shown + " / 100)";
    change.typed = (*difference / *Fraction::of(100, 1)).value_or(*difference);
  } else {
    change.unit = {{"K", 1}};
  }
  return std::pair{change, next + 2 + high_length - at};
}

/// The thing or the people that a quantity counts: "flaschen" of 12 flaschen per crate; empty for an amount.
std::string counted_thing(const Dimension& unit) {
  for (const auto& [base, exponent] : unit)
    if (exponent == 1 && base != "€" && base != "m" && base != "kg" && base != "Wh" && base != "h" && base != "K" &&
        std::ranges::none_of(chain_words().periods, [&](const ChainPeriod& period) { return period.name == base; }))
      return base;
  return {};
}

/// What the story tells: its quantities, with the words that name what they are of.
std::optional<std::vector<ChainQuantity>> told_quantities(const ChainText& text, std::vector<std::string>& counted,
                                                          bool money_in_story) {
  const QuantityChainWords& lexicon = chain_words();
  std::vector<ChainQuantity> quantities;
  // The things counted anywhere: "ein schritt 70 cm" is per the step that "8.500 schritte" counts.
  for (std::size_t clause = 0; clause < text.clauses.size(); ++clause) {
    const AmountWords& words = text.clauses[clause];
    for (std::size_t at = 0; at + 1 < words.size(); ++at) {
      ClauseReader reader{words, counted};
      // "3 tabletten", "wie viele platten".
      const bool counts = (text.asks[clause] && reader.follows(at + 1, chain_words().counting)) ||
                          (reader.is_number(at) && !unit_at(words, at + 1).unit);
      if (counts && reader.is_plain_word(at + 1) && reader.counted_base(words[at + 1]).empty() &&
          reader.period_noun(at + 1).empty())
        counted.push_back(words[at + 1]);
    }
  }
  for (std::size_t clause = 0; clause < text.clauses.size(); ++clause) {
    const AmountWords& words = text.clauses[clause];
    ClauseReader reader{words, counted};
    // "wie viele liter sind 3 kästen": a quantity the question names is told all the same.
    if (text.asks[clause] && std::ranges::none_of(std::views::iota(std::size_t{0}, words.size()),
                                                  [&](std::size_t at) { return reader.is_number(at); }))
      continue;
    const bool asks = text.asks[clause];
    std::optional<ChainQuantity> prefix;
    // "das kilo", "ein schritt": one of a measure, which the amount behind it is for.
    std::optional<ChainQuantity> head;
    const std::size_t first_here = quantities.size();
    bool each_next = false;
    for (std::size_t at = 0; at < words.size();) {
      if (const std::size_t length = reader.phrase_at(at,
                                                      [&] {
                                                        Texts phrases;
                                                        for (const auto& [phrase, value] : lexicon.factors)
                                                          phrases.push_back(phrase);
                                                        return phrases;
                                                      }());
          length > 0) {
        const std::string phrase = join(Texts(words.begin() + static_cast<std::ptrdiff_t>(at),
                                              words.begin() + static_cast<std::ptrdiff_t>(at + length)),
                                        " ");
        const auto factor =
            std::ranges::find_if(lexicon.factors, [&](const auto& entry) { return entry.first == phrase; });
        const Fraction value = *Fraction::from_decimal(factor->second);
        quantities.push_back(
            {.typed = value, .shown = sum_text(value), .words_for_numbers = {value}, .clause = clause});
        at += length;
        continue;
      }
      // "wir sind zu fünft": the people counted in a word.
      if (const auto group = std::ranges::find_if(
              lexicon.groups, [&](const auto& entry) { return reader.phrase_at(at, {entry.first}) > 0; });
          group != lexicon.groups.end()) {
        const Fraction count = *Fraction::from_decimal(group->second);
        quantities.push_back({.typed = count,
                              .shown = sum_text(count),
                              .unit = {{"person", 1}},
                              .words_for_numbers = {count},
                              .clause = clause,
                              .is_plain_count = true});
        at += reader.phrase_at(at, {group->first});
        continue;
      }
      // "inkl frühstück": what a price holds.
      if (reader.is(at, lexicon.included) && !reader.is_number(at + 1)) {
        at += 2;
        continue;
      }
      if (const auto change = change_at(words, at)) {
        ChainQuantity quantity = change->first;
        quantity.clause = clause;
        quantities.push_back(std::move(quantity));
        at += change->second;
        continue;
      }
      // "das kilo 12,90", "liter 1,05 €", "platte 40 x 40 cm": one of a unit or a counted thing, with what it comes to.
      // "packung hat 8 stück", "flasche reicht für 6 gläser": with a verb of holding between.
      // "kilo lachs 24 euro": with the name of what it is of between.
      std::size_t gap = reader.is_plain_word(at + 1) && reader.counted_base(words[at + 1]).empty() ? 1 : 0;
      gap += reader.is(at + 1 + gap, lexicon.holding) ? 1 : reader.phrase_at(at + 1 + gap, lexicon.covering);
      if (!asks && !reader.is_number(at) && (at == 0 || !reader.is_number(at - 1)) && reader.is_number(at + 1 + gap))
        if (const auto measure = reader.measure_at(at, false);
            measure && measure->period.empty() && measure->length == 1) {
          head = ChainQuantity{.scale = measure->scale, .unit = measure->unit, .table_unit = measure->table_unit};
          at += 1 + gap;
          continue;
        }
      // "diesel 1,69": a bare price of what the word names.
      if (!asks && !reader.is_number(at) && reader.is_number(at + 1) && money_in_story)
        if (const auto priced =
                std::ranges::find_if(lexicon.priced_by, [&](const auto& entry) { return entry.first == words[at]; });
            priced != lexicon.priced_by.end()) {
          const std::size_t next = at + 2;
          if (next >= words.size() || !unit_at(words, next).unit) {
            const Fraction price = *number_at(words, at + 1);
            const ChatUnit* per = chat_unit_for_symbol(priced->second);
            const auto measure = per ? table_measure(*per) : std::nullopt;
            if (!measure) return std::nullopt;
            quantities.push_back({.typed = price,
                                  .shown = sum_text(price),
                                  .scale = (one() / measure->scale).value_or(one()),
                                  .unit = times({{"€", 1}}, measure->unit, -1),
                                  .numbers = {price},
                                  .clause = clause,
                                  .is_rate = true});
            at += 2;
            continue;
          }
        }
      if (!reader.is_number(at)) {
        // "pro person 0,3 kg", "am tag 3 tabletten": a per before the quantity of its clause.
        if (!asks && quantities.size() == first_here && !prefix) {
          ChainQuantity probe{.typed = one(), .shown = "1"};
          if (const auto taken = reader.read_per(at, probe); taken && *taken > 0 && probe.numbers.empty()) {
            prefix = probe;
            at += *taken;
            continue;
          }
        }
        // "jeder bekommt 2": what each gets is the next quantity.
        if (reader.is(at, lexicon.each)) each_next = true;
        // "ein kind und 3 erwachsene": a list, not one of a thing and what it comes to.
        if (head && (!head->numbers.empty() || !head->words_for_numbers.empty()) && reader.is(at, lexicon.listing)) {
          quantities.push_back(std::move(*head));
          head.reset();
        }
        ++at;
        continue;
      }
      Fraction value = *number_at(words, at);
      ChainQuantity quantity{.typed = value, .shown = sum_text(value), .clause = clause};
      (is_ascii_digit(words[at].front()) ? quantity.numbers : quantity.words_for_numbers).push_back(value);
      std::size_t next = at + 1;
      // "40 x 40 cm", "3 m x 1,5 m": the sides of an area or a volume.
      std::vector<std::pair<Fraction, std::size_t>> sides{{value, at}};
      while (next + 1 < words.size() && reader.is(next, lexicon.times) && reader.is_number(next + 1)) {
        sides.emplace_back(*number_at(words, next + 1), next + 1);
        next += 2;
      }
      if (sides.size() == 1 && next < words.size()) {
        // "3 m x 1,5 m".
        if (const UnitAt unit = unit_at(words, next); unit.unit && unit.unit->quantity == "Länge" &&
                                                      reader.is(next + unit.length, lexicon.times) &&
                                                      reader.is_number(next + unit.length + 1)) {
          const std::size_t second = next + unit.length + 1;
          const UnitAt other = unit_at(words, second + 1);
          if (!other.unit || other.unit->quantity != "Länge") return std::nullopt;
          const auto first_side = table_measure(*unit.unit), second_side = table_measure(*other.unit);
          const Fraction second_value = *number_at(words, second);
          quantity.typed = (value * second_value).value_or(value);
          quantity.shown = "(" + sum_text(value) + " * " + sum_text(second_value) + ")";
          quantity.numbers.push_back(second_value);
          quantity.scale = (first_side->scale * second_side->scale).value_or(one());
          quantity.unit = {{"m", 2}};
          next = second + 1 + other.length;
          sides.clear();
        }
      }
      if (sides.size() > 1) {
        const UnitAt unit = unit_at(words, next);
        if (!unit.unit || unit.unit->quantity != "Länge") return std::nullopt;
        const Fraction side_scale = table_measure(*unit.unit)->scale;
        Texts shown;
        quantity.typed = one();
        quantity.numbers.clear();
        for (const auto& [side, word] : sides) {
          quantity.typed = (quantity.typed * side).value_or(one());
          quantity.scale = (quantity.scale * side_scale).value_or(one());
          quantity.numbers.push_back(side);
          shown.push_back(sum_text(side));
        }
        quantity.shown = "(" + join(shown, " * ") + ")";
        quantity.unit = {{"m", static_cast<int>(sides.size())}};
        next += unit.length;
      } else if (!sides.empty()) {
        if (words.size() > next && (words[next] == "%" || words[next] == "prozent")) return std::nullopt;
        if (const auto measure = reader.measure_at(next, true)) {
          quantity.scale = measure->scale;
          quantity.unit = measure->unit;
          quantity.table_unit = measure->table_unit;
          quantity.is_plain_count = measure->table_unit == nullptr;
          next += measure->length;
        } else if (reader.is(next, lexicon.times)) {
          // "2 mal": a count of times.
          next += 1;
        } else if (head && money_in_story) {
          // "das kilo 12,90": the money that one of it comes to.
          quantity.unit = {{"€", 1}};
        } else {
          return std::nullopt;
        }
      }
      // "400 g spargel pro person", "1.800 liter heizöl im jahr": the words that name what it is of.
      while (next < words.size() && reader.is_plain_word(next) && reader.counted_base(words[next]).empty() &&
             reader.period_noun(next).empty()) {
        quantity.names.push_back(words[next]);
        ++next;
      }
      const auto per = reader.read_per(next, quantity);
      if (!per) return std::nullopt;
      next += *per;
      // "5 personen, je 400 g": per the thing counted last.
      // "10 kisten je 12 flaschen je 0,33 l": per the flask that the crates are counted in.
      if (each_next && *per == 0 && !head) {
        const auto counts_thing = [&](const ChainQuantity& told) { return !counted_thing(told.unit).empty(); };
        const auto counted_last = std::ranges::find_if(quantities.rbegin(), quantities.rend(), counts_thing);
        if (counted_last == quantities.rend()) return std::nullopt;
        quantity.unit = times(quantity.unit, {{counted_thing(counted_last->unit), -1}});
        quantity.is_rate = true;
      }
      each_next = false;
      if (quantity.is_rate) quantity.is_plain_count = false;
      if (head && head->unit == quantity.unit) {
        quantities.push_back(std::move(*head));
        head.reset();
      }
      if (head) {
        quantity.unit = times(quantity.unit, head->unit, -1);
        quantity.scale = (quantity.scale / head->scale).value_or(quantity.scale);
        quantity.is_rate = true;
        quantity.is_plain_count = false;
        std::ranges::copy(head->numbers, std::back_inserter(quantity.numbers));
        std::ranges::copy(head->words_for_numbers, std::back_inserter(quantity.words_for_numbers));
        head.reset();
      } else if (quantity.typed == one() && quantity.numbers.size() + quantity.words_for_numbers.size() == 1 &&
                 quantity.unit.size() == 1 && quantity.unit.begin()->second > 0 && !quantity.is_rate &&
                 reader.number_follows(next, lexicon.listing)) {
        // "ein schritt 70 cm", "ein gast trinkt 3 gläser": one of a thing, and what it comes to.
        head = std::move(quantity);
        at = next;
        continue;
      }
      if (prefix) {
        quantity.unit = times(quantity.unit, prefix->unit);
        quantity.is_rate = true;
        quantity.is_plain_count = false;
        quantity.scale = (quantity.scale * prefix->scale).value_or(quantity.scale);
        prefix.reset();
      }
      // "2 erwachsene und 3 kinder", "3 kg äpfel und 2 kg birnen": counts or amounts of one kind, told one after the
      // other, are one; lengths side by side are the sides of an area.
      const bool amount = !quantity.is_rate && quantity.unit.size() == 1 && quantity.unit.begin()->second == 1 &&
                          quantity.unit != Dimension{{"m", 1}} && at > 0 && reader.is(at - 1, lexicon.listing);
      if ((quantity.is_plain_count || amount) && quantities.size() > first_here &&
          (quantities.back().is_plain_count || amount) && !quantities.back().is_rate &&
          quantities.back().unit == quantity.unit && quantities.back().clause == clause) {
        // "2 kg mehl und 500 g zucker": the second in the unit of the first.
        ChainQuantity& before = quantities.back();
        const auto ratio = quantity.scale / before.scale;
        const auto added = ratio ? quantity.typed * *ratio : std::nullopt;
        const auto sum = added ? before.typed + *added : std::nullopt;
        if (!sum) return std::nullopt;
        before.typed = *sum;
        const std::string shown_before =
            before.shown.starts_with('(') ? before.shown.substr(1, before.shown.size() - 2) : before.shown;
        before.shown =
            "(" + shown_before + " + " + quantity.shown +
            (*ratio == one() ? ""
                             : (ratio->numerator() == 1 ? " / " + sum_text(*Fraction::of(ratio->denominator(), 1))
                                                        : " * " + sum_text(*ratio))) +
            ")";
        std::ranges::copy(quantity.numbers, std::back_inserter(before.numbers));
        std::ranges::copy(quantity.words_for_numbers, std::back_inserter(before.words_for_numbers));
      } else {
        quantities.push_back(std::move(quantity));
      }
      at = next;
    }
    if (head && (!head->numbers.empty() || !head->words_for_numbers.empty())) {
      quantities.push_back(std::move(*head));
      head.reset();
    }
    if (prefix || head) return std::nullopt;
  }
  return quantities;
}

/// What the question asks for: the unit of the result and how it is shown.
struct Asked {
  Dimension unit;
  Fraction scale = one();
  std::string shown;
  bool is_money = false;
  QuantityChain::Whole whole = QuantityChain::Whole::No;
};

std::string period_shown(const std::string& name, bool many) {
  for (const ChainPeriod& period : chain_words().periods)
    if (period.name == name) return many ? period.shown_many : period.shown;
  return name;
}

std::optional<Asked> asked_of(const ChainText& text, const std::vector<ChainQuantity>& quantities,
                              std::vector<std::string>& counted) {
  const QuantityChainWords& lexicon = chain_words();
  Asked asked;
  bool named = false;
  bool lasting = false;
  std::vector<std::string> per;
  for (std::size_t clause = 0; clause < text.clauses.size(); ++clause) {
    if (!text.asks[clause]) continue;
    const AmountWords& words = text.clauses[clause];
    ClauseReader reader{words, counted};
    for (std::size_t at = 0; at < words.size(); ++at) {
      // "wie viele liter sind 3 kästen": the quantity told there is no unit asked.
      if (reader.is_number(at) || (at > 0 && reader.is_number(at - 1))) continue;
      if (is_one_of(words[at], lexicon.lasting) || is_one_of(words[at], lexicon.affording)) lasting = true;
      if (words[at] == "€" || begins_with_any(words[at], lexicon.money_asked)) {
        if (named && !asked.is_money) return std::nullopt;
        asked.is_money = true;
        asked.unit = {{"€", 1}};
        named = true;
        continue;
      }
      if (const std::size_t length = reader.phrase_at(at, lexicon.how_long); length > 0) {
        asked.unit = {{"tag", 1}};
        asked.shown = period_shown("tag", true);
        named = true;
        at += length - 1;
        continue;
      }
      // "pro monat", "in der woche", "täglich".
      if (const std::string period = reader.period_adverb(at); !period.empty()) {
        per.push_back(period);
        continue;
      }
      if (const std::size_t article = std::max(reader.phrase_at(at, lexicon.period_articles),
                                               reader.is(at, lexicon.per) ? std::size_t{1} : std::size_t{0});
          article > 0 && !reader.period_noun(at + article).empty()) {
        per.push_back(reader.period_noun(at + article));
        at += article;
        continue;
      }
      if (named) continue;
      if (const std::string period = reader.period_noun(at); !period.empty()) {
        asked.unit = {{period, 1}};
        asked.shown = period_shown(period, true);
        named = true;
        continue;
      }
      if (const UnitAt unit = unit_at(words, at); unit.unit && words[at].size() > 0 && !reader.is(at, lexicon.times)) {
        const auto measure = table_measure(*unit.unit);
        if (!measure) return std::nullopt;
        asked.unit = measure->unit;
        asked.scale = measure->scale;
        asked.shown = unit.unit->symbol;
        asked.is_money = unit.unit->quantity == "Geldbetrag";
        named = true;
        at += unit.length - 1;
        continue;
      }
      if (!reader.follows(at, lexicon.asking)) continue;
      // "wie viele platten", "wie viel bier".
      if (const std::string base = reader.counted_base(words[at]); !base.empty()) {
        asked.unit = {{base, 1}};
        asked.shown = words[at];
        asked.whole = QuantityChain::Whole::Up;
        named = true;
        continue;
      }
      const auto of = std::ranges::find_if(quantities, [&](const ChainQuantity& quantity) {
        return quantity.table_unit && std::ranges::any_of(quantity.names, [&](const std::string& name) {
                 return name == words[at] || names_same_thing(name, words[at]);
               });
      });
      if (of != quantities.end()) {
        const auto measure = table_measure(*of->table_unit);
        asked.unit = measure->unit;
        asked.scale = measure->scale;
        asked.shown = of->table_unit->symbol;
        named = true;
      }
    }
  }
  // "…, wie viel pro monat": where nothing else is named, the money that the prices come to.
  if (!named && std::ranges::find(text.asks, true) != text.asks.end() &&
      std::ranges::any_of(quantities, [](const ChainQuantity& quantity) { return quantity.unit.contains("€"); })) {
    asked.unit = {{"€", 1}};
    asked.is_money = true;
    named = true;
  }
  if (!named) return std::nullopt;
  // "wie viele tage reicht die", "wie viele eis kann ich kaufen": whole ones that a supply or a budget lasts for.
  if (lasting && asked.unit.size() == 1 && asked.unit.begin()->second == 1 &&
      (asked.whole == QuantityChain::Whole::Up || std::ranges::any_of(lexicon.periods, [&](const ChainPeriod& period) {
         return asked.unit.contains(period.name);
       })))
    asked.whole = QuantityChain::Whole::Down;
  for (const std::string& period : per) {
    asked.unit = times(asked.unit, {{period, -1}});
    if (!asked.is_money) asked.shown += " pro " + period_shown(period, false);
  }
  return asked;
}

/// The factor that turns a value of `unit` into one of `asked` where the two differ by periods of fixed length: a
/// week is seven days, a year twelve months. Nothing where they differ otherwise.
std::optional<Fraction> period_factor(const Dimension& unit, const Dimension& asked) {
  const Dimension ratio = times(unit, asked, -1);
  if (ratio.empty()) return one();
  if (ratio.size() != 2) return std::nullopt;
  for (const Texts& fixed : chain_words().fixed_periods) {
    const auto longer = ratio.find(fixed[0]), shorter = ratio.find(fixed[1]);
    if (longer == ratio.end() || shorter == ratio.end() || longer->second != -shorter->second) continue;
    const Fraction length = *Fraction::from_decimal(fixed[2]);
    Fraction factor = one();
    for (int step = 0; step < std::abs(longer->second); ++step)
      factor = (longer->second > 0 ? factor * length : factor / length).value_or(factor);
    return factor;
  }
  return std::nullopt;
}

/// Whether each base unit other than the metre stands in two quantities at most: one brings it in, one takes it out.
/// "10 bücher je 3 euro, 4 spiele je 6 euro, standgebühr 12 euro" holds three amounts of money, which a sum adds up
/// and no chain of rates multiplies. Lengths are sides of an area or a volume, and litres are metres cubed.
bool is_a_chain(const std::vector<ChainQuantity>& quantities) {
  std::map<std::string, int> carriers;
  for (const ChainQuantity& quantity : quantities)
    for (const auto& [base, exponent] : quantity.unit)
      if (base != "m" && ++carriers[base] > 2) return false;
  return true;
}

struct Solution {
  std::vector<int> powers;
  Fraction factor;
};

/// Every way of multiplying and dividing all quantities that gives the unit asked; a count of days may be the days of
/// the period asked per ("220 arbeitstage" in a year).
std::vector<Solution> solutions_of(std::vector<ChainQuantity> quantities, const Asked& asked) {
  std::vector<std::size_t> period_counts;
  std::string asked_per;
  for (const auto& [base, exponent] : asked.unit)
    if (exponent == -1 &&
        std::ranges::any_of(chain_words().periods, [&](const ChainPeriod& period) { return period.name == base; }))
      asked_per = base;
  // A count of days: "220 arbeitstage", "5 tage die woche".
  const auto counted_period = [](const Dimension& unit) -> std::string {
    for (const auto& [base, exponent] : unit)
      if (exponent == 1 &&
          std::ranges::any_of(chain_words().periods, [&](const ChainPeriod& period) { return period.name == base; }))
        return base;
    return {};
  };
  for (std::size_t at = 0; at < quantities.size(); ++at) {
    const std::string period = counted_period(quantities[at].unit);
    if (!period.empty() && period != asked_per && std::ranges::all_of(quantities[at].unit, [&](const auto& base) {
          return base.first == period || base.second < 0;
        }))
      period_counts.push_back(at);
  }
  std::vector<Solution> found;
  const std::size_t count = quantities.size();
  std::size_t variants = 1;
  for (std::size_t at = 0; at < period_counts.size(); ++at) variants *= 3;
  for (std::size_t within = 0; within < variants; ++within) {
    std::vector<ChainQuantity> read = quantities;
    // "220 arbeitstage" in the year asked per: 220 days a year, or 220 times a year; "5 tage die woche": 5 times a
    // week.
    std::size_t choice = within;
    bool possible = true;
    for (const std::size_t at : period_counts) {
      Dimension& unit = read[at].unit;
      const bool per_period = std::ranges::any_of(unit, [](const auto& base) { return base.second < 0; });
      if (choice % 3 == 1) {
        possible &= !asked_per.empty() && !per_period;
        unit[asked_per] = -1;
      }
      if (choice % 3 == 2) {
        unit.erase(counted_period(unit));
        if (!per_period && !asked_per.empty()) unit[asked_per] = -1;
      }
      choice /= 3;
    }
    if (!possible) continue;
    for (std::size_t signs = 0; signs < (std::size_t{1} << count); ++signs) {
      Dimension unit;
      std::vector<int> powers;
      for (std::size_t at = 0; at < count; ++at) {
        const int power = (signs >> at & 1) ? -1 : 1;
        // A number without a unit multiplies, and so does a count: "zweimal", "220 arbeitstage" are no divisors.
        if ((read[at].unit.empty() || read[at].is_plain_count) && power < 0) {
          powers.clear();
          break;
        }
        powers.push_back(power);
        unit = times(unit, read[at].unit, power);
      }
      if (powers.size() != count) continue;
      if (!is_a_chain(read)) continue;
      if (const auto factor = period_factor(unit, asked.unit)) found.push_back({powers, *factor});
    }
  }
  return found;
}

std::string chain_sum(const std::vector<ChainQuantity>& quantities, const Solution& solution, const Asked& asked) {
  Texts over, under;
  Fraction typed = one(), value = one();
  for (std::size_t at = 0; at < quantities.size(); ++at) {
    const ChainQuantity& quantity = quantities[at];
    const bool compound = quantity.shown.contains(' ') && !quantity.shown.starts_with('(');
    (solution.powers[at] > 0 ? over : under).push_back(compound ? "(" + quantity.shown + ")" : quantity.shown);
    const auto in_bases = quantity.typed * quantity.scale;
    if (solution.powers[at] > 0) {
      typed = (typed * quantity.typed).value_or(typed);
      value = (value * in_bases.value_or(one())).value_or(value);
    } else {
      typed = (typed / quantity.typed).value_or(typed);
      value = (value / in_bases.value_or(one())).value_or(value);
    }
  }
  std::string text = over.empty() ? "1" : join(over, " * ");
  if (!under.empty()) text += under.size() > 1 ? " / (" + join(under, " * ") + ")" : " / " + under.front();
  const auto result = (value * solution.factor).value_or(value) / asked.scale;
  const auto scale = result ? *result / typed : std::nullopt;
  if (scale && *scale != one()) {
    if (scale->numerator() == 1)
      text += " / " + sum_text(*Fraction::of(scale->denominator(), 1));
    else
      text += " * " + sum_text(*scale);
  }
  return text;
}

}  // namespace

std::optional<QuantityChain> quantity_chain_in(std::string_view message) {
  const QuantityChainWords& lexicon = chain_words();
  const std::vector<Word> message_words = words_in(message);
  if (std::ranges::any_of(message_words, [&](const Word& word) { return is_one_of(word.folded, lexicon.blockers); }))
    return std::nullopt;
  // "zaun um den garten", "rundes beet mit 1,5 m radius": a way round or a shape of a formula, which the readers of
  // shapes work out.
  const ChatUnitTable& table = chat_unit_table();
  if (const AmountWords all = amount_words_of(message); has_stem(all, table.shapes_with_formulas)) return std::nullopt;
  // "zaun um den garten, tor 2 m": a way round whose length is not told; "zaun 25 m" tells it.
  if (const AmountWords all = amount_words_of(message); has_stem(all, table.perimeter_questions)) {
    const auto told_beside = [&](std::size_t at) {
      const auto length_at = [&](std::size_t number) {
        const UnitAt unit = number + 1 < all.size() && number_at(all, number) ? unit_at(all, number + 1) : UnitAt{};
        return unit.unit && unit.unit->quantity == "Länge";
      };
      return length_at(at + 1) || (at >= 2 && length_at(at - 2));
    };
    for (std::size_t at = 0; at < all.size(); ++at)
      if (has_stem({all[at]}, table.perimeter_questions) && !told_beside(at)) return std::nullopt;
  }
  const ChainText text = chain_text(message);
  const bool money_in_story = std::ranges::any_of(text.clauses, [&](const AmountWords& words) {
    return std::ranges::any_of(words, [&](const std::string& word) {
      const ChatUnit* unit = unit_spelled(word);
      return (unit && unit->quantity == "Geldbetrag") || begins_with_any(word, lexicon.money_asked);
    });
  });
  std::vector<std::string> counted;
  std::optional<std::vector<ChainQuantity>> told = told_quantities(text, counted, money_in_story);

  if (!told || told->size() < 2 || told->size() > 10) return std::nullopt;
  std::vector<ChainQuantity>& quantities = *told;
  // "ein kilo kostet 3 euro, was kosten 5 kilo": one rate and the amount asked of it is a rule of three, which its own
  // reader shows in the person's units.
  if (quantities.size() < 3 &&
      std::ranges::any_of(quantities, [&](const ChainQuantity& quantity) { return text.asks[quantity.clause]; }))
    return std::nullopt;
  // A chain has a rate: one quantity per another.
  if (std::ranges::none_of(quantities, &ChainQuantity::is_rate)) return std::nullopt;
  // "100 stück": a piece is whatever else the story counts.
  Texts others;
  for (const ChainQuantity& quantity : quantities)
    for (const auto& [base, exponent] : quantity.unit)
      if (std::ranges::find(counted, base) != counted.end() && std::ranges::find(others, base) == others.end())
        others.push_back(base);
  std::optional<Asked> asked = asked_of(text, quantities, counted);
  if (!asked) return std::nullopt;
  // "für 30 € bekomme ich wie viele hefte": what a budget buys wherever the message says so.
  if (asked->whole == QuantityChain::Whole::Up &&
      std::ranges::any_of(message_words, [&](const Word& word) { return is_one_of(word.folded, lexicon.affording); }))
    asked->whole = QuantityChain::Whole::Down;
  // "wie viele tüten": the things counted, as typed.
  for (const Word& word : message_words)
    if (folded_for_units(word.span.in(message)) == asked->shown) {
      asked->shown = std::string(word.span.in(message));
      break;
    }
  for (const auto& [base, exponent] : asked->unit)
    if (std::ranges::find(counted, base) != counted.end() && std::ranges::find(others, base) == others.end())
      others.push_back(base);
  // "packung hat 8 stück": not the pack that holds them.
  for (ChainQuantity& quantity : quantities)
    if (const auto piece = quantity.unit.find("stueck"); piece != quantity.unit.end()) {
      Texts candidates;
      std::ranges::copy_if(others, std::back_inserter(candidates),
                           [&](const std::string& base) { return !quantity.unit.contains(base); });
      if (candidates.size() != 1) continue;
      const int exponent = piece->second;
      quantity.unit.erase(piece);
      quantity.unit = times(quantity.unit, {{candidates.front(), exponent}});
    }
  // Every number of the message is one of the quantities, and every number in digits that they took is one of it.
  std::vector<double> typed, spelled;
  for (const ChainQuantity& quantity : quantities) {
    for (const Fraction& number : quantity.numbers) typed.push_back(number.to_double());
    for (const Fraction& number : quantity.words_for_numbers) spelled.push_back(number.to_double());
  }
  std::vector<double> left = typed;
  for (const NumberPart& number : numbers_in(message)) {
    const auto close = [&](double value) { return std::abs(value - number.value) < 1e-9; };
    if (const auto match = std::ranges::find_if(left, close); match != left.end()) {
      left.erase(match);
    } else if (const auto word = std::ranges::find_if(spelled, close); word != spelled.end()) {
      typed.push_back(*word);
      spelled.erase(word);
    } else {
      return std::nullopt;
    }
  }
  if (!left.empty()) return std::nullopt;
  // Narrower readers answer these in their own terms: the energy of a power over a time, by its formula; the packs
  // that cover an area; the fuel of a way at a consumption per 100 km.
  const bool priced =
      std::ranges::any_of(quantities, [](const ChainQuantity& quantity) { return quantity.unit.contains("€"); });
  const bool power = std::ranges::any_of(quantities, [](const ChainQuantity& quantity) {
    return quantity.unit == Dimension{{"Wh", 1}, {"h", -1}};
  });
  if ((asked->unit == Dimension{{"Wh", 1}} && power && !priced) ||
      (asked->whole == QuantityChain::Whole::Up && std::ranges::any_of(quantities, &ChainQuantity::covers)) ||
      std::ranges::any_of(quantities, &ChainQuantity::per_count))
    return std::nullopt;
  const std::vector<Solution> solutions = solutions_of(quantities, *asked);
  if (solutions.size() != 1) return std::nullopt;
  QuantityChain chain{.sum = chain_sum(quantities, solutions.front(), *asked),
                      .unit = asked->is_money ? "" : asked->shown,
                      .is_money = asked->is_money,
                      .whole = asked->whole};
  use_numbers_of_value(chain.reading, message, typed);
  return chain;
}

}  // namespace oxel
