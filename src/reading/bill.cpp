#include "reading/bill.h"

#include "reading/clock_times.h"
#include "reading/group_size.h"
#include "reading/number_tokens.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kBillTexts("reading/texts.txt");

struct BillWords {
  std::string comment;
  Texts joins;
  Texts each;
  Texts each_after;
  Texts price_for;
  Texts tips;
  Texts rates;
  Texts declines;
  Texts declining_words;
  Texts shares;
  Texts divides;
  Texts paying;
  Texts operators;
  Texts questions;
  Texts line_totals;
  Texts pay_verbs;
  Texts takings;
  Texts fees;
  Texts not_names;
  /// "wir sind 5 leute": a count of people, which no bill adds to its prices.
  Texts people;
  /// "3 nächte": the nights or days of a stay, which a price per night or day multiplies.
  Texts stays;
  Texts rounding_up;
  /// "eine für 9,50", "die andere 79,90": one of the things a count before has named.
  Texts listed_ones;
  /// "80 für strom", "45 fürs internet": a price behind which the thing paid for is named.
  Texts paid_for;
  /// "was ist das im monat": the period of standing costs, asked where none is told.
  Texts months_asked;
  /// "miete", "beitrag": amounts that are money by what they are.
  Texts money_nouns;
  /// "strom", "internet": costs that no count of pieces is of.
  Texts uncounted_costs;
};
BOOST_DESCRIBE_STRUCT(BillWords, (),
                      (comment, joins, each, each_after, price_for, tips, rates, declines, declining_words, shares,
                       divides, paying, operators, questions, line_totals, pay_verbs, takings, fees, not_names, people,
                       stays, rounding_up, listed_ones, paid_for, months_asked, money_nouns, uncounted_costs))

const BillWords& bill_words() {
  static const BillWords words = read_asset<BillWords>("reading/bill_words.json");
  return words;
}

/// One thing of the bill: the words from one join to the next.
struct Entry {
  std::vector<const NumberToken*> numbers;
  std::vector<const NumberToken*> words;
  /// Ends at a ":" that heads what follows: "tisch 7:".
  bool heads = false;
};

/// A number of the message with what stands right behind it: "3,50 €", "40 cent", "12".
struct Price {
  Fraction value;
  TextSpan unit;
};

const NumberToken* token_behind(const std::vector<NumberToken>& tokens, const NumberToken* token) {
  const auto at = static_cast<std::size_t>(token - tokens.data()) + 1;
  return at < tokens.size() ? &tokens[at] : nullptr;
}

/// The unit right behind a number, if one stands there.
const ChatUnit* unit_behind(std::string_view message, const std::vector<NumberToken>& tokens,
                            const NumberToken* number) {
  const NumberToken* behind = token_behind(tokens, number);
  if (!behind || behind->number) return nullptr;
  return unit_spelled(folded_for_units(behind->span.in(message)));
}

/// "3,50", "3,50 €", "40 cent", "12 euro": a number as money, in euros.
std::optional<Price> price_of(std::string_view message, const std::vector<NumberToken>& tokens,
                              const NumberToken* number) {
  const auto value = Fraction::from_decimal(plain_number(number->number->value));
  if (!value || number->number->value < 0) return std::nullopt;
  const ChatUnit* unit = unit_behind(message, tokens, number);
  if (!unit) return Price{*value, {}};
  if (unit->quantity != "Geldbetrag") return std::nullopt;
  const auto euros = *value * unit_scale(*unit);
  if (!euros) return std::nullopt;
  return Price{*euros, token_behind(tokens, number)->span};
}

/// Whether the number is typed as money: with cents ("3,50") or a money unit behind it.
bool looks_like_money(std::string_view message, const std::vector<NumberToken>& tokens, const NumberToken* number) {
  const std::string_view typed = number->span.in(message);
  if (typed.size() > 3 && (typed[typed.size() - 3] == ',' || typed[typed.size() - 3] == '.')) return true;
  const ChatUnit* unit = unit_behind(message, tokens, number);
  return unit && unit->quantity == "Geldbetrag";
}

/// "4", "vier": a count of things, never a share or a sum of money.
std::optional<long> count_of(std::string_view message, const std::vector<NumberToken>& tokens,
                             const NumberToken* number) {
  const double value = number->number->value;
  if (value < 1 || value > 1000 || value != std::floor(value) || looks_like_money(message, tokens, number))
    return std::nullopt;
  if (number->number->spelled && number->number->spelled->denominator != 1) return std::nullopt;
  if (unit_behind(message, tokens, number)) return std::nullopt;
  return static_cast<long>(value);
}

std::vector<Entry> entries_of(std::string_view message, const std::vector<NumberToken>& tokens) {
  const BillWords& lexicon = bill_words();
  std::vector<Entry> entries(1);
  std::size_t last_end = 0;
  for (const NumberToken& token : tokens) {
    const bool new_line = message.substr(last_end, token.span.begin - last_end).contains('\n');
    last_end = token.span.end;
    if (new_line && !(entries.back().numbers.empty() && entries.back().words.empty())) entries.emplace_back();
    if (!token.number && is_one_of(token.folded, lexicon.joins)) {
      if (token.folded == ":") entries.back().heads = true;
      if (!(entries.back().numbers.empty() && entries.back().words.empty())) entries.emplace_back();
      continue;
    }
    // "tomaten 1,99 gurke 0,79": a price ends its thing, and the next name or count begins another.
    const Entry& open = entries.back();
    const bool after_price = !open.numbers.empty() && looks_like_money(message, tokens, open.numbers.back()) &&
                             (open.words.empty() || open.words.back()->span.begin < open.numbers.back()->span.begin ||
                              unit_spelled(folded_for_units(open.words.back()->span.in(message))));
    const bool begins_thing = token.number || (std::ranges::any_of(to_chars(token.folded), is_alphabetic) &&
                                               !unit_spelled(folded_for_units(token.span.in(message))));
    if (after_price && begins_thing) entries.emplace_back();
    (token.number ? entries.back().numbers : entries.back().words).push_back(&token);
  }
  return entries;
}

bool is_name(const NumberToken& word) {
  return std::ranges::any_of(to_chars(word.folded), is_alphabetic) && !is_one_of(word.folded, bill_words().each) &&
         !is_one_of(word.folded, bill_words().price_for) && !is_one_of(word.folded, bill_words().each_after);
}

}  // namespace

std::optional<PriceQuestion> bill_in(std::string_view message) {
  const BillWords& lexicon = bill_words();
  // "zug fährt 13.52 ab und kommt 17.09 an": times of day, not prices.
  if (!clock_times_in(message).empty()) return std::nullopt;
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  for (std::size_t index = 0; index < tokens.size(); ++index) {
    const NumberToken& token = tokens[index];
    if (token.number) continue;
    if (is_one_of(token.folded, lexicon.operators)) return std::nullopt;
    // "handelsspanne in prozent" asks a rate, not a total; only a tip is a rate behind its number.
    if (is_one_of(token.folded, lexicon.rates) && (index == 0 || !tokens[index - 1].number)) return std::nullopt;
    // "miete 1.250, strom 80, was ist das im monat": standing costs told without a period are those of a month.
    if (is_one_of(token.folded, lexicon.months_asked) && asks_per_untold_period(message)) continue;
    if (is_stem_word(token.folded, lexicon.declines) || is_one_of(token.folded, lexicon.declining_words)) {
      // "pro stück" is a price each.
      const bool each = is_one_of(token.folded, {"pro", "per"}) && index + 1 < tokens.size() &&
                        is_one_of(tokens[index + 1].folded, lexicon.each_after);
      if (!each) return std::nullopt;
    }
    // "ich zahl mit 30 euro": money handed over; "mit 10 % trinkgeld" is a tip.
    if (is_one_of(token.folded, lexicon.paying)) {
      bool before_amount = false, before_tip = false;
      for (std::size_t ahead = index + 1; ahead < std::min(index + 5, tokens.size()); ++ahead) {
        before_amount |= ahead < index + 4 && tokens[ahead].number.has_value();
        before_tip |= !tokens[ahead].number && is_stem_word(tokens[ahead].folded, lexicon.tips);
      }
      if (before_amount && !before_tip) return std::nullopt;
    }
  }
  const bool names_sharing = std::ranges::any_of(
      tokens, [&](const NumberToken& token) { return !token.number && is_stem_word(token.folded, lexicon.shares); });
  // "wir sind 5 leute", "durch 4 leute": a count of people, which no bill adds to its prices.
  // "wir sind 5", "für 7 nächte": people and a stay are counted, and no bill adds them to its prices.
  const auto counts_people = [&](const NumberToken* number) {
    const NumberToken* behind = token_behind(tokens, number);
    const auto at = static_cast<std::size_t>(number - tokens.data());
    const bool after_we_are = at > 1 && tokens[at - 1].folded == "sind" && tokens[at - 2].folded == "wir";
    return ((behind && is_one_of(behind->folded, lexicon.people)) || after_we_are) &&
           !looks_like_money(message, tokens, number);
  };
  const auto counts_stay = [&](const NumberToken* number) {
    const NumberToken* behind = token_behind(tokens, number);
    return behind && is_one_of(behind->folded, lexicon.stays) && !looks_like_money(message, tokens, number);
  };
  // "100 euro durch 7" is a sum; "teilen durch 3" and "durch 4 leute" share the bill.
  for (std::size_t index = 0; index + 1 < tokens.size(); ++index)
    if (is_one_of(tokens[index].folded, lexicon.divides) && tokens[index + 1].number && !names_sharing &&
        !counts_people(&tokens[index + 1]))
      return std::nullopt;
  // Money named anywhere: a price with cents or a sign, or a word of paying.
  const bool names_money = std::ranges::any_of(tokens, [&](const NumberToken& token) {
    return token.number ? looks_like_money(message, tokens, &token)
                        : is_stem_word(token.folded, {"kost", "zahl", "preis", "eintritt", "euro", "€"}) ||
                              is_stem_word(token.folded, lexicon.money_nouns);
  });
  PriceQuestion bill;
  Texts terms;
  std::optional<std::string> tip_rate, tip_amount;
  std::optional<long> sharers;
  // "23 teile zu 2 €, standgebühr 15 €, was hab ich verdient": what was taken in, less the fees paid for it.
  const bool asks_takings = std::ranges::any_of(
      tokens, [&](const NumberToken& token) { return !token.number && is_stem_word(token.folded, lexicon.takings); });
  Texts fees;
  std::vector<TextSpan> unpriced, unclear;
  // "2 pizzen, eine für 9,50 und eine für 11,90": the count of things that are then priced one by one.
  std::optional<long> unpriced_count;
  std::size_t listed = 0;
  std::size_t things = 0;
  bool named = false;
  const std::vector<Entry> entries = entries_of(message, tokens);
  const auto use = [&](const NumberToken* number, const TextSpan& unit) {
    bill.reading.use(number->span);
    if (unit.end > unit.begin) bill.reading.use(unit);
  };
  for (std::size_t at = 0; at < entries.size(); ++at) {
    const Entry& entry = entries[at];
    if (entry.numbers.empty()) continue;
    if (entry.numbers.size() > 2) return std::nullopt;
    const bool names_tip = std::ranges::any_of(
        entry.words, [&](const NumberToken* word) { return is_stem_word(word->folded, lexicon.tips); });
    const NumberToken* last = entry.numbers.back();
    const NumberToken* behind_last = token_behind(tokens, last);
    // "teilen durch 3", "durch 3 geteilt": the bill shared among so many.
    const auto before_last = static_cast<std::size_t>(last - tokens.data());
    if ((names_sharing || counts_people(last)) && entry.numbers.size() == 1 && before_last > 0 &&
        is_one_of(tokens[before_last - 1].folded, lexicon.divides)) {
      const auto count = count_of(message, tokens, last);
      if (!count || *count < 2 || sharers) return std::nullopt;
      sharers = count;
      bill.reading.use(last->span);
      continue;
    }
    // "4 nächte in der hütte für 70 euro die nacht": a stay, counted anywhere in the entry, is priced per night.
    if (counts_people(last) || std::ranges::any_of(entry.numbers, counts_stay)) return std::nullopt;
    const bool is_rate = behind_last && is_one_of(behind_last->folded, lexicon.rates);
    const bool names_fee = std::ranges::any_of(
        entry.words, [&](const NumberToken* word) { return is_stem_word(word->folded, lexicon.fees); });
    if (asks_takings && names_fee) {
      const auto price = price_of(message, tokens, last);
      if (entry.numbers.size() != 1 || is_rate || !price || !looks_like_money(message, tokens, last))
        return std::nullopt;
      fees.push_back(sum_text(price->value));
      use(last, price->unit);
      continue;
    }
    if (names_tip || is_rate) {
      // "plus 10 % trinkgeld", "dazu 5 euro trinkgeld": one tip, on top of all.
      if (!names_tip || entry.numbers.size() != 1 || tip_rate || tip_amount) return std::nullopt;
      if (is_rate) {
        tip_rate = plain_number(last->number->value);
        use(last, behind_last->span);
        continue;
      }
      const auto price = price_of(message, tokens, last);
      if (!price || !looks_like_money(message, tokens, last)) return std::nullopt;
      tip_amount = sum_text(price->value);
      use(last, price->unit);
      continue;
    }
    const bool has_name = std::ranges::any_of(entry.words, [](const NumberToken* word) { return is_name(*word); });
    // "tisch 7:" names the table, not a price.
    if (at == 0 && entry.heads && entry.numbers.size() == 1 && has_name && count_of(message, tokens, last) &&
        entry.words.front()->span.begin < last->span.begin) {
      bill.reading.use(last->span);
      continue;
    }
    // "plus 4,80", "3 x 4,99": a price needs no name beside it; a count without price does.
    if (!has_name && !looks_like_money(message, tokens, last)) return std::nullopt;
    named |= has_name;
    // "was kosten 12": a count asked about, which a rule of three answers.
    if (!looks_like_money(message, tokens, last) && std::ranges::any_of(entry.words, [&](const NumberToken* word) {
          return word->span.begin < last->span.begin && is_one_of(word->folded, lexicon.questions);
        }))
      return std::nullopt;
    const auto words_between = [&](const NumberToken* from, const NumberToken* to) {
      std::vector<const NumberToken*> between;
      for (const NumberToken* word : entry.words)
        if (word->span.begin > from->span.begin && word->span.begin < to->span.begin) between.push_back(word);
      return between;
    };
    if (entry.numbers.size() == 1) {
      const bool before_names = std::ranges::all_of(
          entry.words, [&](const NumberToken* word) { return !is_name(*word) || word->span.begin > last->span.end; });
      // "und 3 getränke", "ich kauf 3 hosen": a count of things that has no price.
      // "die jacke kostet 23 und die hose 12": behind a word of its price the number is the price, and a join
      // behind it names no thing.
      const auto at_last = static_cast<std::size_t>(last - tokens.data());
      const bool priced_before = at_last > 0 && is_one_of(tokens[at_last - 1].folded, lexicon.price_for) &&
                                 tokens[at_last - 1].folded != "fuer";
      // "80 strom", "45 internet": a cost that is not counted in pieces is money paid for it.
      const bool cost_behind = names_money && behind_last && is_one_of(behind_last->folded, lexicon.uncounted_costs);
      const bool thing_behind = behind_last && is_name(*behind_last) &&
                                !is_one_of(behind_last->folded, lexicon.joins) &&
                                !is_one_of(behind_last->folded, lexicon.questions) && !cost_behind;
      // "80 für strom", "45 fürs internet": the money paid for a thing named behind it.
      const NumberToken* behind_for = behind_last ? token_behind(tokens, behind_last) : nullptr;
      if (behind_for && !behind_for->number && is_one_of(behind_for->folded, lexicon.not_names))
        behind_for = token_behind(tokens, behind_for);
      const bool paid_for =
          cost_behind ||
          (names_money && behind_last && is_one_of(behind_last->folded, lexicon.paid_for) && behind_for &&
           !behind_for->number && is_name(*behind_for) && !is_one_of(behind_for->folded, lexicon.people));
      if (paid_for) {
        const auto price = price_of(message, tokens, last);
        if (!price) return std::nullopt;
        terms.push_back(sum_text(price->value));
        use(last, price->unit);
        named = true;
        ++things;
        continue;
      }
      if ((before_names || thing_behind) && !priced_before && !looks_like_money(message, tokens, last) &&
          count_of(message, tokens, last)) {
        unpriced.push_back({last->span.begin, entry.words.back()->span.end});
        unpriced_count = count_of(message, tokens, last);
        bill.reading.use(last->span);
        ++things;
        continue;
      }
      const auto price = price_of(message, tokens, last);
      // "oma 9" beside "3 kinder à 6,50": a whole number after a name is a price where the bill names money.
      const bool named_before = std::ranges::any_of(
          entry.words, [&](const NumberToken* word) { return is_name(*word) && word->span.end <= last->span.begin; });
      const double typed = last->number->value;
      const bool whole_after_name = named_before && names_money && typed >= 1 && typed == std::floor(typed) &&
                                    !looks_like_money(message, tokens, last) && !unit_behind(message, tokens, last) &&
                                    !(behind_last && is_one_of(behind_last->folded, {"x", "*", "mal", "hoch"}));
      if (!price || !(looks_like_money(message, tokens, last) || whole_after_name)) return std::nullopt;
      // "3 sachen gekauft, 5,99 und 12,49 und 3,20": prices without names after the count are its things too.
      if (unpriced_count && (!has_name || std::ranges::any_of(entry.words, [&](const NumberToken* word) {
            return word->span.end <= last->span.begin && is_one_of(word->folded, lexicon.listed_ones);
          })))
        ++listed;
      terms.push_back(sum_text(price->value));
      use(last, price->unit);
      ++things;
      continue;
    }
    const NumberToken* first = entry.numbers.front();
    const auto count = count_of(message, tokens, first);
    const auto price = price_of(message, tokens, last);
    if (!count || !price) return std::nullopt;
    // "4 reihen a 20 stühle": a count of things behind the second number, not a price each.
    if (behind_last && is_name(*behind_last) && !looks_like_money(message, tokens, last)) return std::nullopt;
    const std::vector<const NumberToken*> between = words_between(first, last);
    // "2 x schnitzel = 29,00": the price of both, though "x" stands between.
    const bool line_total = std::ranges::any_of(
        between, [&](const NumberToken* word) { return is_one_of(word->folded, lexicon.line_totals); });
    const bool each =
        !line_total &&
        (std::ranges::any_of(between,
                             [&](const NumberToken* word) {
                               return is_one_of(word->folded, lexicon.each) || is_one_of(word->folded, {"pro", "per"});
                             }) ||
         (!between.empty() && is_one_of(between.front()->folded, lexicon.each_after) && between.size() == 1));
    const bool for_all = line_total || std::ranges::any_of(between, [&](const NumberToken* word) {
                           return is_one_of(word->folded, lexicon.price_for);
                         });
    // "2 hoch 3", "3 gleich 11": two numbers without money between them are no count and its price.
    if (!each && !looks_like_money(message, tokens, last)) return std::nullopt;
    use(first, {});
    use(last, price->unit);
    ++things;
    if (each) {
      terms.push_back(fmt::format("{} * {}", *count, sum_text(price->value)));
    } else if (for_all || *count == 1) {
      // "eins für 4,50": one of the things counted before.
      if (unpriced_count && *count == 1 && is_one_of(first->folded, lexicon.listed_ones)) ++listed;
      terms.push_back(sum_text(price->value));
    } else {
      // "3 bier 12,60": the price of one beer or of all three.
      unclear.push_back({first->span.begin, last->span.end});
    }
  }
  // "2,50 + 4,80" names no thing: a sum for the calculator.
  // "78,50 € rechnung + 5 % trinkgeld": one amount with a tip on top is a bill, named or not.
  const bool one_with_tip = things == 1 && (tip_rate || tip_amount);
  if ((!named && !one_with_tip) || (things < 2 && !one_with_tip)) return std::nullopt;
  if (unpriced.size() == 1 && unclear.empty() && unpriced_count && *unpriced_count >= 2 &&
      static_cast<std::size_t>(*unpriced_count) == listed)
    unpriced.clear();
  if (!unpriced.empty() || !unclear.empty()) {
    if (terms.empty() && unclear.empty()) return std::nullopt;
    bill.missing = kBillTexts.fill(unpriced.empty() ? "bill_each_or_all" : "bill_price_missing",
                                   quoted_parts(message, unpriced.empty() ? unclear : unpriced));
    return bill;
  }
  bill.sum = join(terms, " + ");
  if (!fees.empty()) {
    if (tip_rate || tip_amount || sharers) return std::nullopt;
    bill.sum += " - " + join(fees, " - ");
  }
  if (tip_rate) bill.sum = fmt::format("({}) * (1 + {} %)", bill.sum, *tip_rate);
  if (tip_amount) bill.sum += " + " + *tip_amount;
  if (sharers) bill.sum = fmt::format("({}) / {}", bill.sum, *sharers);
  bill.is_money = true;
  return bill;
}

std::optional<PriceQuestion> own_share_in(std::string_view message) {
  const BillWords& lexicon = bill_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  // The clauses, split at signs and at "und": "lisa 15", "ich für 12 euro", "6 euro trinkgeld teilen wir".
  std::vector<std::vector<const NumberToken*>> clauses(1);
  for (const NumberToken& token : tokens) {
    if (!token.number && (is_one_of(token.folded, {",", ";", ".", ":", "?", "!", "und"}))) {
      if (!clauses.back().empty()) clauses.emplace_back();
      continue;
    }
    clauses.back().push_back(&token);
  }
  struct Person {
    std::string name;
    TextSpan span;
    Fraction own;
  };
  std::vector<Person> people;
  std::optional<Fraction> tip_amount;
  std::optional<std::string> tip_rate;
  std::optional<std::size_t> asked;
  PriceQuestion found;
  const auto names_tip = [&](const std::vector<const NumberToken*>& clause) {
    return std::ranges::any_of(
        clause, [&](const NumberToken* token) { return !token->number && is_stem_word(token->folded, lexicon.tips); });
  };
  const auto name_of = [&](const NumberToken* token) {
    return !token->number && std::ranges::all_of(to_chars(token->folded), is_alphabetic) && token->folded.size() > 1 &&
           !is_one_of(token->folded, lexicon.not_names) && !unit_spelled(folded_for_units(token->span.in(message)));
  };
  std::vector<const std::vector<const NumberToken*>*> questions;
  // "wir sind zu dritt": the group those named make up, which must be all of them.
  const std::vector<GroupWord> groups = group_words_in(message);
  std::optional<int> group;
  for (const auto& clause : clauses) {
    std::vector<const NumberToken*> numbers;
    for (const NumberToken* token : clause)
      if (token->number) numbers.push_back(token);
    if (const auto named = std::ranges::find_if(
            groups,
            [&](const GroupWord& word) { return numbers.size() == 1 && word.span.overlaps(numbers.front()->span); });
        named != groups.end()) {
      if (group) return std::nullopt;
      group = named->people;
      found.reading.use(named->span);
      continue;
    }
    if (numbers.empty()) {
      if (std::ranges::any_of(clause,
                              [&](const NumberToken* token) { return is_one_of(token->folded, lexicon.questions); }))
        questions.push_back(&clause);
      continue;
    }
    if (numbers.size() != 1) return std::nullopt;
    const NumberToken* number = numbers.front();
    const auto value = Fraction::from_decimal(plain_number(number->number->value));
    if (!value || number->number->value <= 0) return std::nullopt;
    const NumberToken* behind = token_behind(tokens, number);
    const bool is_rate = behind && is_one_of(behind->folded, lexicon.rates);
    const ChatUnit* unit = is_rate ? nullptr : unit_behind(message, tokens, number);
    if (unit && unit->quantity != "Geldbetrag") return std::nullopt;
    found.reading.use(number->span);
    if (is_rate || unit) found.reading.use(behind->span);
    if (names_tip(clause)) {
      if (tip_amount || tip_rate) return std::nullopt;
      if (is_rate)
        tip_rate = plain_number(number->number->value);
      else
        tip_amount = unit ? *value * unit_scale(*unit) : value;
      if (!tip_rate && !tip_amount) return std::nullopt;
      continue;
    }
    // "lisa hatte essen für 15 euro", "ich 12": the one named first in the clause, before the amount.
    const NumberToken* first = clause.front();
    if (first == number || !(first->folded == "ich" || name_of(first)) || is_rate) return std::nullopt;
    const auto euros = unit ? *value * unit_scale(*unit) : value;
    if (!euros) return std::nullopt;
    people.push_back({first->folded, first->span, *euros});
    found.reading.use(first->span);
  }
  if (people.size() < 2 || (!tip_amount && !tip_rate) || questions.size() != 1) return std::nullopt;
  // "was zahlt lisa", "was zahle ich", "wie viel muss tom zahlen".
  const auto& question = *questions.front();
  if (std::ranges::none_of(question,
                           [&](const NumberToken* token) { return is_stem_word(token->folded, lexicon.pay_verbs); }))
    return std::nullopt;
  for (const NumberToken* token : question)
    for (std::size_t at = 0; at < people.size(); ++at)
      if (token->folded == people[at].name) {
        if (asked && *asked != at) return std::nullopt;
        asked = at;
        found.reading.use(token->span);
      }
  if (!asked || (group && *group != static_cast<int>(people.size()))) return std::nullopt;
  const std::string own = sum_text(people[*asked].own);
  found.sum = tip_rate ? fmt::format("{} * (1 + {} %)", own, *tip_rate)
                       : fmt::format("{} + {} / {}", own, sum_text(*tip_amount), people.size());
  found.is_money = true;
  return found;
}

std::optional<PriceQuestion> rounded_up_tip_in(std::string_view message) {
  const BillWords& lexicon = bill_words();
  const std::vector<NumberToken> tokens = number_tokens_in(message);
  std::vector<const NumberToken*> numbers;
  for (const NumberToken& token : tokens)
    if (token.number) numbers.push_back(&token);
  const auto has = [&](const Texts& stems) {
    return std::ranges::any_of(
        tokens, [&](const NumberToken& token) { return !token.number && is_stem_word(token.folded, stems); });
  };
  if (numbers.size() != 2 || !has(lexicon.tips) || !has(lexicon.rounding_up) || !has(lexicon.questions))
    return std::nullopt;
  const double bill = numbers[0]->number->value, rounded = numbers[1]->number->value;
  // "ich runde auf 50 auf": the amount rounded to stands behind "auf".
  const NumberToken* before = numbers[1] == &tokens.front() ? nullptr : std::prev(numbers[1]);
  if (bill <= 0 || rounded <= bill || !before || before->folded != "auf") return std::nullopt;
  PriceQuestion found;
  for (const NumberToken* number : numbers) {
    found.reading.use(number->span);
    if (const NumberToken* behind = token_behind(tokens, number); behind && unit_behind(message, tokens, number))
      found.reading.use(behind->span);
  }
  const std::string tip = fmt::format("{} - {}", plain_number(rounded), plain_number(bill));
  if (has(lexicon.rates)) {
    found.sum = fmt::format("({}) / {} * 100", tip, plain_number(bill));
    found.is_money = false;
    found.is_percent = true;
  } else {
    found.sum = tip;
  }
  return found;
}

}  // namespace oxel
