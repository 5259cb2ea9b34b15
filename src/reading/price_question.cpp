#include "reading/price_question.h"

#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

struct PriceWords {
  std::string comment;
  Texts percent_signs;
  Texts money_signs;
  Texts discounts;
  Texts increases;
  Texts vat;
  Texts net;
  Texts gross;
  Texts interest;
  Texts years;
  Texts before;
  Texts remainder;
  Texts savings;
  Texts interest_only;
  Texts each;
  Texts pieces;
  Texts per;
  Texts questions;
  Texts operators;
  Texts duration_questions;
  Texts time_nouns;
  std::string standard_vat;
};
BOOST_DESCRIBE_STRUCT(PriceWords, (),
                      (comment, percent_signs, money_signs, discounts, increases, vat, net, gross, interest, years,
                       before, remainder, savings, interest_only, each, pieces, per, questions, operators,
                       duration_questions, time_nouns, standard_vat))

const PriceWords& price_words() {
  static const PriceWords words = read_asset<PriceWords>("reading/price_words.json");
  return words;
}

bool begins_any(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(stems, [&](const std::string& stem) { return begins_with_stem(word, stem); });
}

/// A word of the message: a run of letters, a number, or a single sign.
struct PriceWord {
  TextSpan span;
  std::string folded;
  std::optional<NumberPart> number;
};

std::vector<PriceWord> words_of(std::string_view message) {
  std::vector<PriceWord> words;
  const std::vector<NumberPart> numbers = numbers_in(message);
  auto number = numbers.begin();
  for (std::size_t offset = 0; offset < message.size();) {
    if (number != numbers.end() && number->span.begin == offset) {
      words.push_back({number->span, std::string(number->span.in(message)), *number});
      offset = number->span.end;
      ++number;
      continue;
    }
    const std::size_t begin = offset;
    const char32_t c = next_char(message, offset);
    if (is_whitespace(c)) continue;
    if (is_alphabetic(c))
      while (offset < message.size()) {
        std::size_t after = offset;
        if (!is_alphabetic(next_char(message, after))) break;
        offset = after;
      }
    words.push_back({{begin, offset}, folded_for_reading(message.substr(begin, offset - begin))});
  }
  return words;
}

/// What a number of the message is, by the words around it.
enum class Role { Money, Rate, Years, Share, Count };

struct Item {
  Role role;
  std::string value;  // In the verifier's notation.
  std::size_t word = 0;
  TextSpan span;
};

std::string notation(const NumberPart& number) {
  if (number.spelled && number.spelled->denominator != 1)
    return fmt::format("{}/{}", number.spelled->numerator, number.spelled->denominator);
  return plain_number(number.value);
}

/// The words of a message with each number given its role.
struct PriceText {
  std::vector<PriceWord> words;
  std::vector<Item> items;
  /// A minus between two numbers ("0,3 - 0,1"), which the words leave out.
  bool has_difference = false;

  bool has(const Texts& stems) const {
    return std::ranges::any_of(words,
                               [&](const PriceWord& word) { return !word.number && begins_any(word.folded, stems); });
  }
  /// Whether one of the words from `first` to `last` (inclusive, clipped) begins with a stem.
  bool near(std::size_t first, std::size_t last, const Texts& stems) const {
    for (std::size_t index = first; index <= last && index < words.size(); ++index)
      if (!words[index].number && begins_any(words[index].folded, stems)) return true;
    return false;
  }
  std::vector<const Item*> of(Role role) const {
    std::vector<const Item*> found;
    for (const Item& item : items)
      if (item.role == role) found.push_back(&item);
    return found;
  }
};

bool has_difference(std::string_view message) {
  for (std::size_t at = message.find('-'); at != std::string_view::npos; at = message.find('-', at + 1)) {
    const std::string_view before = trim_end(message.substr(0, at));
    const std::string_view after = trim_start(message.substr(at + 1));
    if (!before.empty() && !after.empty() && is_ascii_digit(before.back()) && is_ascii_digit(after.front()))
      return true;
  }
  return false;
}

PriceText read_roles(std::string_view message) {
  const PriceWords& lexicon = price_words();
  PriceText text{.words = words_of(message), .has_difference = has_difference(message)};
  const auto& words = text.words;
  for (std::size_t index = 0; index < words.size(); ++index) {
    if (!words[index].number) continue;
    const NumberPart& number = *words[index].number;
    const std::string behind = index + 1 < words.size() ? words[index + 1].folded : "";
    const std::string before = index > 0 ? words[index - 1].folded : "";
    // "3/4" in digits is one share.
    if (behind == "/" && index + 2 < words.size() && words[index + 2].number &&
        words[index + 1].span.end == words[index + 2].span.begin) {
      const NumberPart& denominator = *words[index + 2].number;
      text.items.push_back({Role::Share,
                            notation(number) + "/" + notation(denominator),
                            index,
                            {number.span.begin, denominator.span.end}});
      index += 2;
      continue;
    }
    Role role = Role::Money;
    const bool names_vat = begins_any(before, lexicon.vat) || begins_any(behind, lexicon.vat);
    if (begins_any(behind, lexicon.percent_signs) || (names_vat && !number.spelled))
      role = Role::Rate;
    else if (begins_any(behind, lexicon.years))
      role = Role::Years;
    else if (number.spelled && number.spelled->denominator != 1)
      role = Role::Share;
    else if (begins_any(behind, lexicon.pieces) ||
             (index + 2 < words.size() && is_one_of(behind, lexicon.each) && words[index + 2].number))
      role = Role::Count;
    text.items.push_back({role, notation(number), index, number.span});
  }
  return text;
}

PriceQuestion question(std::string sum, std::initializer_list<const Item*> used) {
  PriceQuestion found{.sum = std::move(sum)};
  for (const Item* item : used) found.reading.use(item->span);
  return found;
}

/// The sign of the change at `rate`: "-" for a discount, "+" for VAT or a surcharge.
const char* sign_of(const PriceText& text, const Item& rate) {
  const PriceWords& lexicon = price_words();
  const std::size_t from = rate.word >= 3 ? rate.word - 3 : 0;
  const bool is_vat = text.near(rate.word + 1, rate.word + 2, lexicon.vat) || text.near(from, rate.word, lexicon.vat);
  if (is_vat) return "+";
  if (text.near(rate.word + 1, rate.word + 3, lexicon.discounts) || text.near(from, rate.word, lexicon.discounts))
    return "-";
  if (text.near(rate.word + 1, rate.word + 3, lexicon.increases) || text.near(from, rate.word, lexicon.increases))
    return "+";
  // "100 euro netto, wieviel brutto mit 19%": a rate beside net and gross is VAT.
  return text.has(lexicon.net) || text.has({"brutto"}) ? "+" : nullptr;
}

/// The price that the changes apply to: "12 stueck a 8,50" is 12 * 8.50.
std::optional<std::string> base_of(const PriceText& text, std::vector<const Item*>& used) {
  const auto money = text.of(Role::Money);
  const auto counts = text.of(Role::Count);
  if (money.size() != 1 || counts.size() > 1) return std::nullopt;
  used.push_back(money.front());
  if (counts.empty()) return money.front()->value;
  used.push_back(counts.front());
  return counts.front()->value + " * " + money.front()->value;
}

std::optional<PriceQuestion> compound_interest(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  const auto money = text.of(Role::Money), rates = text.of(Role::Rate), years = text.of(Role::Years);
  if (money.size() != 1 || rates.size() != 1 || years.size() != 1) return std::nullopt;
  if (!text.has(lexicon.interest) && !text.has(lexicon.years)) return std::nullopt;
  std::string sum = fmt::format("{} * (1 + {} %)^{}", money[0]->value, rates[0]->value, years[0]->value);
  const bool interest_only =
      std::ranges::any_of(text.words,
                          [&](const PriceWord& word) {
                            return is_one_of(word.folded, lexicon.interest_only) && !text.has(lexicon.remainder);
                          }) &&
      text.has({"insgesamt", "wieviel", "wie"}) && !text.has({"schuld", "hab", "wird", "nach"});
  if (interest_only) sum += " - " + money[0]->value;
  return question(std::move(sum), {money[0], rates[0], years[0]});
}

/// "35 prozent gehen weg, was bleibt", "ein fünftel aus, wieviel hab ich noch", "12 stuecke, 5 gegessen, wie viel
/// prozent sind noch da".
std::optional<PriceQuestion> remainder(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  if (!text.has(lexicon.remainder) || text.has(lexicon.before)) return std::nullopt;
  const auto rates = text.of(Role::Rate), shares = text.of(Role::Share);
  std::vector<const Item*> money = text.of(Role::Money);
  for (const Item* count : text.of(Role::Count)) money.push_back(count);
  std::ranges::sort(money, {}, &Item::word);
  if (money.size() == 1 && rates.size() + shares.size() == 1) {
    const Item* part = rates.empty() ? shares[0] : rates[0];
    const std::string share = rates.empty() ? "(" + part->value + ")" : part->value + " %";
    return question(fmt::format("{} * (1 - {})", money[0]->value, share), {money[0], part});
  }
  if (money.size() == 2 && rates.empty() && shares.empty() && text.has(lexicon.percent_signs)) {
    PriceQuestion found = question(
        fmt::format("({} - {}) / {} * 100", money[0]->value, money[1]->value, money[0]->value), {money[0], money[1]});
    found.is_money = false;
    found.is_percent = true;
    return found;
  }
  return std::nullopt;
}

/// "war 80 euro jetzt 60, wieviel prozent", "preis von 45 auf 36,90 runter": the rate of change between two prices.
std::optional<PriceQuestion> rate_between(const PriceText& text) {
  const auto money = text.of(Role::Money);
  const bool names_change =
      text.has(price_words().discounts) || text.has(price_words().increases) || text.has({"jetzt", "auf", "nun"});
  if (money.size() != 2 || !text.of(Role::Rate).empty() || !text.has(price_words().percent_signs) || !names_change)
    return std::nullopt;
  PriceQuestion found = question(
      fmt::format("abs({} - {}) / {} * 100", money[1]->value, money[0]->value, money[0]->value), {money[0], money[1]});
  found.is_money = false;
  found.is_percent = true;
  return found;
}

/// "27 von 30 punkten, wie viel prozent", "17 von 40 in prozent", "von 1250 euro hab ich 300 ausgegeben": which share
/// of a whole a part is. The whole is the number behind "von", else the larger.
std::optional<PriceQuestion> share_in_percent(const PriceText& text) {
  std::vector<const Item*> numbers = text.of(Role::Money);
  for (const Item* count : text.of(Role::Count)) numbers.push_back(count);
  if (numbers.size() != 2 || text.items.size() != 2 || !text.has(price_words().percent_signs)) return std::nullopt;
  std::ranges::sort(numbers, {}, &Item::word);
  const Item *part = numbers[0], *whole = numbers[1];
  const bool whole_first = part->word > 0 && is_one_of(text.words[part->word - 1].folded, {"von", "aus"});
  if (whole_first) std::swap(part, whole);
  PriceQuestion found = question(fmt::format("{} / {} * 100", part->value, whole->value), {part, whole});
  found.shown = fmt::format("{} von {}", part->value, whole->value);
  found.is_money = false;
  found.is_percent = true;
  return found;
}

/// The rule of three: "3 broetchen kosten 1,35. was kosten 7", "in 8 stunden 1200 teile, wie viele in 5,5 stunden",
/// "rezept fuer 4 personen braucht 300g mehl, ich koch fuer 7". The last number is the count asked about; its partner
/// is the one named by the same word, else the first; the third is the measure that scales with them. "5 arbeiter
/// brauchen 6 tage, wie lange brauchen 3" asks how long, which shrinks as the workers grow.
std::optional<PriceQuestion> rule_of_three(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  std::vector<const Item*> numbers = text.of(Role::Money);
  for (const Item* count : text.of(Role::Count)) numbers.push_back(count);
  if (numbers.size() != 3 || numbers.size() != text.items.size()) return std::nullopt;
  // A sum or a formula of its own is no rule of three: "was ist 3 mal 4", "m = 500 g", "3 m/s^2".
  if (text.has_difference ||
      std::ranges::any_of(text.words, [&](const PriceWord& word) { return is_one_of(word.folded, lexicon.operators); }))
    return std::nullopt;
  std::ranges::sort(numbers, {}, &Item::word);
  // "0,32 euro pro kwh" is a price per unit, which the count of things does not scale.
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index)
    if (begins_any(text.words[index].folded, lexicon.money_signs) &&
        is_one_of(text.words[index + 1].folded, lexicon.per))
      return std::nullopt;
  const auto noun_behind = [&](const Item* item) -> std::string {
    const std::size_t behind = item->word + 1;
    if (behind >= text.words.size() || text.words[behind].number) return "";
    const std::string& word = text.words[behind].folded;
    return std::ranges::all_of(word, is_ascii_lower) && word.size() > 1 ? word.substr(0, 4) : "";
  };
  const Item* asked = numbers[2];
  const bool ends_with_count = asked->word + 1 == text.words.size() ||
                               (asked->word + 2 == text.words.size() && text.words.back().folded.size() == 1);
  if (!text.has(lexicon.questions) && !ends_with_count) return std::nullopt;
  const std::string asked_noun = noun_behind(asked);
  const Item* partner = !asked_noun.empty() && noun_behind(numbers[1]) == asked_noun ? numbers[1] : numbers[0];
  if (!asked_noun.empty() && noun_behind(partner) != asked_noun) return std::nullopt;
  const Item* measure = partner == numbers[0] ? numbers[1] : numbers[0];
  const bool shrinks = text.has(lexicon.duration_questions) && begins_any(noun_behind(measure), lexicon.time_nouns);
  const std::string sum = shrinks ? fmt::format("{} * {} / {}", measure->value, partner->value, asked->value)
                                  : fmt::format("{} * {} / {}", measure->value, asked->value, partner->value);
  return question(sum, {partner, measure, asked});
}

/// Gross and net, discounts and surcharges in the order they are named; the original price from a changed one; what
/// a discount saves.
std::optional<PriceQuestion> changed_price(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  const auto rates = text.of(Role::Rate);
  std::vector<const Item*> used;
  const auto base = base_of(text, used);
  if (!base || !text.of(Role::Share).empty() || !text.of(Role::Years).empty()) return std::nullopt;
  std::vector<std::pair<const char*, std::string>> changes;
  for (const Item* rate : rates) {
    const char* sign = sign_of(text, *rate);
    if (!sign) sign = rates.size() == 1 && (text.has(lexicon.discounts) || text.has(lexicon.savings)) ? "-" : nullptr;
    if (!sign) return std::nullopt;
    changes.emplace_back(sign, rate->value + " %");
    used.push_back(rate);
  }
  // "plus mehrwertsteuer" without a rate is the standard rate.
  if (rates.empty() && text.has(lexicon.vat)) changes.emplace_back("+", lexicon.standard_vat + " %");
  if (changes.empty()) return std::nullopt;

  std::string factors;
  for (const auto& [sign, rate] : changes) factors += fmt::format(" * (1 {} {})", sign, rate);
  const std::size_t net_at =
      std::ranges::find_if(text.words, [&](const PriceWord& w) { return begins_any(w.folded, lexicon.net); }) -
      text.words.begin();
  const std::size_t gross_at =
      std::ranges::find_if(text.words, [&](const PriceWord& w) { return begins_any(w.folded, {"brutto"}); }) -
      text.words.begin();
  const bool has_vat_only = std::ranges::all_of(changes, [](const auto& change) { return *change.first == '+'; });
  // "brutto 59,50, was ist netto": the net price is asked of a gross one.
  const bool asks_net = has_vat_only && text.has(lexicon.vat) && gross_at < text.words.size() &&
                        net_at < text.words.size() && gross_at < net_at;
  const bool asks_for_vat = [&] {
    for (std::size_t index = 0; index + 1 < text.words.size(); ++index)
      if (begins_any(text.words[index].folded, {"viel", "wieviel"}) &&
          begins_any(text.words[index + 1].folded, lexicon.vat))
        return true;
    return text.has({"steckt", "enthalten", "drin"});
  }();
  const bool asks_vat_in = has_vat_only && asks_for_vat && net_at == text.words.size() && gross_at == text.words.size();
  const bool asks_before = text.has(lexicon.before);
  const std::string divisor = changes.size() == 1 ? factors.substr(3) : "(" + factors.substr(3) + ")";
  std::string sum;
  if (asks_vat_in)
    sum = fmt::format("{0} - {0} / {1}", *base, divisor);
  else if (asks_net || asks_before)
    sum = fmt::format("{} / {}", *base, divisor);
  else if (text.has(lexicon.savings) && changes.size() == 1)
    sum = fmt::format("{} * {}", *base, changes[0].second);
  else
    sum = *base + factors;
  PriceQuestion found = question(std::move(sum), {});
  for (const Item* item : used) found.reading.use(item->span);
  return found;
}

}  // namespace

std::optional<PriceQuestion> price_question_in(std::string_view message) {
  const PriceText text = read_roles(message);
  const PriceWords& lexicon = price_words();
  const bool names_money = std::ranges::any_of(text.words, [&](const PriceWord& word) {
    return begins_any(word.folded, lexicon.money_signs) || begins_any(word.folded, lexicon.vat) ||
           begins_any(word.folded, lexicon.interest) || begins_any(word.folded, lexicon.discounts) ||
           begins_any(word.folded, lexicon.net) || begins_any(word.folded, lexicon.savings) ||
           begins_any(word.folded, {"brutto", "preis", "kost"});
  });
  std::optional<PriceQuestion> found = compound_interest(text);
  if (found && !text.has(lexicon.interest) && !names_money) found.reset();
  if (!found) found = remainder(text);
  if (!found) found = rule_of_three(text);
  if (!found && names_money) found = rate_between(text);
  if (!found) found = share_in_percent(text);
  if (!found && names_money) found = changed_price(text);
  if (found && found->is_money) found->is_money = names_money;
  return found;
}

}  // namespace oxel
