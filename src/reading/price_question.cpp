#include "reading/price_question.h"

#include "reading/share_on_one.h"

#include <algorithm>
#include <regex>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/percent_question.h"
#include "reading/saving_target.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kPriceTexts("reading/texts.txt");

/// The words of VAT beyond its name: rates by country, "ohne MwSt", how its amount is asked.
struct VatWords {
  /// A country's words, then its standard rate and its reduced one: ["oesterreich", "wien", "20", "10"].
  std::vector<Texts> countries;
  Texts reduced;
  std::string reduced_rate;
  Texts without;
  Texts articles;
  /// "mit MwSt", "m. MwSt": the gross price, given or asked.
  Texts with;
  Texts asked;
  /// "enthalten", "rausrechnen": the tax inside a gross price.
  Texts contained;
  Texts added;
  Texts francs;
  /// "unterschied", "differenz": how far two prices at two rates lie apart.
  Texts apart;
};
BOOST_DESCRIBE_STRUCT(VatWords, (),
                      (countries, reduced, reduced_rate, without, articles, with, asked, contained, added, francs,
                       apart))

/// Banknotes by their names ("nen zwanni"), words of a purchase, and cards that name their discount ("bahncard 25").
struct ShopWords {
  std::string comment;
  Texts banknotes;
  Texts purchases;
  Texts discount_cards;
  Texts change_by;
};
BOOST_DESCRIBE_STRUCT(ShopWords, (), (comment, banknotes, purchases, discount_cards, change_by))

const ShopWords& shop_words() {
  static const ShopWords words = read_asset<ShopWords>("reading/shop_words.json");
  return words;
}

/// How a value beside the price is asked, and how a price is told as the one already paid.
struct AskedWords {
  /// "wie viel mehr", "um wieviel": the amount of a change is asked, not the price it leads to.
  Texts change;
  Texts questions;
  /// "was kostet es dann", "endpreis": the price after a discount, asked beside what it saves.
  Texts new_price;
  /// "was verdiene ich jetzt", "was kostet es dann": the price after a change.
  Texts now;
  /// Words before and behind a price that say it was paid: "noch 59,40", "68 euro gekostet"; as written, for
  /// "kostete" is not "kostet".
  Texts paid_before;
  Texts paid_behind;
};
BOOST_DESCRIBE_STRUCT(AskedWords, (), (change, questions, new_price, now, paid_before, paid_behind))

/// A vessel, a store or a battery filled to a share: "zu drei vierteln voll", "zu 65 % belegt".
struct FillWords {
  Texts filled;
  /// "wie viel passt noch rein", "was ist noch frei", "wie viel fehlt bis voll": the room left is asked.
  Texts room_asked;
  /// "wie viel ist drin": what it holds is asked.
  Texts content_asked;
};
BOOST_DESCRIBE_STRUCT(FillWords, (), (filled, room_asked, content_asked))

/// Pay before and after what is taken off it: "abzüge 20 %", "davon gehen 22 % steuern weg".
struct PayWords {
  Texts deductions;
  Texts hours;
  /// "die stunde", "pro stunde": the pay is for each hour.
  Texts per;
  /// "was bleibt", "was hab ich raus": the pay after the deductions is asked.
  Texts net_asked;
  /// "gehalt", "verdiene", "lohn": the amount is pay, whose gross and net are apart by deductions, not by VAT.
  Texts salary;
  /// "42 % gehen ab": whole words beside a rate that take it off the pay.
  Texts taken_off;
  /// "12 % skonto", "rabatt": what a shop takes off a price, which is no deduction from pay.
  Texts shop_discounts;
  /// "die lehrer zahlen nichts", "2 zahlen nix": some of those counted pay nothing.
  Texts nothing;
};
BOOST_DESCRIBE_STRUCT(PayWords, (), (deductions, hours, per, net_asked, salary, taken_off, shop_discounts, nothing))

/// A whole and the share of it that is taken or filled.
struct SharedWholes {
  FillWords fill;
  PayWords pay;
};
BOOST_DESCRIBE_STRUCT(SharedWholes, (), (fill, pay))

struct PriceWords {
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
  Texts still_there;
  Texts gone;
  Texts vat_included;
  Texts vat_amount;
  Texts on_top;
  Texts savings;
  Texts interest_only;
  Texts each;
  Texts pieces;
  Texts per;
  Texts questions;
  Texts operators;
  Texts duration_questions;
  Texts time_nouns;
  Texts totals;
  Texts one_of_them;
  Texts agents;
  Texts lasts;
  Texts joining;
  Texts leaving;
  Texts earnings;
  Texts outputs;
  Texts change_verbs;
  Texts auxiliaries;
  Texts pack_price_before;
  Texts pack_sizes;
  Texts pack_counts;
  Texts pack_per;
  Texts pieces_asked;
  Texts cents_asked;
  Texts trip_per;
  Texts round_trip;
  Texts tips;
  Texts tip_totals;
  Texts change_back;
  Texts handing_over;
  AskedWords asked;
  SharedWholes shared;
  std::string standard_vat;
  VatWords vat_words;
  Texts shape_sizes;
};
BOOST_DESCRIBE_STRUCT(PriceWords, (),
                      (percent_signs, money_signs, discounts, increases, vat, net, gross, interest, years, before,
                       remainder, still_there, gone, vat_included, vat_amount, on_top, savings, interest_only, each,
                       pieces, per, questions, operators, duration_questions, time_nouns, totals, one_of_them, agents,
                       lasts, joining, leaving, earnings, outputs, change_verbs, auxiliaries, pack_price_before,
                       pack_sizes, pack_counts, pack_per, pieces_asked, cents_asked, trip_per, round_trip, tips,
                       tip_totals, change_back, handing_over, asked, shared, standard_vat, vat_words, shape_sizes))

/// "1.800 liter im jahr": the words of an amount used over a period, which no pack is.
struct PackPeriodWords {
  std::string comment;
  Texts periods;
};
BOOST_DESCRIBE_STRUCT(PackPeriodWords, (), (comment, periods))

const PackPeriodWords& pack_period_words() {
  static const PackPeriodWords words = read_asset<PackPeriodWords>("reading/pack_period_words.json");
  return words;
}

const PriceWords& price_words() {
  static const PriceWords words = read_asset<PriceWords>("reading/price_words.json");
  return words;
}

bool begins_any(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(stems, [&](const std::string& stem) { return begins_with_stem(word, stem); });
}

/// Like `begins_any`, but a stem of two letters is a whole word: "da" is not "das".
bool is_word_of(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(
      stems, [&](const std::string& stem) { return stem.size() <= 2 ? word == stem : begins_with_stem(word, stem); });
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
    // "T-Shirts" is one word.
    if (is_alphabetic(c))
      while (offset < message.size()) {
        std::size_t after = offset;
        const char32_t letter = next_char(message, after);
        if (letter == '-' && after < message.size()) {
          std::size_t behind = after;
          if (!is_alphabetic(next_char(message, behind))) break;
        } else if (!is_alphabetic(letter)) {
          break;
        }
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
  /// Typed with a minus: "-40 %" is a discount of 40 %.
  bool is_negative = false;
};

std::string notation(const NumberPart& number) {
  if (number.spelled && number.spelled->denominator != 1)
    return fmt::format("{}/{}", number.spelled->numerator, number.spelled->denominator);
  return plain_number(number.value);
}

/// The words of a message with each number given its role.
struct PriceText {
  std::string_view message;
  std::vector<PriceWord> words;
  std::vector<Item> items;
  /// A minus between two numbers ("0,3 - 0,1"), which the words leave out.
  bool has_difference = false;
  /// Numbers that repeat another of the message, read with it: the "25" of "bahncard 25 gibt 25 % rabatt".
  std::vector<TextSpan> said_again;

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
  /// Like `near`, with the short stems read as whole words.
  bool near_word(std::size_t first, std::size_t last, const Texts& stems) const {
    for (std::size_t index = first; index <= last && index < words.size(); ++index)
      if (!words[index].number && is_word_of(words[index].folded, stems)) return true;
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
  PriceText text{.message = message, .words = words_of(message), .has_difference = has_difference(message)};
  // "Studentenrabatt", "Mengennachlass": a compound is a discount by its last part.
  for (PriceWord& word : text.words)
    for (const std::string& stem : lexicon.discounts)
      if (!word.number && stem.size() >= 6 && word.folded.size() > stem.size() && word.folded.ends_with(stem))
        word.folded = stem;
  // "Preiserhöhung", "Mieterhöhung", "Preisaufschlag": a rise by its last part.
  for (PriceWord& word : text.words)
    for (const std::string& stem : lexicon.increases)
      if (!word.number && stem.size() >= 6 && word.folded.size() > stem.size() + 2 &&
          word.folded.find(stem, 3) != std::string::npos)
        word.folded = stem;
  // "49,90 ohne MwSt" names the net price, as a word of its own, and "1190 € mit MwSt" the gross one; so do "ohne die
  // 19 % MwSt" and "mit 7 % Mehrwertsteuer", the tax with its article or rate between.
  const auto behind_article_and_rate = [&](std::size_t at) {
    if (at < text.words.size() && is_one_of(text.words[at].folded, lexicon.vat_words.articles)) ++at;
    if (at + 1 < text.words.size() && text.words[at].number &&
        begins_any(text.words[at + 1].folded, lexicon.percent_signs))
      at += 2;
    return at;
  };
  // "netto 200 euro mit 19 % mwst, was ist brutto": beside a price named net, "mit" names the rate to add, not a gross
  // price.
  const bool names_net = std::ranges::any_of(text.words, [&](const PriceWord& word) {
    return !word.number && is_one_of(word.folded, {"netto", "nettopreis"});
  });
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index) {
    // "o. MwSt", "m. MwSt": the point of a shortened word.
    const std::size_t next = text.words[index + 1].folded == "." ? index + 2 : behind_article_and_rate(index + 1);
    if (next >= text.words.size() || !begins_any(text.words[next].folded, lexicon.vat)) continue;
    if (is_one_of(text.words[index].folded, lexicon.vat_words.without))
      text.words[index].folded = lexicon.net.front() + "ohne";
    else if (is_one_of(text.words[index].folded, lexicon.vat_words.with) && !(names_net && next > index + 1))
      text.words[index].folded = lexicon.vat_included.front() + "mit";
  }
  // "1190 € mit mwst, wie viel ohne", "was kostet es ohne die 19 prozent": the tax named once is the one the last
  // "ohne" leaves out.
  if (!text.words.empty() && text.has(lexicon.vat)) {
    std::size_t end = text.words.size();
    if (end > 1 && text.words[end - 1].folded == "?") --end;
    for (std::size_t index = 0; index < end; ++index)
      if (is_one_of(text.words[index].folded, lexicon.vat_words.without) && behind_article_and_rate(index + 1) == end)
        text.words[index].folded = lexicon.net.front() + "ohne";
  }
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
    // "mit der bahncard 25": the card names its discount in percent.
    const bool names_card = is_one_of(before, shop_words().discount_cards) && !number.spelled;
    // "bahncard 25 gibt 25 % rabatt": the card's number is the discount that the message tells again.
    if (names_card && std::ranges::any_of(words, [&](const PriceWord& other) {
          const std::size_t at = static_cast<std::size_t>(&other - words.data());
          return at != index && other.number && other.number->value == number.value && at + 1 < words.size() &&
                 begins_any(words[at + 1].folded, lexicon.percent_signs);
        })) {
      text.said_again.push_back(number.span);
      continue;
    }
    // "kfz steuer 120 im jahr": a tax of more than a hundred is an amount, not a rate.
    if (begins_any(behind, lexicon.percent_signs) || (names_vat && !number.spelled && number.value < 100) || names_card)
      role = Role::Rate;
    else if (begins_any(behind, lexicon.years))
      role = Role::Years;
    else if (number.spelled && number.spelled->denominator != 1)
      role = Role::Share;
    else if (begins_any(behind, lexicon.pieces) ||
             (index + 2 < words.size() && is_one_of(behind, lexicon.each) && words[index + 2].number) ||
             // "3 T-Shirts à 12,99", "4 Karten je 8 €": things counted, each at a price.
             // Not "25.000 festgeld zu 3,1 %": a rate behind "zu" is the rate of the amount.
             (index + 3 < words.size() && !words[index + 1].number &&
              is_one_of(words[index + 2].folded, lexicon.each) && words[index + 3].number &&
              !begins_any(behind, lexicon.money_signs) &&
              !(index + 4 < words.size() && begins_any(words[index + 4].folded, lexicon.percent_signs))))
      role = Role::Count;
    // "à 40 cent": money in cents, in euros for the sum, the unit read with it.
    if (role == Role::Money && index + 1 < words.size() && !words[index + 1].number)
      if (const ChatUnit* unit = unit_spelled(folded_for_units(words[index + 1].span.in(message)));
          unit && unit->quantity == "Geldbetrag" && unit_scale(*unit) != *Fraction::of(1, 1))
        if (const auto value = Fraction::from_decimal(plain_number(number.value)))
          if (const auto euros = *value * unit_scale(*unit)) {
            text.items.push_back({role, sum_text(*euros), index, {number.span.begin, words[index + 1].span.end}});
            continue;
          }
    // "um ein viertel reduziert", "um die hälfte teurer": a share that a price changes by is its rate in percent.
    const bool changes_by =
        is_one_of(before, shop_words().change_by) || (index > 1 && is_one_of(before, lexicon.vat_words.articles) &&
                                                      is_one_of(words[index - 2].folded, shop_words().change_by));
    // A third has no percent of few places, and stays a share.
    const auto percent = changes_by && role == Role::Share
                             ? Fraction::of(number.spelled->numerator * 100, number.spelled->denominator)
                                   .and_then([](const Fraction& f) { return f.decimal_text(); })
                             : std::nullopt;
    if (percent) {
      text.items.push_back({Role::Rate, *percent, index, number.span});
      continue;
    }
    if (role == Role::Rate && number.value < 0) {
      NumberPart positive = number;
      positive.value = -number.value;
      text.items.push_back({role, notation(positive), index, number.span, true});
      continue;
    }
    text.items.push_back({role, notation(number), index, number.span});
  }
  return text;
}

PriceQuestion question(std::string sum, std::initializer_list<const Item*> used) {
  PriceQuestion found{.sum = std::move(sum)};
  for (const Item* item : used) found.reading.use(item->span);
  return found;
}

/// The sign of the change at `rate`: "-" for a discount, "+" for VAT or a surcharge. The words behind the rate name it
/// first ("7 % USt, davon 12 % Rabatt"), then those before it, neither beyond another number.
const char* sign_of(const PriceText& text, const Item& rate) {
  const PriceWords& lexicon = price_words();
  if (rate.is_negative) return "-";
  const auto sign_between = [&](std::size_t first, std::size_t last) -> const char* {
    for (std::size_t index = first; index <= last && index < text.words.size(); ++index)
      if (text.words[index].number) break;
    std::size_t end = first;
    while (end <= last && end < text.words.size() && !text.words[end].number) ++end;
    if (end == first) return nullptr;
    if (text.near(first, end - 1, lexicon.vat)) return "+";
    if (text.near(first, end - 1, lexicon.discounts)) return "-";
    if (text.near(first, end - 1, lexicon.increases)) return "+";
    return nullptr;
  };
  if (const char* sign = sign_between(rate.word + 1, rate.word + 3)) return sign;
  std::size_t from = rate.word;
  while (from > 0 && rate.word - from < 3 && !text.words[from - 1].number) --from;
  if (from < rate.word)
    if (const char* sign = sign_between(from, rate.word - 1)) return sign;
  // "100 euro netto, wieviel brutto mit 19%": a rate beside net and gross is VAT.
  // "wieviel mwst steckt in 53,50 bei 7 %": a lone rate in a question of VAT is its rate.
  return text.has(lexicon.net) || text.has({"brutto"}) || (text.has(lexicon.vat) && !text.has(lexicon.discounts))
             ? "+"
             : nullptr;
}

/// The price that the changes apply to: "12 stueck a 8,50" is 12 * 8.50.
std::optional<std::string> base_of(const PriceText& text, std::vector<const Item*>& used) {
  const auto money = text.of(Role::Money);
  const auto counts = text.of(Role::Count);
  // "jacke 79,90 und hose 49,90, auf alles 20 % rabatt": the change applies to all the prices together.
  if (money.size() >= 2 && counts.empty() && text.has({"alles", "alle", "beide", "gesamt", "zusammen", "insgesamt"})) {
    const auto rates = text.of(Role::Rate);
    if (rates.empty() || std::ranges::any_of(money, [&](const Item* item) { return item->word > rates.front()->word; }))
      return std::nullopt;
    std::vector<std::string> values;
    for (const Item* item : money) {
      values.push_back(item->value);
      used.push_back(item);
    }
    return "(" + join(values, " + ") + ")";
  }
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
  // "ohne zinseszins", "einfache zinsen": the interest of each year is not added to the capital.
  bool simple = false;
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index)
    simple |= (text.words[index].folded == "ohne" && begins_any(text.words[index + 1].folded, {"zinseszins"})) ||
              (begins_any(text.words[index].folded, {"einfach", "linear"}) &&
               begins_any(text.words[index + 1].folded, lexicon.interest));
  std::string sum = simple ? fmt::format("{} * (1 + {} % * {})", money[0]->value, rates[0]->value, years[0]->value)
                           : fmt::format("{} * (1 + {} %)^{}", money[0]->value, rates[0]->value, years[0]->value);
  // "wie viel Zinsen", "welche Zinsen", "wie viel bekomme ich an Zinsen": the interest earned, not the capital.
  bool interest_only = false;
  for (std::size_t index = 0; index < text.words.size(); ++index) {
    if (!is_one_of(text.words[index].folded, lexicon.interest_only)) continue;
    const bool is_asked = text.near(index >= 2 ? index - 2 : 0, index - (index > 0), lexicon.questions) ||
                          (index > 0 && text.words[index - 1].folded == "an") || index + 1 == text.words.size() ||
                          text.words[index + 1].folded == "?";
    interest_only |= is_asked && index > 0;
  }
  if (interest_only) sum += " - " + money[0]->value;
  return question(std::move(sum), {money[0], rates[0], years[0]});
}

/// "von 1.250 € sind 18 % wie viel", "von 240 euro 15 prozent": a rate of a base named before it.
std::optional<PriceQuestion> rate_of_base(const PriceText& text) {
  const auto money = text.of(Role::Money), rates = text.of(Role::Rate);
  if (text.items.size() != 2 || money.size() != 1 || rates.size() != 1 || money[0]->word > rates[0]->word)
    return std::nullopt;
  const std::size_t base = money[0]->word;
  if (base == 0 || !is_one_of(text.words[base - 1].folded, {"von", "vom"}) || sign_of(text, *rates[0]))
    return std::nullopt;
  // "von 40 äpfeln sind 15 % faul, wie viele sind gut": the others of the rate are asked.
  const TextSpan asking = asking_clause(text.message);
  const std::optional<bool> others =
      asking.begin == asking.end ? std::optional(false) : asks_the_others(text.message, asking.begin);
  if (!others) return std::nullopt;
  PriceQuestion found = question(*others ? fmt::format("{} * (1 - {} %)", money[0]->value, rates[0]->value)
                                         : fmt::format("{} * {} %", money[0]->value, rates[0]->value),
                                 {money[0], rates[0]});
  if (*others) use_role_words(found.reading, text.message, {"rest"});
  return found;
}

/// "3 % Zinsen auf 15.000 € im Jahr": the interest of one year.
std::optional<PriceQuestion> yearly_interest(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  const auto money = text.of(Role::Money), rates = text.of(Role::Rate);
  if (text.items.size() != 2 || money.size() != 1 || rates.size() != 1 || !text.has(lexicon.interest) ||
      !text.has(lexicon.years))
    return std::nullopt;
  return question(fmt::format("{} * {} %", money[0]->value, rates[0]->value), {money[0], rates[0]});
}

/// "35 prozent gehen weg, was bleibt", "ein fünftel aus, wieviel hab ich noch", "12 stuecke, 5 gegessen, wie viel
/// prozent sind noch da".
/// "was bleibt", "wie viel ist übrig", and "ein Viertel hat gefehlt, wie viele waren da": what remains is asked.
bool asks_what_remains(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  if (text.has(lexicon.remainder)) return true;
  return !text.items.empty() && text.has(lexicon.gone) &&
         text.near_word(text.items.back().word + 1, text.words.size(), lexicon.still_there);
}

/// "von 1.250 € gehen 16 % Steuern weg, wie viel ist das": the share that goes is asked, not what stays.
std::optional<PriceQuestion> share_gone(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  const auto money = text.of(Role::Money), rates = text.of(Role::Rate), shares = text.of(Role::Share);
  if (asks_what_remains(text) || text.items.size() != 2 || money.size() != 1 || rates.size() + shares.size() != 1 ||
      text.has({"jetzt", "nun", "kost", "bezahl", "zahl"}))
    return std::nullopt;
  const Item* part = rates.empty() ? shares[0] : rates[0];
  if (!text.near(part->word + 1, part->word + 5, lexicon.gone)) return std::nullopt;
  return question(rates.empty() ? fmt::format("{} * ({})", money[0]->value, part->value)
                                : fmt::format("{} * {} %", money[0]->value, part->value),
                  {money[0], part});
}

/// "der tank fasst 60 liter und ist zu drei vierteln voll, wie viel passt noch rein", "die platte hat 2 tb und ist zu
/// 65 % belegt, wie viel ist frei": what a vessel holds at a share, or the room it has left.
std::optional<PriceQuestion> filled_share(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  std::vector<const Item*> wholes = text.of(Role::Money);
  for (const Item* count : text.of(Role::Count)) wholes.push_back(count);
  const auto rates = text.of(Role::Rate), shares = text.of(Role::Share);
  if (text.items.size() != 2 || wholes.size() != 1 || rates.size() + shares.size() != 1) return std::nullopt;
  const Item *whole = wholes.front(), *part = rates.empty() ? shares.front() : rates.front();
  // "zu drei vierteln voll", "zu 2/3 gefüllt", "zu 30 % geladen".
  std::size_t behind = part->word;
  while (behind < text.words.size() && text.words[behind].span.begin < part->span.end) ++behind;
  if (!rates.empty()) ++behind;
  std::size_t filled_at = text.words.size();
  for (std::size_t at = behind; at < text.words.size() && at <= behind + 1; ++at)
    if (!text.words[at].number && is_word_of(text.words[at].folded, lexicon.shared.fill.filled)) filled_at = at;
  if (filled_at == text.words.size() || part->word == 0 || text.words[part->word - 1].folded != "zu")
    return std::nullopt;
  bool room = false, content = false;
  std::vector<TextSpan> asked;
  for (std::size_t at = filled_at + 1; at < text.words.size(); ++at) {
    const bool names_room = !text.words[at].number && is_word_of(text.words[at].folded, lexicon.shared.fill.room_asked);
    const bool names_content =
        !text.words[at].number && is_word_of(text.words[at].folded, lexicon.shared.fill.content_asked);
    if (names_room || names_content) asked.push_back(text.words[at].span);
    room |= names_room;
    content |= names_content;
  }
  if (room == content) return std::nullopt;
  const std::string share = rates.empty() ? "(" + part->value + ")" : part->value + " %";
  PriceQuestion found =
      question(room ? fmt::format("{} * (1 - {})", whole->value, share) : fmt::format("{} * {}", whole->value, share),
               {whole, part});
  found.reading.use(text.words[filled_at].span);
  for (const TextSpan& span : asked) found.reading.use(span);
  found.is_money = false;
  // In the unit of the whole: "15 l", "0,7 TB", "2800 mAh".
  if (whole->word + 1 < text.words.size() && !text.words[whole->word + 1].number) {
    const PriceWord& unit_word = text.words[whole->word + 1];
    const std::string_view typed = unit_word.span.in(text.message);
    const ChatUnit* unit = unit_spelled(folded_for_units(typed));
    found.unit = unit ? unit->symbol : std::string(typed);
    found.reading.use(unit_word.span);
  }
  return found;
}

std::optional<PriceQuestion> remainder(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  // "wie viel netto bleibt von 1.000 € brutto": what remains of a gross price is its net price.
  // "ich krieg 2400 netto, 35 prozent gehen weg": a net pay that a share leaves is no price with VAT.
  // "20 % rabatt, ich zahl noch 96 €, wie viel spar ich": what a discount saved, not what remains.
  if (!asks_what_remains(text) || text.has(lexicon.before) ||
      (text.has(lexicon.savings) && text.has(lexicon.discounts)) ||
      (text.has(lexicon.net) && (!text.has(lexicon.gone) || text.has({"brutto"}) || text.has(lexicon.vat))) ||
      // "wie viel steuer ist in 535 euro drin": the VAT contained, not what remains.
      (text.has(lexicon.vat) && text.has(lexicon.vat_words.asked) && text.has({"drin", "steckt", "enthalt"})))
    return std::nullopt;
  const auto rates = text.of(Role::Rate), shares = text.of(Role::Share);
  std::vector<const Item*> money = text.of(Role::Money);
  for (const Item* count : text.of(Role::Count)) money.push_back(count);
  std::ranges::sort(money, {}, &Item::word);
  if (money.size() == 1 && rates.size() + shares.size() == 1) {
    const Item* part = rates.empty() ? shares[0] : rates[0];
    const std::string share = rates.empty() ? "(" + part->value + ")" : part->value + " %";
    // "25 % sind noch drin", "ein Drittel ist übrig": the share is what remains, not what went.
    // "ich zahle nur noch 60 % von 45 euro": named right before the share as well.
    const std::size_t behind = part->word + (rates.empty() ? 1 : 2);
    const bool share_remains = (text.near_word(behind, behind + 3, lexicon.still_there) ||
                                (part->word > 0 && text.near_word(part->word >= 2 ? part->word - 2 : 0, part->word - 1,
                                                                  lexicon.still_there))) &&
                               !text.near(behind, behind + 3, lexicon.gone);
    if (share_remains) return question(fmt::format("{} * {}", money[0]->value, share), {money[0], part});
    // "letztes jahr 2.340 € in der kasse, dieses jahr 15 % mehr, wie viel ist drin": a share named as a rise comes on
    // top of the amount; "mehrwertsteuer" is no rise of what remains.
    const bool rises = text.near(behind, behind + 1, lexicon.increases) && !text.near(behind, behind + 1, lexicon.vat);
    if (rises) return question(fmt::format("{} * (1 + {})", money[0]->value, share), {money[0], part});
    return question(fmt::format("{} * (1 - {})", money[0]->value, share), {money[0], part});
  }
  // "gehalt 3.250 euro, miete 1.180, was bleibt": what the amounts after the first take from it.
  // "wir bleiben 4 nächte" tells how long one stays, not what is left.
  const auto tells_a_stay = [&](std::size_t at) {
    return at + 2 < text.words.size() && text.words[at + 1].number &&
           begins_any(text.words[at + 2].folded, lexicon.time_nouns);
  };
  bool names_rest = false;
  for (std::size_t at = 0; at < text.words.size(); ++at)
    if (const PriceWord& word = text.words[at];
        !word.number && (word.folded == "rest" || (begins_any(word.folded, {"bleib", "uebrig"}) && !tells_a_stay(at))))
      names_rest = true;
  // "3 äpfel und 2 birnen" are two parts of one whole, not a whole and what it lost.
  const bool siblings = money.size() >= 2 && text.near(money[0]->word + 1, money[1]->word - 1, {"und"}) &&
                        !text.has(lexicon.gone) && !text.has({"zahl", "kost", "ausgab"});
  // "120 bonbons für 9 kinder, gleich viele, wie viele bleiben übrig", "100 durch 7 mit rest": what is left when
  // a whole is shared out evenly, in whole pieces.
  const bool shared_out = text.has({"gleich", "verteil", "aufteil", "aufgeteil", "geteil", "durch", "jede", "fair"});
  if (money.size() == 2 && rates.empty() && shares.empty() && names_rest && shared_out && !text.has_difference) {
    const auto whole = parse_real(money[0]->value), among = parse_real(money[1]->value);
    if (whole && among && *among >= 1 && *whole >= *among && *whole == std::floor(*whole) &&
        *among == std::floor(*among) && *whole < 1e12) {
      const auto each = static_cast<long long>(*whole / *among);
      PriceQuestion found =
          question(fmt::format("{} - {} * {}", money[0]->value, money[1]->value, each), {money[0], money[1]});
      found.is_money = false;
      return found;
    }
  }
  // "der rest teilt gleich": what is left is shared out among people, which no difference answers.
  if (money.size() >= 2 && rates.empty() && shares.empty() && !text.has(lexicon.percent_signs) && names_rest &&
      !text.has_difference && !siblings && !text.has({"teilt", "teilen", "verteil", "aufteil"})) {
    // "den rest in 10 raten": what is left is shared out in instalments, which no difference answers.
    for (const Item* item : money)
      if (item->word + 1 < text.words.size() && begins_any(text.words[item->word + 1].folded, {"rate"}))
        return std::nullopt;
    // "50 euro dabei, 3 kg äpfel zu 2,40 das kilo": an amount at its price per unit takes that much.
    std::string rest(text.message);
    rest.replace(money[0]->span.begin, money[0]->span.end - money[0]->span.begin,
                 money[0]->span.end - money[0]->span.begin, ' ');
    if (auto priced = priced_amount_in(rest)) {
      PriceQuestion found{.sum = fmt::format("{} - ({})", money[0]->value, priced->sum)};
      found.reading = std::move(priced->reading);
      found.reading.use(money[0]->span);
      return found;
    }
    // "3 hefte a 1,20": a count at a price each takes that much.
    std::vector<std::string> values;
    for (std::size_t index = 0; index < money.size(); ++index) {
      const Item* item = money[index];
      if (item->role == Role::Count && index + 1 < money.size() && money[index + 1]->role == Role::Money && index > 0) {
        values.push_back(item->value + " * " + money[index + 1]->value);
        ++index;
      } else {
        values.push_back(item->value);
      }
    }
    PriceQuestion found{.sum = join(values, " - ")};
    for (const Item* item : money) found.reading.use(item->span);
    return found;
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
  const bool names_change = text.has(price_words().discounts) || text.has(price_words().increases) ||
                            text.has(price_words().change_verbs) || text.has({"jetzt", "auf", "nun"});
  if (money.size() != 2 || !text.of(Role::Rate).empty() || !text.has(price_words().percent_signs) || !names_change)
    return std::nullopt;
  // "50 € Rabatt auf 699": the discount is the first amount, a share of the second.
  const std::size_t behind = money[0]->word + 1;
  // "wieviel Prozent Rabatt sind 15 Euro bei 60 Euro": the discount named before its amount, the price after "bei".
  const bool whole_behind =
      money[1]->word > 0 && is_one_of(text.words[money[1]->word - 1].folded, {"bei", "von", "auf", "vom"});
  const bool named_before =
      whole_behind && text.near(money[0]->word >= 3 ? money[0]->word - 3 : 0, money[0]->word, price_words().discounts);
  // "6 kilo abgenommen, vorher 80": the first amount is the change itself, the second what it changed.
  const bool change_first =
      text.near(behind, money[1]->word - 1, price_words().change_verbs) &&
      !text.near(behind, money[1]->word - 1, {"jetzt", "nun", "auf"}) &&
      !text.near_word(behind, money[1]->word - 1, {"zu", "an"}) &&
      (money[0]->word == 0 || !is_one_of(text.words[money[0]->word - 1].folded, {"von", "vom", "war", "vorher"}));
  const bool names_discount = named_before || change_first || text.near(behind, behind + 1, price_words().discounts) ||
                              text.near(behind, behind + 1, price_words().increases);
  PriceQuestion found =
      names_discount
          ? question(fmt::format("{} / {} * 100", money[0]->value, money[1]->value), {money[0], money[1]})
          : question(parse_real(money[1]->value).value_or(0) >= parse_real(money[0]->value).value_or(0)
                         ? fmt::format("({} - {}) / {} * 100", money[1]->value, money[0]->value, money[0]->value)
                         : fmt::format("({} - {}) / {} * 100", money[0]->value, money[1]->value, money[0]->value),
                     {money[0], money[1]});
  if (names_discount) found.shown = fmt::format("{} von {}", money[0]->value, money[1]->value);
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
  // "28 kinder, 7 davon": the part named behind the whole refers back to it.
  const auto refers_back = [&](const Item* item) {
    return text.near_word(item->word > 0 ? item->word - 1 : 0, item->word + 1, {"davon", "hiervon", "darunter"});
  };
  const bool whole_first = (part->word > 0 && is_one_of(text.words[part->word - 1].folded, {"von", "aus"})) ||
                           (refers_back(whole) && !refers_back(part));
  if (whole_first) std::swap(part, whole);
  // "12 Jungs und 18 Mädchen, wie viel Prozent sind Mädchen": two parts, and the whole is both together.
  const bool names_whole = std::ranges::any_of(text.words, [](const PriceWord& word) {
    return is_one_of(word.folded, {"von", "vom", "aus", "gesamt", "insgesamt"});
  });
  if (!names_whole && text.near(numbers[0]->word + 1, numbers[1]->word - 1, {"und"})) {
    const auto noun_of = [&](const Item* item) {
      const std::size_t behind = item->word + 1;
      return behind < text.words.size() && !text.words[behind].number && text.words[behind].folded.size() > 2
                 ? text.words[behind].folded.substr(0, 4)
                 : std::string();
    };
    const Item* asked = nullptr;
    for (std::size_t index = numbers[1]->word + 2; index < text.words.size(); ++index)
      for (const Item* item : numbers)
        if (!noun_of(item).empty() && text.words[index].folded.starts_with(noun_of(item))) asked = item;
    if (!asked) return std::nullopt;
    PriceQuestion found = question(
        fmt::format("{} / ({} + {}) * 100", asked->value, numbers[0]->value, numbers[1]->value), {part, whole});
    found.shown = fmt::format("{} von ({} + {})", asked->value, numbers[0]->value, numbers[1]->value);
    found.is_money = false;
    found.is_percent = true;
    return found;
  }
  PriceQuestion found = question(fmt::format("{} / {} * 100", part->value, whole->value), {part, whole});
  found.shown = fmt::format("{} von {}", part->value, whole->value);
  found.is_money = false;
  found.is_percent = true;
  return found;
}

/// "1/4 in Prozent", "0,35 als Prozent", "wie viel Prozent sind drei Viertel": one share written as a rate.
std::optional<PriceQuestion> share_as_percent(const PriceText& text) {
  if (text.items.size() != 1 || !text.has(price_words().percent_signs)) return std::nullopt;
  const Item& share = text.items.front();
  if (share.role == Role::Rate || share.role == Role::Years) return std::nullopt;
  const auto value = exact_value_of(share.value);
  // A whole number is no share of anything: "5 prozent akku".
  if (!value || value->is_whole()) return std::nullopt;
  PriceQuestion found = question(fmt::format("({}) * 100", share.value), {&share});
  found.shown = share.value;
  found.is_money = false;
  found.is_percent = true;
  return found;
}

/// The unit that the measure of a rule of three is counted in, as its result shows it: "g" of "750 g Mehl", "min" of
/// "2 Minuten", "Tage" of "12 Tage", "Teile" of "150 Teile". Empty for money and for a number without a word behind.
std::string unit_of_measure(const PriceText& text, const Item& measure) {
  const std::size_t behind = measure.word + 1;
  if (behind >= text.words.size() || text.words[behind].number) return "";
  const PriceWord& word = text.words[behind];
  if (begins_any(word.folded, price_words().money_signs)) return "";
  const std::string_view typed = text.message.substr(word.span.begin, word.span.end - word.span.begin);
  const ChatUnit* unit = unit_spelled(folded_for_units(typed));
  if (unit && unit->quantity == "Geldbetrag") return "";
  // Days and weeks are counted as the word: "8 Tage", not "8 d".
  const bool is_count_of_days = unit && unit->quantity == "Zeit" && unit_scale(*unit).to_double() >= 86400;
  if (unit && !is_count_of_days) return unit->symbol;
  // "Teile", "Seiten": things made or done are counted; "4,50 kosten" names no unit at all.
  if (!unit && !begins_any(word.folded, price_words().outputs)) return "";
  if (char_count(typed) < 3 || !std::ranges::all_of(to_chars(typed), is_alphabetic)) return "";
  return to_upper(first_chars(typed, 1)) + std::string(typed.substr(first_chars(typed, 1).size()));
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
  // "3 hosen und 2 hemden für 25", "1.250 für die miete, 80 für strom und 45 fürs internet": things listed one beside
  // the other, which no rule of three sets in proportion.
  if (text.near_word(numbers[0]->word + 1, numbers[1]->word - 1, {"und", "plus", "sowie"}) ||
      std::ranges::count_if(numbers, [&](const Item* item) {
        return item->word + 1 < text.words.size() && begins_any(text.words[item->word + 1].folded, {"fuer", "für"});
      }) >= 2)
    return std::nullopt;
  // "wir haben 90 qm von 600 qm": a part of a whole, which no rule of three scales.
  for (std::size_t at = 0; at + 1 < numbers.size(); ++at)
    if (numbers[at + 1]->word > numbers[at]->word + 1 && numbers[at + 1]->word <= numbers[at]->word + 3 &&
        text.words[numbers[at + 1]->word - 1].folded == "von")
      return std::nullopt;
  // "die parallelen Seiten sind 5 m und 3 m, Höhe 2 m, wie groß ist es": three lengths are the sizes of a shape, which
  // no rule of three scales.
  if (std::ranges::all_of(numbers, [&](const Item* item) {
        if (item->word + 1 >= text.words.size()) return false;
        const ChatUnit* unit = chat_unit_for_symbol(text.words[item->word + 1].folded);
        return unit && unit->quantity == "Länge";
      }))
    return std::nullopt;
  // "5 hefte à 1,20", "4 getränke je 3,50": a price of each piece, which no count scales; a bill of such items is
  // added, and a count asked of them costs that many pieces.
  // "6 eier zu je 30 ct": the count a few words before.
  const auto is_each_price = [&](const Item* item) {
    if (item->word < 2 || !is_one_of(text.words[item->word - 1].folded, {"a", "à", "je"})) return false;
    for (std::size_t back = 2; back <= 4 && back <= item->word; ++back)
      if (text.words[item->word - back].number) return true;
    return false;
  };
  // "14 reihen à 22 sitze, 250 karten verkauft": a count of other things is not priced by the price of each.
  const auto counted_behind = [&](const Item* item) -> std::string {
    const std::size_t behind = item->word + 1;
    if (behind >= text.words.size() || text.words[behind].number) return "";
    const std::string& word = text.words[behind].folded;
    return std::ranges::all_of(word, is_ascii_lower) && word.size() > 1 ? word.substr(0, 4) : "";
  };
  if (std::ranges::any_of(numbers, is_each_price)) {
    if (!is_each_price(numbers[1]) || is_each_price(numbers[2]) || !text.has(lexicon.questions)) return std::nullopt;
    if (!counted_behind(numbers[2]).empty() && counted_behind(numbers[2]) != counted_behind(numbers[0]))
      return std::nullopt;
    PriceQuestion found =
        question(fmt::format("{} * {}", numbers[2]->value, numbers[1]->value), {numbers[0], numbers[1], numbers[2]});
    found.is_money = true;
    return found;
  }
  // "eintritt pro kind 8 euro": a price for each one named before it, which no rule of three scales.
  if (std::ranges::any_of(numbers, [&](const Item* item) {
        return item->word >= 2 && is_one_of(text.words[item->word - 2].folded, {"pro", "je", "per"}) &&
               !text.words[item->word - 1].number;
      }))
    return std::nullopt;
  // "0,32 euro pro kwh" is a price per unit, which the count of things does not scale.
  // "18,99 € für 20 Flaschen" is the price of a count, which does.
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index)
    if (begins_any(text.words[index].folded, lexicon.money_signs) &&
        is_one_of(text.words[index + 1].folded, lexicon.per) &&
        !(index + 2 < text.words.size() && text.words[index + 2].number))
      return std::nullopt;
  const auto word_behind = [&](const Item* item) -> std::string {
    const std::size_t behind = item->word + 1;
    if (behind >= text.words.size() || text.words[behind].number) return "";
    const std::string& word = text.words[behind].folded;
    return std::ranges::all_of(word, is_ascii_lower) && word.size() > 1 ? word : "";
  };
  const auto noun_behind = [&](const Item* item) { return word_behind(item).substr(0, 4); };
  // "wie lange brauchen 8 Bagger, wenn 2 Bagger 12 Tage brauchen": the count asked about may come first.
  const bool asked_first = !noun_behind(numbers[0]).empty() && noun_behind(numbers[0]) == noun_behind(numbers[1]) &&
                           noun_behind(numbers[2]) != noun_behind(numbers[0]) &&
                           text.near(0, numbers[0]->word, lexicon.questions);
  if (asked_first) std::rotate(numbers.begin(), numbers.begin() + 1, numbers.end());
  const Item* asked = numbers[2];
  // "3 kg äpfel, 2 kg birnen, das kilo 2,50": a price with its cents stands last, and nothing is asked of it.
  const auto has_cents = [&](const Item* item) {
    const std::string_view typed = item->span.in(text.message);
    return typed.size() > 3 && (typed[typed.size() - 3] == ',' || typed[typed.size() - 3] == '.');
  };
  if (has_cents(asked) && !has_cents(numbers[0]) && !has_cents(numbers[1])) return std::nullopt;
  // "jetzt kommen 3 dazu", "2 fallen weg", "2 werden verkauft": the count asked about is the old one changed by the
  // last number, with the word of the change right behind it.
  // "2 pferde werden verkauft": the thing counted may stand between.
  const char* change = [&]() -> const char* {
    std::size_t at = asked->word + 1;
    const std::string counted = noun_behind(asked);
    if (!counted.empty() && (noun_behind(numbers[0]) == counted || noun_behind(numbers[1]) == counted)) ++at;
    if (at + 1 < text.words.size() && is_one_of(text.words[at].folded, lexicon.auxiliaries)) ++at;
    if (text.near(at, at, lexicon.joining)) return "+";
    if (text.near(at, at, lexicon.leaving) || text.near(at, at, lexicon.gone)) return "-";
    return nullptr;
  }();
  // "miete 1.250, strom 80, internet 45, was ist das im monat": the count asked stands behind the question, unless it
  // changes one told.
  if (!change && !asked_first && text.has(lexicon.questions) && !text.near(0, asked->word, lexicon.questions))
    return std::nullopt;
  const bool ends_with_count = asked->word + 1 == text.words.size() ||
                               (asked->word + 2 == text.words.size() && text.words.back().folded.size() == 1);
  if (!text.has(lexicon.questions) && !ends_with_count && !change) return std::nullopt;
  // "was würden 6 kosten": a verb of the price behind the count asked names no thing counted.
  const std::string asked_noun =
      change || begins_any(word_behind(asked), {"kost", "zahl", "bezahl"}) ? "" : noun_behind(asked);
  const auto is_agent = [&](const Item* item) { return begins_any(word_behind(item), lexicon.agents); };
  const auto is_time = [&](const Item* item) { return begins_any(word_behind(item), lexicon.time_nouns); };
  const auto is_output = [&](const Item* item) {
    return begins_any(word_behind(item), lexicon.outputs) && !is_agent(item);
  };
  // "1 std 50 min und 25 min werbung": spans of time alone are added, not set in proportion.
  if (std::ranges::all_of(numbers, [&](const Item* item) {
        return is_time(item) || is_one_of(word_behind(item), {"min", "h", "s", "sek"});
      }))
    return std::nullopt;
  // "20 minuten ... in 2 stunden": the count asked about may be given in another unit of the same kind.
  const auto unit_behind = [&](const Item* item) -> const ChatUnit* {
    const std::size_t behind = item->word + 1;
    if (behind >= text.words.size() || text.words[behind].number) return nullptr;
    const TextSpan span = text.words[behind].span;
    return unit_spelled(folded_for_units(text.message.substr(span.begin, span.end - span.begin)));
  };
  // "5 stunden pro tag, 7 tage" is a time for each day, no count of hours to scale.
  const auto is_rate = [&](const Item* item) {
    const std::size_t per = item->word + 2;
    return per < text.words.size() &&
           (is_one_of(text.words[per].folded, lexicon.per) || text.words[per].folded == "am");
  };
  const auto alike = [&](const Item* item) {
    if (noun_behind(item) == asked_noun) return true;
    const ChatUnit *unit = unit_behind(item), *asked_unit = unit_behind(asked);
    return unit && asked_unit && unit->quantity == asked_unit->quantity && unit->offset == "0" &&
           asked_unit->offset == "0" && !is_rate(item) && !is_rate(asked);
  };
  const Item* partner = !asked_noun.empty() && alike(numbers[1]) ? numbers[1] : numbers[0];
  // "12.50 bezahlt für 5 stück, was kostet eins": the count asked about goes with the other count, not the price.
  const auto is_price = [&](const Item* item) {
    return text.near(item->word + 1, item->word + 2, lexicon.money_signs) ||
           text.near(item->word + 1, item->word + 1, {"bezahl", "gezahl", "kost"});
  };
  if (asked_noun.empty() && !change && is_price(numbers[0]) != is_price(numbers[1]))
    partner = is_price(numbers[0]) ? numbers[1] : numbers[0];
  // "4 pizzen kosten 31,60": the count goes with the count asked about, and the money scales.
  if (asked_noun.empty() && !change && (numbers[0]->role == Role::Money) != (numbers[1]->role == Role::Money))
    partner = numbers[0]->role == Role::Money ? numbers[1] : numbers[0];
  // "reicht 4 wochen bei 6 personen, jetzt sind wir 8": the count asked about stands for those who work or eat.
  if (asked_noun.empty() && is_time(numbers[0]) && !is_time(numbers[1]) && !is_agent(numbers[0]) &&
      (is_agent(numbers[1]) || text.has(lexicon.lasts)))
    partner = numbers[1];
  if (!asked_noun.empty() && !alike(partner)) return std::nullopt;
  // "85 € im monat, 12 monate, 120 € im jahr": the count asked about is of the kind of its partner, money beside money.
  const auto signed_money = [&](const Item* item) {
    return text.near(item->word + 1, item->word + 2, lexicon.money_signs);
  };
  if (signed_money(asked) != signed_money(partner)) return std::nullopt;
  // In the unit of its partner: 2 h are 120 min beside 20 min.
  std::string asked_value = asked->value;
  if (const ChatUnit* unit = unit_behind(asked), *partner_unit = unit_behind(partner);
      !asked_noun.empty() && unit && partner_unit && unit != partner_unit)
    if (const auto ratio = unit_scale(*unit) / unit_scale(*partner_unit)) {
      const auto digits = ratio->decimal_text();
      asked_value = fmt::format("({} * {})", asked->value, digits ? *digits : ratio->fraction_text());
    }
  const Item* measure = partner == numbers[0] ? numbers[1] : numbers[0];
  // The time that workers, machines or eaters take or a supply lasts shrinks as they grow: "mit 3 pumpen 8 stunden,
  // wie lang mit 4", "das futter reicht 30 tage für 12 hühner".
  // A way or a work done takes the longer the more of it there is: "3 stunden für 240 km, wie lange für 400 km".
  // So it is the other way round where those who work are asked for a time: "4 pumpen 6 stunden, wie viele für 3".
  const bool shrinks = (is_time(measure) && !is_time(partner) && !is_output(partner) &&
                        (text.has(lexicon.duration_questions) || text.has(lexicon.lasts) || is_agent(partner))) ||
                       (is_time(partner) && is_agent(measure));
  const std::string now = change ? fmt::format("({} {} {})", partner->value, change, asked->value) : asked_value;
  const std::string sum = shrinks ? fmt::format("{} * {} / {}", measure->value, partner->value, now)
                                  : fmt::format("{} * {} / {}", measure->value, now, partner->value);
  PriceQuestion found = question(sum, {partner, measure, asked});
  found.unit = unit_of_measure(text, *measure);
  if (!found.unit.empty()) found.is_money = false;
  return found;
}

/// "zwei Drittel von 4,5 Liter", "drei viertel der 28 kinder": a share of one amount; and a share of a share, "die
/// Hälfte von einem Drittel von 90", "ein Viertel der Hälfte von 200", "60 euro, ein drittel davon die hälfte".
std::optional<PriceQuestion> share_of(const PriceText& text) {
  const auto shares = text.of(Role::Share);
  std::vector<const Item*> wholes = text.of(Role::Money);
  for (const Item* count : text.of(Role::Count)) wholes.push_back(count);
  if (shares.empty() || wholes.size() != 1 || text.items.size() != shares.size() + 1 || asks_what_remains(text))
    return std::nullopt;
  const Item& whole = *wholes[0];
  const auto word_behind = [&](const Item& share) -> std::string {
    std::size_t behind = share.word + 1;
    while (behind < text.words.size() && text.words[behind].span.begin < share.span.end) ++behind;
    return behind < text.words.size() ? text.words[behind].folded : "";
  };
  const Texts of_words = {"von", "vom", "der", "des", "aus"};
  // Named before the whole, each share is "of" what follows it; named after it, the shares take "davon" in turn.
  const bool whole_last = std::ranges::all_of(
      shares, [&](const Item* share) { return share->word < whole.word && is_one_of(word_behind(*share), of_words); });
  const bool whole_first =
      shares.size() > 1 && whole.word < shares.front()->word &&
      text.near_word(whole.word + 1, shares.back()->word, {"davon", "hiervon", "dann", "wiederum"});
  if (!whole_last && !whole_first) return std::nullopt;
  // "ein drittel der 24 kinder sind jungs, wie viele mädchen": the others of the share are asked.
  const TextSpan asking = asking_clause(text.message);
  const std::optional<bool> others =
      asking.begin == asking.end ? std::optional(false) : asks_the_others(text.message, asking.begin);
  if (!others || (*others && shares.size() > 1)) return std::nullopt;
  std::string sum;
  for (const Item* share : shares) sum += fmt::format("({}) * ", share->value);
  PriceQuestion found = question(
      *others ? fmt::format("{} * (1 - ({}))", whole.value, shares.front()->value) : sum + whole.value, {&whole});
  if (*others) use_role_words(found.reading, text.message, {"rest"});
  for (const Item* share : shares) found.reading.use(share->span);
  return found;
}

/// "7,5 % provision auf 1.280 €", "wie viel trinkgeld sind 10 % von 64 €": a share paid out as income is the share
/// itself, not a price it comes off.
std::optional<PriceQuestion> earned_share(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  const auto money = text.of(Role::Money), rates = text.of(Role::Rate);
  if (text.items.size() != 2 || money.size() != 1 || rates.size() != 1 || !text.has(lexicon.earnings) ||
      text.has(lexicon.vat) || text.has(lexicon.discounts) || text.has(lexicon.net) || text.has(lexicon.before) ||
      rates[0]->is_negative)
    return std::nullopt;
  // "87,60 plus 10 % trinkgeld", "10 % trinkgeld, was zahl ich insgesamt": a tip is paid on top of the bill, unless
  // the tip itself is asked ("wie viel trinkgeld").
  bool tip_asked = false, tip_on_top = false;
  for (std::size_t index = 0; index < text.words.size(); ++index) {
    if (!begins_any(text.words[index].folded, lexicon.tips)) continue;
    tip_on_top = true;
    tip_asked |= text.near(index >= 2 ? index - 2 : 0, index, {"viel", "wieviel", "welch", "hoch"});
  }
  if (tip_on_top && !tip_asked && text.has(lexicon.tip_totals))
    return question(fmt::format("{} * (1 + {} %)", money[0]->value, rates[0]->value), {money[0], rates[0]});
  return question(fmt::format("{} * {} %", money[0]->value, rates[0]->value), {money[0], rates[0]});
}

/// "von 50 auf 53, wie viel prozent", "um wie viel prozent ist die miete gestiegen, 820 jetzt 870": a change between
/// two amounts, money or not.
bool names_change_between(const PriceText& text) {
  const auto amounts = text.of(Role::Money);
  if (amounts.size() != 2 || !text.of(Role::Rate).empty()) return false;
  const auto word_before = [&](const Item* item) { return item->word > 0 ? text.words[item->word - 1].folded : ""; };
  const bool from_to = is_one_of(word_before(amounts[0]), {"von", "vom"}) && word_before(amounts[1]) == "auf";
  // "wie viel prozent mehr", "prozent weniger": the rate asked is that of a change.
  bool rate_of_change = false;
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index)
    rate_of_change |= begins_any(text.words[index].folded, price_words().percent_signs) &&
                      is_one_of(text.words[index + 1].folded, {"mehr", "weniger"});
  return from_to || rate_of_change || text.has(price_words().change_verbs);
}

/// The VAT rate of the country the message names, reduced where it says so ("ermäßigt"), else the German one.
std::string vat_rate_named(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  const bool reduced = text.has(lexicon.vat_words.reduced);
  for (const Texts& country : lexicon.vat_words.countries) {
    const auto names = country | std::views::take(country.size() - 2);
    if (std::ranges::any_of(text.words, [&](const PriceWord& word) {
          return !word.number && std::ranges::any_of(names, [&](const std::string& name) {
            // "österreichische", "schweizer"; but a town is its whole name: "bern" is not "bernd".
            return name.size() < 6 ? word.folded == name : word.folded.starts_with(name);
          });
        }))
      return reduced ? country.back() : country[country.size() - 2];
  }
  return reduced ? lexicon.vat_words.reduced_rate : lexicon.standard_vat;
}

/// "auf 80 % gesunken", "auf 120 % gestiegen": a rate behind "auf" is the new level of the price, not its change.
bool is_level(const PriceText& text, const Item& rate) {
  return rate.role == Role::Rate && rate.word > 0 && text.words[rate.word - 1].folded == "auf";
}

/// "der preis ist auf 80 % gesunken, vorher 50 euro, was jetzt", "auf 80 % reduziert, jetzt 40 €, was vorher": the
/// price at its new level, or the old one from the new. Nothing where no word beside the price says which it is.
std::optional<PriceQuestion> price_at_level(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  const auto money = text.of(Role::Money), rates = text.of(Role::Rate);
  if (text.items.size() != 2 || money.size() != 1 || rates.size() != 1 || !is_level(text, *rates[0]))
    return std::nullopt;
  const std::size_t at = money[0]->word;
  const auto beside = [&](const Texts& words) { return text.near_word(at >= 2 ? at - 2 : 0, at + 2, words); };
  const bool old_given = beside(lexicon.before), new_given = beside(lexicon.asked.now);
  if (old_given == new_given) return std::nullopt;
  return question(old_given ? fmt::format("{} * {} %", money[0]->value, rates[0]->value)
                            : fmt::format("{} / {} %", money[0]->value, rates[0]->value),
                  {money[0], rates[0]});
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
    if (is_level(text, *rate)) return std::nullopt;
    const char* sign = sign_of(text, *rate);
    if (!sign) sign = rates.size() == 1 && (text.has(lexicon.discounts) || text.has(lexicon.savings)) ? "-" : nullptr;
    // "erst 10 % dann nochmal 10 % auf 200 euro", "20 % auf alles": in a shop a rate on a price comes off it.
    if (!sign && !text.has(lexicon.increases) && !text.has(lexicon.vat) && !text.has(lexicon.interest) &&
        text.near(rates.back()->word + 1, rates.back()->word + 4, {"auf"}))
      sign = "-";
    // "25 % rabatt und dann noch 10 %": a further rate goes the same way as the one before.
    if (!sign && !changes.empty() &&
        text.near(rate->word >= 3 ? rate->word - 3 : 0, rate->word,
                  {"dann", "noch", "nochmal", "weitere", "zusaetzlich"}))
      sign = changes.back().first;
    if (!sign) return std::nullopt;
    changes.emplace_back(sign, rate->value + " %");
    used.push_back(rate);
  }
  // "ich verdiene 3.200 brutto": the gross and net of pay are apart by its deductions, which VAT is not.
  if (text.has(lexicon.shared.pay.salary) && (text.has(lexicon.net) || text.has(lexicon.vat_included)) &&
      !text.has(lexicon.vat))
    return std::nullopt;
  // "plus mehrwertsteuer" without a rate is the standard rate, and so is the step from gross to net; a gross price
  // alone asks for no step ("ist 1.190 brutto viel").
  if (rates.empty() && (text.has(lexicon.vat) || text.has(lexicon.net)))
    changes.emplace_back("+", vat_rate_named(text) + " %");
  if (changes.empty()) return std::nullopt;

  std::string factors;
  for (const auto& [sign, rate] : changes) factors += fmt::format(" * (1 {} {})", sign, rate);
  const std::size_t net_at =
      std::ranges::find_if(text.words, [&](const PriceWord& w) { return begins_any(w.folded, lexicon.net); }) -
      text.words.begin();
  const std::size_t gross_at =
      std::ranges::find_if(text.words, [&](const PriceWord& w) { return begins_any(w.folded, lexicon.vat_included); }) -
      text.words.begin();
  const bool has_vat_only = std::ranges::all_of(changes, [](const auto& change) { return *change.first == '+'; });
  const bool names_net = net_at < text.words.size(), names_gross = gross_at < text.words.size();
  // "brutto 59,50, was ist netto", "119 euro inkl. mwst, netto?": the net price is asked of a gross one.
  // Or the price stands beside "brutto" and "netto" apart: "was kostet es netto, wenn brutto 238 €".
  const std::size_t price_at = used.front()->word;
  const auto beside_price = [&](std::size_t at) {
    return at < text.words.size() && (at > price_at ? at - price_at : price_at - at) <= 2;
  };
  // Both beside it: "netto von 595 euro brutto" names the given one behind the price.
  const bool both_beside =
      beside_price(gross_at) && beside_price(net_at) && (gross_at > price_at) != (net_at > price_at);
  // "netto 23,40 brutto?": the word that the question mark follows is the one asked.
  const auto asked_at = [&](std::size_t at) { return at + 1 < text.words.size() && text.words[at + 1].folded == "?"; };
  const bool gross_given = both_beside && asked_at(gross_at) != asked_at(net_at) ? asked_at(net_at)
                           : both_beside                                         ? gross_at > price_at
                           : beside_price(gross_at) != beside_price(net_at)      ? beside_price(gross_at)
                                                                                 : gross_at < net_at;
  // "brutto 1190, netto?", "was ist der nettobetrag von 238 €", "wie viel brutto": the one asked is not the one given.
  const auto is_asked = [&](std::size_t at) {
    if (at >= text.words.size()) return false;
    if (at + 1 < text.words.size() && text.words[at + 1].folded == "?") return true;
    // "netto von 1785 euro?": the price asked of the one behind.
    if (at + 2 < text.words.size() && is_one_of(text.words[at + 1].folded, {"von", "vom", "aus"}) &&
        text.words[at + 2].number)
      return true;
    for (std::size_t back = 1; back <= 3 && back <= at && !text.words[at - back].number; ++back)
      if (is_word_of(text.words[at - back].folded, lexicon.questions)) return true;
    // "ohne mehrwertsteuer, wie viel sind 238 euro": the question right behind it.
    if (text.words[at].folded != lexicon.net.front() + "ohne") return false;
    std::size_t ahead = at + 1;
    while (ahead < text.words.size() &&
           (begins_any(text.words[ahead].folded, lexicon.vat) || text.words[ahead].folded == ","))
      ++ahead;
    return ahead < text.words.size() && is_word_of(text.words[ahead].folded, lexicon.questions);
  };
  // "wie viel ist 49,90 ohne MwSt": a net price named last in a question is the one asked.
  const bool net_last = names_net && !names_gross && text.has(lexicon.questions) &&
                        text.words[net_at].folded == lexicon.net.front() + "ohne" &&
                        std::ranges::all_of(text.words.begin() + static_cast<std::ptrdiff_t>(net_at) + 1,
                                            text.words.end(), [&](const PriceWord& word) {
                                              return begins_any(word.folded, lexicon.vat) || word.folded == "?";
                                            });
  const bool net_asked = is_asked(net_at) || net_last, gross_asked = is_asked(gross_at);
  // "833 euro brutto", "brutto 1190": the word right beside a price names the price given.
  const auto beside_a_price = [&](std::size_t at) {
    if (at >= text.words.size()) return false;
    const auto is_price = [&](std::size_t index) {
      return index < text.words.size() && text.words[index].number &&
             !(index + 1 < text.words.size() && begins_any(text.words[index + 1].folded, lexicon.percent_signs));
    };
    return (at > 0 && is_price(at - 1)) ||
           (at > 1 && is_price(at - 2) && begins_any(text.words[at - 1].folded, lexicon.money_signs)) ||
           is_price(at + 1);
  };
  const bool gross_given_by_question = !names_gross                                         ? gross_given
                                       : beside_a_price(gross_at) != beside_a_price(net_at) ? beside_a_price(gross_at)
                                       : net_asked != gross_asked                           ? net_asked
                                                                                            : gross_given;
  const bool asks_net =
      has_vat_only && names_net && (names_gross ? gross_given_by_question : net_asked && !text.has(lexicon.on_top));
  // "wie viel MwSt", "wie viel Steuer", "der MwSt-Betrag": the tax itself.
  const bool asks_for_vat = [&] {
    for (std::size_t index = 0; index + 1 < text.words.size(); ++index) {
      const bool is_vat = begins_any(text.words[index + 1].folded, lexicon.vat);
      // "wie viel MwSt", "davon Steuer?".
      if (is_vat && begins_any(text.words[index].folded, lexicon.vat_words.asked)) return true;
      // "mwst in 71,40 euro?": the tax in a price.
      if (begins_any(text.words[index].folded, lexicon.vat) && is_one_of(text.words[index + 1].folded, {"in", "im"}) &&
          index + 2 < text.words.size() && text.words[index + 2].number)
        return true;
      // "was sind 7 % MwSt auf 18,60", "was macht die Steuer aus".
      const auto asks_what = [&](std::size_t at) {
        return text.words[at].folded == "was" && at + 1 < text.words.size() &&
               begins_any(text.words[at + 1].folded, {"sind", "ist", "mach", "betraeg"});
      };
      // "wie viel ist die MwSt", "wieviel sind 19 % MwSt": the question a few words before the tax, numbers between.
      if (is_vat && index > 0) {
        std::size_t first = index >= 4 ? index - 4 : 0;
        for (std::size_t at = first; at <= index; ++at)
          if ((begins_any(text.words[at].folded, {"viel", "wieviel", "welch", "hoch"}) || asks_what(at)) &&
              !text.near(at + 1, index, lexicon.discounts) && !text.near(at + 1, index, lexicon.net) &&
              !text.near(at + 1, index, lexicon.gross) && !text.near_word(at + 1, index, lexicon.vat_words.added))
            return true;
      }
      if (begins_any(text.words[index].folded, lexicon.vat) && (text.near(index + 1, index + 2, lexicon.vat_amount)))
        return true;
    }
    // "sind 19 % mwst enthalten, wie viel ist das", "die vorsteuer aus 1190 euro rausrechnen": the tax contained in
    // the price, asked after it or taken out of it.
    for (std::size_t index = 0; index < text.words.size(); ++index)
      if (begins_any(text.words[index].folded, lexicon.vat) &&
          std::ranges::any_of(
              text.words,
              [&](const PriceWord& word) { return begins_any(word.folded, lexicon.vat_words.contained); }) &&
          (text.has(lexicon.questions) || text.has({"rausrechn", "herausrechn", "rauszurechn", "herauszurechn"})))
        return true;
    // "der MwSt-Betrag", "Steueranteil": the tax named in one word with its amount.
    for (const PriceWord& word : text.words) {
      std::string folded = word.folded;
      std::erase(folded, '-');
      for (const std::string& stem : lexicon.vat)
        if (folded.starts_with(stem) && begins_any(folded.substr(stem.size()), lexicon.vat_amount)) return true;
    }
    return false;
  }();
  const bool asks_vat = has_vat_only && asks_for_vat && !asks_net;
  // The tax on a net price ("auf 500 € netto", "kommt drauf") is the rate of it; the tax in a gross one is the
  // difference to its net price.
  // "19 % MwSt von 49,99 €" is that share of the price.
  const bool share_named = std::ranges::any_of(rates, [&](const Item* rate) {
    return text.near(rate->word + 1, rate->word + 3, {"von", "vom"}) && !names_gross;
  });
  // "84 € netto, Kunde zahlt brutto": the price beside "netto" is the net one, whatever else is named.
  const bool vat_on_net = (names_net && (!names_gross || !gross_given_by_question) && !asks_net) ||
                          (!names_gross && text.has(lexicon.on_top)) || share_named;
  // "vorher 2.800 €, wieviel jetzt": a price beside "vorher" is the old one, given; the new one is asked.
  const bool old_price_given = std::ranges::any_of(text.words, [&](const PriceWord& word) {
    const std::size_t at = static_cast<std::size_t>(&word - text.words.data());
    // "63,75, normalpreis?" asks it: a comma between the price and the word behind it parts them.
    const bool parted = at > price_at && std::any_of(text.words.begin() + static_cast<std::ptrdiff_t>(price_at),
                                                     text.words.begin() + static_cast<std::ptrdiff_t>(at),
                                                     [](const PriceWord& between) { return between.folded == ","; });
    return !word.number && begins_any(word.folded, lexicon.before) && beside_price(at) && !parted;
  });
  // "mit 15 % rabatt 170 €, was hätte es ohne gekostet", "was kostet sie ohne die 20 % rabatt, sie kostet 64 €":
  // the price without the one change, asked after the price or in the clause that asks, is the one before it. "ohne
  // rabatt 200 €" names that price.
  const TextSpan asking = asking_clause(text.message);
  const bool asks_without_change =
      changes.size() == 1 && !text.has(lexicon.vat) && std::ranges::any_of(text.words, [&](const PriceWord& word) {
        const std::size_t at = static_cast<std::size_t>(&word - text.words.data());
        // Before the price, the price stands in a clause of its own: "ohne kostet es 64 €" names it.
        const bool in_asking = asking.begin <= word.span.begin && word.span.end <= asking.end &&
                               std::any_of(text.words.begin() + static_cast<std::ptrdiff_t>(std::min(at, price_at)),
                                           text.words.begin() + static_cast<std::ptrdiff_t>(std::max(at, price_at)),
                                           [](const PriceWord& between) { return between.folded == ","; });
        return (at > price_at || in_asking) && !beside_price(at) && !word.number &&
               is_one_of(word.folded, lexicon.vat_words.without);
      });
  const bool asks_before = (text.has(lexicon.before) || asks_without_change) && !old_price_given;
  const std::string divisor = changes.size() == 1 ? factors.substr(3) : "(" + factors.substr(3) + ")";
  const auto is_question_word = [&](std::size_t at) {
    return !text.words[at].number && is_word_of(text.words[at].folded, lexicon.asked.questions);
  };
  const auto names_percent = [&](std::size_t first, std::size_t last) {
    for (std::size_t at = first; at <= last && at < text.words.size(); ++at)
      if (begins_any(text.words[at].folded, lexicon.percent_signs)) return true;
    return false;
  };
  // "wie viel euro mehr sind das", "um wieviel steigt sie", "wie viel zahl ich weniger": the change itself is asked,
  // not the price it leads to; "wie viel prozent mehr" asks a rate, which is read elsewhere.
  const std::optional<std::size_t> change_asked_at = [&]() -> std::optional<std::size_t> {
    for (std::size_t at = 0; at < text.words.size(); ++at) {
      if (text.words[at].folded == "um" && at + 1 < text.words.size() &&
          begins_any(text.words[at + 1].folded, {"wie", "wievel"}) && !names_percent(at + 1, at + 3))
        return at;
      // "mehrwertsteuer" begins with "mehr" and names the tax, not a change.
      if (text.words[at].number || !is_word_of(text.words[at].folded, lexicon.asked.change) ||
          begins_any(text.words[at].folded, lexicon.vat))
        continue;
      for (std::size_t back = 1; back <= 5 && back <= at && !text.words[at - back].number; ++back)
        if (is_question_word(at - back) && text.words[at - back].folded != "um" && !names_percent(at - back, at))
          return at;
    }
    return std::nullopt;
  }();
  // "wie viel spare ich und was kostet er dann", "ersparnis und endpreis": what comes off and what is paid.
  const auto savings_at = std::ranges::find_if(
      text.words, [&](const PriceWord& word) { return !word.number && begins_any(word.folded, lexicon.savings); });
  // Asked after the saving ("und was kostet es dann"), or before it with its question ("was kostet die jetzt und
  // wie viel spare ich"); a price word with a number behind names the price given.
  const auto new_price_at =
      savings_at == text.words.end() ? text.words.end() : std::ranges::find_if(text.words, [&](const PriceWord& word) {
        const std::size_t at = static_cast<std::size_t>(&word - text.words.data());
        const std::size_t savings = static_cast<std::size_t>(savings_at - text.words.begin());
        const bool price_follows = (at + 1 < text.words.size() && text.words[at + 1].number) ||
                                   (at + 2 < text.words.size() && text.words[at + 2].number);
        const bool asked_before =
            at < savings && at > 0 && (is_question_word(at - 1) || (at > 1 && is_question_word(at - 2)));
        return !word.number && begins_any(word.folded, lexicon.asked.new_price) && !price_follows &&
               (at > savings || asked_before);
      });
  // "40 euro gespart bei 25 % rabatt", "ich spar 12 euro mit 20 %": the amount is what came off, a share of the old
  // price; the old price and the one paid follow from it.
  const bool saving_given = [&] {
    if (changes.size() != 1 || rates.size() != 1 || *changes.front().first != '-' || used.front()->role != Role::Money)
      return false;
    const std::size_t at = used.front()->word;
    std::size_t behind = at + 1;
    if (behind < text.words.size() && begins_any(text.words[behind].folded, lexicon.money_signs)) ++behind;
    return (behind < text.words.size() && begins_any(text.words[behind].folded, lexicon.savings)) ||
           (at > 0 && begins_any(text.words[at - 1].folded, lexicon.savings));
  }();
  const bool asks_savings_and_price = changes.size() == 1 && *changes.front().first == '-' && !saving_given &&
                                      new_price_at != text.words.end() && !asks_before && !names_net;
  // "wie viel ist netto und wie hoch der steuerbetrag", "brutto und mwst bei 19 %", "die mwst und der nettobetrag":
  // the other price and the tax, each asked, joined by "und".
  struct VatPair {
    std::size_t price_word;
    std::size_t vat_word;
    bool price_first;
  };
  const std::optional<VatPair> vat_pair = [&]() -> std::optional<VatPair> {
    if (!has_vat_only || changes.size() != 1) return std::nullopt;
    const auto skippable = [&](std::size_t at) {
      return is_one_of(text.words[at].folded, {"wie", "hoch", "viel", "wieviel", "was", "davon", "ist", "sind", "der",
                                               "die", "das", "den", "dem"});
    };
    const auto is_price_word = [&](std::size_t at) {
      return !text.words[at].number &&
             (begins_any(text.words[at].folded, lexicon.net) || begins_any(text.words[at].folded, {"brutto"}));
    };
    const auto is_vat_word = [&](std::size_t at) {
      return !text.words[at].number && begins_any(text.words[at].folded, lexicon.vat) && !is_price_word(at);
    };
    for (std::size_t at = 1; at + 1 < text.words.size(); ++at) {
      if (text.words[at].folded != "und") continue;
      std::size_t right = at + 1;
      while (right + 1 < text.words.size() && skippable(right)) ++right;
      const std::size_t left = at - 1;
      if (is_price_word(left) && is_vat_word(right)) return VatPair{left, right, true};
      if (is_vat_word(left) && is_price_word(right)) return VatPair{right, left, false};
    }
    return std::nullopt;
  }();
  if (saving_given) {
    const bool asks_now = text.near_word(used.front()->word + 1, text.words.size(), lexicon.asked.now);
    const std::string before = fmt::format("{} / {}", *base, changes.front().second);
    const std::string now = fmt::format("{0} / {1} - {0}", *base, changes.front().second);
    PriceQuestion found = question(asks_now && !asks_before ? now : before, {});
    if (asks_now == asks_before) {
      found.label = kPriceTexts.text("label_before");
      found.also.push_back({kPriceTexts.text("label_now"), now});
    }
    for (const Item* item : used) found.reading.use(item->span);
    for (const PriceWord& word : text.words)
      if (!word.number && begins_any(word.folded, lexicon.savings)) found.reading.use(word.span);
    return found;
  }
  if (vat_pair) {
    const bool net_asked_of_gross = begins_any(text.words[vat_pair->price_word].folded, lexicon.net);
    const std::string& rate = changes.front().second;
    AskedValue price{kPriceTexts.text(net_asked_of_gross ? "label_net" : "label_gross"),
                     net_asked_of_gross ? fmt::format("{} / {}", *base, divisor) : *base + factors};
    AskedValue tax{kPriceTexts.text("label_vat"), net_asked_of_gross ? fmt::format("{0} - {0} / {1}", *base, divisor)
                                                                     : fmt::format("{} * {}", *base, rate)};
    if (!vat_pair->price_first) std::swap(price, tax);
    PriceQuestion found{.sum = price.sum, .label = price.label, .also = {tax}};
    for (const Item* item : used) found.reading.use(item->span);
    for (std::size_t at = std::min(vat_pair->price_word, vat_pair->vat_word);
         at <= std::max(vat_pair->price_word, vat_pair->vat_word); ++at)
      found.reading.use(text.words[at].span);
    return found;
  }
  if (asks_savings_and_price) {
    PriceQuestion found{.sum = fmt::format("{} * {}", *base, changes.front().second),
                        .label = kPriceTexts.text("label_savings"),
                        .also = {{kPriceTexts.text("label_new_price"), *base + factors}}};
    for (const Item* item : used) found.reading.use(item->span);
    found.reading.use(savings_at->span);
    found.reading.use(new_price_at->span);
    return found;
  }
  // "15 % teurer, das sind 3000 euro", "um 5 % gestiegen, das sind 42 euro mehr": the amount after the rate is the
  // change itself, a share of the old price.
  const bool change_given = [&] {
    if (changes.size() != 1 || rates.size() != 1 || used.front()->role != Role::Money) return false;
    const std::size_t at = used.front()->word;
    return at >= 2 && rates.front()->word < at && text.words[at - 2].folded == "das" &&
           is_one_of(text.words[at - 1].folded, {"sind", "ist", "macht", "waren", "war"});
  }();
  if (change_given) {
    // "was war es vorher", "was verdiene ich jetzt", or both where the question names neither.
    const std::size_t at = used.front()->word;
    const bool asks_now = text.near_word(at + 1, text.words.size(), lexicon.asked.now);
    const std::string before = fmt::format("{} / {}", *base, changes.front().second);
    const std::string now = fmt::format("{0} / {1} {2} {0}", *base, changes.front().second, changes.front().first);
    PriceQuestion found = question(asks_now && !asks_before ? now : before, {});
    if (asks_now == asks_before) {
      found.label = kPriceTexts.text("label_before");
      found.also.push_back({kPriceTexts.text("label_now"), now});
    }
    for (const Item* item : used) found.reading.use(item->span);
    found.reading.use(text.words[at - 2].span);
    for (std::size_t ahead = at + 1; ahead <= at + 2 && ahead < text.words.size(); ++ahead)
      if (is_word_of(text.words[ahead].folded, lexicon.asked.change)) found.reading.use(text.words[ahead].span);
    return found;
  }
  // "zahl ich 30 euro", "hab 30 € bezahlt", "noch 59,40", "kostete der mantel 130": the price told is the one paid
  // after the discount.
  const bool paid_price_given = [&] {
    const std::size_t at = used.front()->word;
    for (std::size_t back = 1; back <= 3 && back <= at && !text.words[at - back].number; ++back)
      if (begins_with_any(text.words[at - back].folded, lexicon.asked.paid_before)) return true;
    std::size_t behind = at + 1;
    if (behind < text.words.size() && begins_any(text.words[behind].folded, lexicon.money_signs)) ++behind;
    return behind < text.words.size() && begins_with_any(text.words[behind].folded, lexicon.asked.paid_behind);
  }();
  // "nach 40 % rabatt noch 59,40, original?", "mit 15 % rabatt 68 euro gezahlt, was hätte es ohne gekostet": a price
  // paid after one discount asks the price before it, or what came off it.
  const bool reduced_price_given = paid_price_given && changes.size() == 1 && rates.size() == 1 &&
                                   *changes.front().first == '-' && used.front()->role == Role::Money && !names_net &&
                                   !names_gross && !text.has(lexicon.vat);
  std::string sum;
  if (asks_vat && vat_on_net)
    sum = fmt::format("{} * {}", *base, changes.size() == 1 ? changes[0].second : "(" + factors.substr(3) + " - 1)");
  else if (asks_vat)
    sum = fmt::format("{0} - {0} / {1}", *base, divisor);
  else if ((asks_net || asks_before) && !(reduced_price_given && (text.has(lexicon.savings) || change_asked_at)))
    sum = fmt::format("{} / {}", *base, divisor);
  else if ((text.has(lexicon.savings) || change_asked_at) && changes.size() == 1 && *changes[0].first == '-' &&
           paid_price_given)
    // "mit 25 % rabatt zahl ich 30 euro, wie viel spar ich": what came off the price before.
    sum = fmt::format("{0} / {1} - {0}", *base, divisor);
  else if (reduced_price_given)
    sum = fmt::format("{} / {}", *base, divisor);
  else if ((text.has(lexicon.savings) || change_asked_at) && changes.size() == 1)
    sum = fmt::format("{} * {}", *base, changes[0].second);
  else
    sum = *base + factors;
  PriceQuestion found = question(std::move(sum), {});
  for (const Item* item : used) found.reading.use(item->span);
  if (change_asked_at) found.reading.use(text.words[*change_asked_at].span);
  return found;
}

/// "LED 9 Watt, 10 Stunden, 0,32 € pro kWh": what the energy of a power over a time costs at a price per kWh.
std::optional<PriceQuestion> energy_cost(std::string_view message) {
  const PriceWords& lexicon = price_words();
  const AmountWords words = amount_words_of(with_decimal_points(message));
  const std::vector<Amount> amounts = amounts_in(words);
  const Amount *power = nullptr, *time = nullptr, *price = nullptr;
  for (const Amount& amount : amounts) {
    const std::string& quantity = amount.unit->quantity;
    const bool per_kwh = amount.end + 1 < words.size() && is_any_of(words[amount.end], lexicon.per) &&
                         unit_at(words, amount.end + 1).unit == chat_unit_for_symbol("kWh");
    if (quantity == "Geldbetrag" && per_kwh && !price)
      price = &amount;
    else if (quantity == "Leistung" && !power)
      power = &amount;
    else if (quantity == "Zeit" && !time)
      time = &amount;
    else
      return std::nullopt;
  }
  if (!power || !time || !price) return std::nullopt;
  const auto kilowatts = power->in_si() ? *power->in_si() / *Fraction::of(1000, 1) : std::nullopt;
  const auto hours = time->in_si() ? *time->in_si() / *Fraction::of(3600, 1) : std::nullopt;
  const auto euros = price->in_si();
  if (!kilowatts || !hours || !euros) return std::nullopt;
  PriceQuestion found{.sum = fmt::format("{} * {} * {}", sum_text(*kilowatts), sum_text(*hours), sum_text(*euros))};
  const double values[] = {power->value.to_double(), time->value.to_double(), price->value.to_double()};
  use_numbers_of_value(found.reading, message, values);
  return found;
}

}  // namespace

/// "1,99 € pro Kilo, ich kauf 2,5 kg", "Benzin 1,79 €/l, 45 Liter": a price per unit times an amount in a unit of its
/// kind.
std::optional<PriceQuestion> priced_amount_in(std::string_view message) {
  const PriceWords& lexicon = price_words();
  const AmountWords words = amount_words_of(with_decimal_points(message));
  std::vector<Amount> amounts = amounts_in(words);
  const auto is_money = [](const Amount& amount) { return amount.unit->quantity == "Geldbetrag"; };
  // "das kilo kostet 8,99", "kilopreis 8,99", "der meter 7,90": a number right behind "kostet", a word of a price or
  // a unit is a price, also without its euro sign.
  if (std::ranges::none_of(amounts, is_money))
    for (std::size_t index = 1; index < words.size(); ++index) {
      const auto value = number_at(words, index);
      // "(1000er)", "eine 26er": a number with "er" names a kind, not a price.
      const bool names_kind = index + 1 < words.size() && words[index + 1] == "er";
      if (!value || names_kind || unit_at(words, index + 1).unit ||
          std::ranges::any_of(amounts,
                              [&](const Amount& amount) { return index >= amount.first && index < amount.end; }))
        continue;
      const std::string& before = words[index - 1];
      const UnitAt unit_before = unit_at(words, index - 1);
      // "zu 2,40 das kilo": a number with the unit it is per behind it.
      const bool per_unit_behind = index + 2 < words.size() && is_any_of(words[index + 1], lexicon.per) &&
                                   unit_at(words, index + 2).unit &&
                                   !is_money(Amount{.unit = unit_at(words, index + 2).unit});
      if (per_unit_behind || begins_any(before, {"kost"}) || (before.size() > 5 && before.ends_with("preis")) ||
          (unit_before.unit && unit_before.length == 1 && !is_money(Amount{.unit = unit_before.unit}) &&
           (index < 2 || !number_at(words, index - 2))))
        amounts.push_back({.value = *value, .unit = chat_unit_for_symbol("€"), .first = index, .end = index + 1});
    }
  // A bare price found above stands where it was typed: "150 g kosten 2,70, was kosten 400 g" prices 150 g, not 400 g.
  std::ranges::sort(amounts, {}, &Amount::first);
  // "3 kg mehl, 1 kg kostet 0,89", "350 g käse, 100 g kosten 1,79": the price of a given amount, and the amount bought.
  if (amounts.size() == 3 && numbers_in(message).size() == 3 && is_money(amounts[2]) && !is_money(amounts[0]) &&
      !is_money(amounts[1]) && amounts[0].unit->quantity == amounts[1].unit->quantity &&
      amounts[2].first <= amounts[1].end + 2 &&
      !std::ranges::any_of(words, [&](const std::string& word) { return is_any_of(word, lexicon.operators); })) {
    const auto euros = amounts[2].in_si(), bought = amounts[0].in_si(), per = amounts[1].in_si();
    if (!euros || !bought || !per || *per == Fraction()) return std::nullopt;
    const auto units = *bought / *per;
    if (!units) return std::nullopt;
    PriceQuestion found{.sum = fmt::format("{} * {}", sum_text(*euros), sum_text(*units))};
    const double values[] = {amounts[0].value.to_double(), amounts[1].value.to_double(), amounts[2].value.to_double()};
    use_numbers_of_value(found.reading, message, values);
    return found;
  }
  if (amounts.size() != 2 || numbers_in(message).size() != 2) return std::nullopt;
  for (std::size_t index = 0; index < 2; ++index) {
    const Amount &price = amounts[index], &bought = amounts[1 - index];
    if (!is_money(price)) continue;
    // "9,90 € pro Kilo", and "das Kilo 9,90 €" with the unit before.
    const ChatUnit* per =
        price.end + 1 < words.size() && is_any_of(words[price.end], lexicon.per) ? unit_at(words, price.end + 1).unit
        : price.first >= 2 && is_any_of(words[price.first - 2], lexicon.per)     ? unit_at(words, price.first - 1).unit
                                                                                 : nullptr;
    // "das kilo kostet 3 euro", "der liter 1,20 €": one unit named with its article before the price.
    for (std::size_t back = 2; !per && back <= 3 && back + 1 <= price.first; ++back) {
      const UnitAt unit = unit_at(words, price.first - back);
      if (unit.unit && price.first - back + unit.length <= price.first &&
          is_one_of(words[price.first - back - 1],
                    {"das", "der", "ein", "eine", "einen", "1", "je", "pro", "laufender", "laufende", "lfd"}) &&
          std::ranges::all_of(std::views::iota(price.first - back + unit.length, price.first),
                              [&](std::size_t at) { return !number_at(words, at); }))
        per = unit.unit;
    }
    // "kilo 2,49", "meter 6,50": the unit alone right before the price.
    if (const UnitAt unit = price.first >= 1 ? unit_at(words, price.first - 1) : UnitAt{};
        !per && unit.unit && unit.length == 1 && (price.first < 2 || !number_at(words, price.first - 2)))
      per = unit.unit;
    // "kilopreis 6,80 €", "der literpreis ist 1,20": the unit is named in the word of the price.
    for (std::size_t back = 1; !per && back <= 2 && back <= price.first; ++back) {
      const std::string& word = words[price.first - back];
      if (word.ends_with("preis") && word.size() > 5) per = unit_spelled(word.substr(0, word.size() - 5));
    }
    if (!per || per->quantity != bought.unit->quantity || per->quantity == "Geldbetrag") return std::nullopt;
    // "radius 1,8 m", "tor 3 m", "6 m lang": a size of a shape or a gap in it, whose length is not what is bought.
    const auto names_size = [&](std::size_t at) {
      return at < words.size() && is_one_of(words[at], lexicon.shape_sizes);
    };
    if ((bought.first > 0 && names_size(bought.first - 1)) || (bought.first > 1 && names_size(bought.first - 2)) ||
        names_size(bought.end))
      return std::nullopt;
    const auto euros = price.in_si(), si = bought.in_si();
    const auto units = si ? *si / unit_scale(*per) : std::nullopt;
    if (!euros || !units) return std::nullopt;
    PriceQuestion found{.sum = fmt::format("{} * {}", sum_text(*euros), sum_text(*units))};
    const double values[] = {price.value.to_double(), bought.value.to_double()};
    use_numbers_of_value(found.reading, message, values);
    return found;
  }
  return std::nullopt;
}

namespace {

/// "6er pack, 1,5 l flaschen, für 3,54, literpreis", "2500 blatt für 19,99, ein blatt in cent", "16 rollen für 6,49,
/// pro rolle": the price of a pack of things, each of a size, per piece or per unit of their size.
}  // namespace

/// Words between a price and the unit it is per: "250 € kindergeld pro kind".
constexpr std::size_t kWordsFromAPriceToItsUnit = 3;
/// The words that name what a price is per when they follow it: "1,05 € der liter", "5 € das stück".
constexpr std::array<std::string_view, 6> kPerAfterAPrice{"pro", "je", "per", "der", "die", "das"};

std::optional<PriceQuestion> pack_price_in(std::string_view message) {
  const PriceWords& lexicon = price_words();
  const AmountWords words = amount_words_of(with_decimal_points(message));
  std::optional<Fraction> price, count;
  std::optional<std::size_t> price_at, bare_price_at, count_at;
  std::optional<Amount> size;
  std::string noun;  // What the pack holds: "rollen", "blatt", "flaschen".
  const auto is_word = [](const std::string& word) {
    return word.size() > 2 && std::ranges::all_of(word, [](char c) { return is_ascii_lower(c) || c < 0; });
  };
  if (std::ranges::any_of(words, [&](const std::string& word) { return is_one_of(word, pack_period_words().periods); }))
    return std::nullopt;
  for (std::size_t index = 0; index < words.size(); ++index) {
    if (!is_ascii_digit(words[index].front())) continue;
    const auto number = number_at(words, index);
    if (!number) return std::nullopt;
    const std::string behind = index + 1 < words.size() ? words[index + 1] : "";
    const std::string before = index > 0 ? words[index - 1] : "";
    const UnitAt unit = index + 1 < words.size() ? unit_at(words, index + 1) : UnitAt{};
    const bool priced = begins_any(before, lexicon.pack_price_before);
    if (unit.unit && unit.unit->quantity == "Geldbetrag") {
      if (price) return std::nullopt;
      price = number;
      price_at = index;
    } else if (unit.unit && is_one_of(unit.unit->quantity, lexicon.pack_sizes) && !priced) {
      if (size) return std::nullopt;
      size = amount_at(words, index);
      if (!size) return std::nullopt;
    } else if (unit.unit && !priced) {
      return std::nullopt;
    } else if (priced && !price) {
      price = number;
      bare_price_at = index;
    } else if (!count && number->is_whole() && !unit.unit &&
               (is_one_of(behind, lexicon.pack_counts) || is_word(behind))) {
      // "was kosten 5 kilo" asks for an amount of what is sold by the kilo, not for a pack of five.
      count = number;
      count_at = index;
      if (is_word(behind) && !is_one_of(behind, lexicon.pack_counts)) noun = behind;
    } else {
      return std::nullopt;
    }
  }
  if (!price || !count || count->to_double() < 2) return std::nullopt;
  // "ein brot kostet 3,20, was kosten 4 brote": a count asked behind the price is no pack that the price is for.
  if (const std::optional<std::size_t> priced_at = price_at ? price_at : bare_price_at;
      priced_at && *count_at > *priced_at &&
      std::ranges::any_of(std::views::iota(*priced_at, *count_at),
                          [&](std::size_t at) { return is_one_of(words[at], lexicon.questions); }))
    return std::nullopt;
  // The unit asked for: "literpreis", "kilopreis"; "pro liter", "ein blatt", "je rolle", "das stück".
  const ChatUnit* per_unit = nullptr;
  bool per_piece = false;
  for (std::size_t index = 0; index < words.size(); ++index) {
    const std::string& word = words[index];
    if (word.size() > 5 && word.ends_with("preis")) {
      const std::string head = word.substr(0, word.size() - 5);
      if (is_one_of(head, lexicon.pieces_asked) || (!noun.empty() && head.starts_with(noun.substr(0, 4))))
        per_piece = true;
      else if (const UnitAt unit = unit_at({head}, 0); unit.unit && size && unit.unit->quantity == size->unit->quantity)
        per_unit = unit.unit;
    }
    // "1,05 € der liter", "250 € kindergeld pro kind": a price that names what it is per is no price of a pack.
    if (price_at && index > *price_at && index <= *price_at + kWordsFromAPriceToItsUnit && index + 1 < words.size() &&
        std::ranges::find(kPerAfterAPrice, std::string_view(word)) != kPerAfterAPrice.end() &&
        !is_ascii_digit(words[index + 1].front()))
      return std::nullopt;
    if (index + 1 < words.size() && (is_one_of(word, lexicon.pack_per) || word == "1")) {
      const std::string& next = words[index + 1];
      const UnitAt unit = unit_at(words, index + 1);
      if (unit.unit && size && unit.unit->quantity == size->unit->quantity)
        per_unit = unit.unit;
      else if (is_one_of(next, lexicon.pieces_asked) || (!noun.empty() && next.starts_with(noun.substr(0, 4))))
        per_piece = true;
    }
  }
  if (per_piece == (per_unit != nullptr)) return std::nullopt;
  std::string sum;
  if (per_piece) {
    sum = fmt::format("{} / {}", sum_text(*price), sum_text(*count));
  } else {
    const auto si = size->in_si();
    const auto units = si ? *si / unit_scale(*per_unit) : std::nullopt;
    if (!units) return std::nullopt;
    sum = fmt::format("{} / ({} * {})", sum_text(*price), sum_text(*count), sum_text(*units));
  }
  PriceQuestion found{.sum = sum};
  if (has_stem(words, lexicon.cents_asked)) {
    found.sum += " * 100";
    found.is_money = false;
  }
  std::vector<double> values{price->to_double(), count->to_double()};
  if (size) values.push_back(size->value.to_double());
  use_numbers_of_value(found.reading, message, values);
  return found;
}

std::optional<PriceQuestion> trip_question_in(std::string_view message) {
  const PriceWords& lexicon = price_words();
  // "6,8 l/100km", "1,79 €/l": a rate written with a slash reads as one with "pro".
  static const std::regex kPerHundred(R"(\s*/\s*100\s*km\b)", std::regex::icase);
  static const std::regex kPerUnit(R"((€|euro|eur|ct|cent)\s*/\s*)", std::regex::icase);
  const std::string text =
      std::regex_replace(std::regex_replace(std::string(message), kPerHundred, " pro 100 km"), kPerUnit, "$1 pro ");
  const AmountWords words = amount_words_of(with_decimal_points(text));
  const std::vector<Amount> amounts = amounts_in(words);
  const auto is_per = [&](std::size_t at) { return at < words.size() && is_any_of(words[at], lexicon.trip_per); };
  const Amount *use = nullptr, *distance = nullptr, *price = nullptr;
  const ChatUnit* price_per = nullptr;
  std::size_t hundred = words.size();  // Where the "100 km" of a consumption begins.
  for (const Amount& amount : amounts) {
    const std::string& quantity = amount.unit->quantity;
    if (amount.first == hundred) continue;
    if (quantity == "Volumen" || quantity == "Energie") {
      const auto next = is_per(amount.end) ? amount_at(words, amount.end + 1) : std::nullopt;
      if (use || !next || next->unit->quantity != "Länge" || next->value != *Fraction::of(100, 1) ||
          next->unit->symbol != "km")
        return std::nullopt;
      use = &amount;
      hundred = amount.end + 1;
    } else if (quantity == "Länge") {
      if (distance) return std::nullopt;
      distance = &amount;
    } else if (quantity == "Geldbetrag") {
      if (price) return std::nullopt;
      price = &amount;
      // "1,85 € pro liter", "liter 1,85 €", "der liter kostet 1,85 €".
      if (is_per(amount.end) && amount.end + 1 < words.size()) price_per = unit_at(words, amount.end + 1).unit;
      for (std::size_t back = 1; !price_per && back <= 2 && back <= amount.first; ++back)
        price_per = unit_at(words, amount.first - back).unit;
      if (price_per && price_per->quantity != "Volumen" && price_per->quantity != "Energie") return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  if (!distance || distance->unit->symbol != "km" || numbers_in(text).size() != amounts.size()) return std::nullopt;
  if (!use && !(price && price_per)) return std::nullopt;
  PriceQuestion found;
  std::vector<double> values{distance->value.to_double()};
  if (!use) {
    // "benzin 1,79 €/l, 300 km": without what the car uses on 100 km there is no cost to give.
    found.missing =
        kPriceTexts.fill(price_per->quantity == "Energie" ? "consumption_missing_energy" : "consumption_missing_fuel");
  } else {
    values.push_back(use->value.to_double());
    values.push_back(100);
    // "350 km hin und zurück" is driven twice.
    const std::string folded = folded_for_units(message);
    const bool both_ways =
        std::ranges::any_of(lexicon.round_trip, [&](const std::string& words) { return folded.contains(words); });
    found.sum =
        fmt::format("{} * {}{} / 100", sum_text(use->value), both_ways ? "2 * " : "", sum_text(distance->value));
    found.is_money = false;
    found.unit = use->unit->symbol;
    if (price) {
      if (price_per && price_per != use->unit) return std::nullopt;
      found.sum += " * " + sum_text(price->value);
      found.is_money = true;
      found.unit.clear();
    }
  }
  if (price) values.push_back(price->value.to_double());
  use_numbers_of_value(found.reading, message, values);
  return found;
}

namespace {

/// "kaffee 2,80, croissant 1,90, ich zahl mit 10 euro, was krieg ich raus", "ich geb 50 euro für 34,17 einkauf,
/// wechselgeld": what comes back from the money handed over, less all that was bought.
std::optional<PriceQuestion> change_from_payment(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  if (!text.has(lexicon.change_back) || text.has(lexicon.percent_signs) || text.has_difference ||
      text.items.size() < 2 || std::ranges::any_of(text.items, [](const Item& item) {
        return item.role != Role::Money && item.role != Role::Count;
      }))
    return std::nullopt;
  // "mit 20 euro", "einem 20 euro schein" name the money handed over more surely than "ich geb" or "ich zahle".
  const auto handed_over = [&](bool surely) -> std::optional<const Item*> {
    const Item* paid = nullptr;
    for (const Item& item : text.items) {
      const bool handed = surely ? text.near_word(item.word >= 2 ? item.word - 2 : 0, item.word, {"mit"}) ||
                                       text.near(item.word + 1, item.word + 2, {"schein"})
                                 : text.near(item.word >= 3 ? item.word - 3 : 0, item.word, lexicon.handing_over);
      if (!handed) continue;
      if (paid) return std::nullopt;
      paid = &item;
    }
    return paid;
  };
  std::optional<const Item*> surely = handed_over(true);
  if (!surely) return std::nullopt;
  const Item* paid = *surely;
  if (!paid) {
    const auto maybe = handed_over(false);
    if (!maybe || !*maybe) return std::nullopt;
    paid = *maybe;
  }
  std::vector<std::string> bought;
  std::vector<const Item*> used{paid};
  for (std::size_t index = 0; index < text.items.size(); ++index) {
    const Item& item = text.items[index];
    if (&item == paid) continue;
    // "3 hefte a 1,20": a count at a price each.
    if (item.role == Role::Count && index + 1 < text.items.size() && &text.items[index + 1] != paid &&
        text.items[index + 1].role == Role::Money) {
      bought.push_back(item.value + " * " + text.items[index + 1].value);
      used.push_back(&item);
      used.push_back(&text.items[++index]);
      continue;
    }
    bought.push_back(item.value);
    used.push_back(&item);
  }
  PriceQuestion found{.sum = paid->value + " - " +
                             (bought.size() == 1 ? bought.front() : "(" + join(bought, " + ") + ")")};
  for (const Item* item : used) found.reading.use(item->span);
  return found;
}

/// The unit of measure of the word at `at`: "kilo", "kg", "meter"; none for money, for a number or for other words.
const ChatUnit* measure_unit_at(const PriceText& text, std::size_t at) {
  if (at >= text.words.size() || text.words[at].number) return nullptr;
  const ChatUnit* unit = unit_spelled(folded_for_units(text.words[at].span.in(text.message)));
  return unit && unit->quantity != "Geldbetrag" ? unit : nullptr;
}

/// The unit that a price is for when the words behind it name one: "11,90 das kilo", "2,40 € pro kg", "4,50/m".
const ChatUnit* unit_priced_behind(const PriceText& text, const Item& price) {
  std::size_t at = price.word + 1;
  if (at < text.words.size() && begins_any(text.words[at].folded, price_words().money_signs)) ++at;
  if (at + 1 >= text.words.size() || !is_one_of(text.words[at].folded, price_words().per) ||
      is_one_of(text.words[at].folded, {"fuer", "für"}))
    return nullptr;
  return measure_unit_at(text, at + 1);
}

bool price_is_per_unit(const PriceText& text, const Item& price) { return unit_priced_behind(text, price) != nullptr; }

/// "3 kilo für 11,90 das kilo" is 3 units at that price, "500 g zu 8 € das kilo" half of one. Nothing where the price
/// is for no unit, or for one of another kind than the amount's.
std::optional<Fraction> units_at_unit_price(const PriceText& text, const Item& amount, const Item& price) {
  const ChatUnit* per = unit_priced_behind(text, price);
  const ChatUnit* unit = measure_unit_at(text, amount.word + 1);
  if (!per || !unit || per->quantity != unit->quantity || price.word <= amount.word || price.word - amount.word > 6)
    return std::nullopt;
  const auto value = Fraction::from_decimal(amount.value);
  const auto ratio = unit_scale(*unit) / unit_scale(*per);
  if (!value || !ratio) return std::nullopt;
  return *value * *ratio;
}

/// "3x Butter je 1,99, 2x Milch je 1,09", "2 Packungen Milch für je 1,19 und 3 Brote für je 2,49": a shopping list
/// of counts, each with its price, added up.
std::optional<PriceQuestion> shopping_list(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  if (text.items.size() < 3 || text.has_difference || text.has(lexicon.percent_signs) || text.has({"=", "(", "*"}))
    return std::nullopt;
  std::vector<std::string> terms;
  std::vector<const Item*> used;
  // "ein bus hat 52 plätze, 3 klassen mit je 27 schülern" holds no price: a price has cents or a money sign.
  const auto is_money = [&](const Item& item) {
    const std::string_view typed = item.span.in(text.message);
    return (typed.size() > 3 && (typed[typed.size() - 3] == ',' || typed[typed.size() - 3] == '.')) ||
           text.near(item.word + 1, item.word + 1, lexicon.money_signs);
  };
  const auto is_article = [&](std::size_t word) {
    return is_one_of(text.words[word].folded, {"ein", "eine", "einen", "einem", "einer", "nen", "'nen"});
  };
  for (std::size_t index = 0; index < text.items.size(); ++index) {
    const Item& first = text.items[index];
    if (first.role == Role::Rate) return std::nullopt;
    // "und ein kaffee für 2,80": one thing, named with its article, at a price.
    const std::size_t from = first.word >= 3 ? first.word - 3 : 0;
    bool one = false;
    for (std::size_t at = from; at < first.word; ++at) one |= is_article(at) && !text.words[at + 1].number;
    const bool paired = index + 1 < text.items.size() && text.items[index + 1].role != Role::Rate;
    const auto whole = parse_real(first.value);
    bool each = false, for_all = false;
    if (paired)
      // "je", "à", "zu je", "2 mal 3,49": a price each; "1 brot für 3,20": the price of that count.
      for (std::size_t at = first.word + 1; at < text.items[index + 1].word; ++at) {
        each |= is_one_of(text.words[at].folded, lexicon.each) || text.words[at].folded == "mal";
        for_all |= is_one_of(text.words[at].folded, {"fuer", "für"});
      }
    // "3 kilo für 11,90 das kilo", "1,5 kg zu 2,40 pro kg": the price of one unit of the amount, which it multiplies.
    const std::optional<Fraction> units_priced =
        paired ? units_at_unit_price(text, first, text.items[index + 1]) : std::nullopt;
    if (paired && !units_priced && price_is_per_unit(text, text.items[index + 1])) return std::nullopt;
    if (units_priced) {
      const Item& price = text.items[++index];
      if (!is_money(price)) return std::nullopt;
      terms.push_back(fmt::format("{} * {}", sum_text(*units_priced), price.value));
      used.push_back(&first);
      used.push_back(&price);
      continue;
    }
    // "1 brot 3,20": the price of one needs no word between.
    const bool counts = paired && whole && *whole >= 1 && *whole == std::floor(*whole) &&
                        text.items[index + 1].word - first.word <= 6 && (each || for_all || *whole == 1);
    // "20 stunden für 13,50 €": hours worked for a wage say what each hour pays, not what all of them cost.
    if (const auto unit = unit_behind(text.message, first.span);
        counts && for_all && !each && unit && unit->quantity == "Zeit")
      return std::nullopt;
    if (counts) {
      const Item& price = text.items[++index];
      if (!is_money(price)) return std::nullopt;
      terms.push_back(each ? fmt::format("{} * {}", first.value, price.value) : price.value);
      used.push_back(&first);
      used.push_back(&price);
    } else if (one && first.role == Role::Money && is_money(first)) {
      terms.push_back(first.value);
      used.push_back(&first);
    } else {
      return std::nullopt;
    }
  }
  if (terms.size() < 2) return std::nullopt;
  PriceQuestion found{.sum = join(terms, " + ")};
  for (const Item* item : used) found.reading.use(item->span);
  return found;
}

/// "4 Pizzen à 8,50", "3 Flaschen Wasser je 0,89 €": things counted at a price each. "2 Kinokarten für zusammen
/// 23 €, was kostet eine", "wir sind 5, Rechnung 137,50, wie viel pro Person": a total shared among them.
std::optional<PriceQuestion> items_at_price(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  if (text.items.size() != 2 || text.has_difference || text.has(lexicon.percent_signs) ||
      std::ranges::any_of(text.items,
                          [](const Item& item) { return item.role != Role::Money && item.role != Role::Count; }))
    return std::nullopt;
  const auto has_money_sign = [&](const Item& item) {
    return text.near(item.word + 1, item.word + 1, lexicon.money_signs) ||
           (item.word > 0 && text.near(item.word - 1, item.word - 1, lexicon.money_signs));
  };
  const Item *count = &text.items[0], *price = &text.items[1];
  if (has_money_sign(*count) && !has_money_sign(*price)) std::swap(count, price);
  if (!has_money_sign(*price) && !text.has({"kost", "rechnung", "preis", "betrag", "zahl"})) return std::nullopt;
  const auto whole = parse_real(count->value);
  if (!whole || *whole < 1 || *whole != std::floor(*whole) || *whole > 1e6) return std::nullopt;
  // A price named as the whole, or a question for the share of one of them, divides; a price each multiplies.
  bool shares = text.near(price->word >= 3 ? price->word - 3 : 0, price->word + 2, lexicon.totals);
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index)
    shares |= is_one_of(text.words[index].folded, {"pro", "je"}) && !text.words[index + 1].number &&
              begins_any(text.words[index + 1].folded, lexicon.one_of_them) && index > price->word;
  shares |= text.near(price->word + 1, text.words.size(), {"jeder", "jede", "jeden"});
  for (std::size_t index = price->word + 1; index + 1 < text.words.size(); ++index)
    shares |= begins_any(text.words[index].folded, {"kost"}) &&
              is_one_of(text.words[index + 1].folded, {"eine", "einer", "eins", "einen", "ein"});
  // "zu je", "à", "pro Stück": whole words, since "zusammen" begins like "zu".
  // "3 stück für 89,70" counts pieces: the word right behind the count is its unit, not a price each.
  const auto names_each = [&](std::size_t first, std::size_t last) {
    for (std::size_t index = first; index <= last && index < text.words.size(); ++index)
      if ((is_one_of(text.words[index].folded, lexicon.each) || text.words[index].folded == "stk") &&
          !(index == count->word + 1 && is_one_of(text.words[index].folded, {"stueck", "stk"})))
        return true;
    return false;
  };
  const std::size_t from = std::min(count->word, price->word), to = std::max(count->word, price->word);
  // "wenn eine 0,79 kostet": the price of one.
  const bool of_one =
      price->word > 0 && is_one_of(text.words[price->word - 1].folded, {"eine", "einer", "eins", "ein", "einen"});
  const bool each = names_each(from + 1, to - 1) || names_each(price->word + 1, price->word + 3) || of_one;
  if (shares == each) return std::nullopt;
  PriceQuestion found = question(
      shares ? fmt::format("{} / {}", price->value, count->value) : fmt::format("{} * {}", count->value, price->value),
      {count, price});
  return found;
}

}  // namespace

std::optional<PriceQuestion> filled_share_in(std::string_view message) { return filled_share(read_roles(message)); }

std::optional<PriceQuestion> pay_after_deductions_in(std::string_view message) {
  const PriceWords& lexicon = price_words();
  const PriceText text = read_roles(message);
  const auto rates = text.of(Role::Rate), money = text.of(Role::Money);
  if (rates.size() != 1 || money.empty() || money.size() > 2 || text.items.size() != rates.size() + money.size())
    return std::nullopt;
  const Item* rate = rates.front();
  // The rate is that of the deductions: "abzüge sind 20 %", "30 % abzüge", "22 % steuern weg".
  const std::size_t from = rate->word >= 3 ? rate->word - 3 : 0;
  bool deducted = false;
  std::size_t deduction_at = 0;
  for (std::size_t at = from; at <= rate->word + 3 && at < text.words.size(); ++at)
    if (!text.words[at].number && (begins_any(text.words[at].folded, lexicon.shared.pay.deductions) ||
                                   is_one_of(text.words[at].folded, lexicon.shared.pay.taken_off))) {
      deducted = true;
      deduction_at = at;
      break;
    }
  if (!deducted || text.has(lexicon.shared.pay.shop_discounts)) return std::nullopt;
  // "40 stunden" is the time worked; "12 euro die stunde" is the pay for each hour of it.
  const auto is_hours = [&](const Item* item) {
    const std::size_t behind = item->word + 1;
    return behind < text.words.size() && begins_any(text.words[behind].folded, lexicon.shared.pay.hours);
  };
  const Item *pay = nullptr, *hours = nullptr;
  for (const Item* item : money) (is_hours(item) ? hours : pay) = item;
  std::optional<TextSpan> per_hour_span;
  if (!pay || (money.size() == 2 && !hours)) return std::nullopt;
  if (hours) {
    bool per_hour = false;
    for (std::size_t at = pay->word + 1; at <= pay->word + 4 && at + 1 < text.words.size(); ++at)
      if (is_one_of(text.words[at].folded, lexicon.shared.pay.per) &&
          begins_any(text.words[at + 1].folded, lexicon.shared.pay.hours)) {
        per_hour = true;
        per_hour_span = TextSpan{text.words[at].span.begin, text.words[at + 1].span.end};
      }
    for (std::size_t at = pay->word >= 3 ? pay->word - 3 : 0; at < pay->word; ++at)
      per_hour |= begins_any(text.words[at].folded, {"stundenlohn", "stundensatz"});
    if (!per_hour) return std::nullopt;
  }
  // The pay given is net or gross by the word beside it, else gross; the other one is asked.
  const std::size_t last = std::max({pay->word, rate->word, hours ? hours->word : 0});
  std::optional<bool> given_net;
  for (std::size_t at = pay->word >= 2 ? pay->word - 2 : 0; at <= pay->word + 2 && at < text.words.size(); ++at) {
    if (begins_any(text.words[at].folded, lexicon.net)) given_net = true;
    if (begins_any(text.words[at].folded, {"brutto"})) given_net = false;
  }
  bool asks_net = false, asks_gross = false;
  for (std::size_t at = last + 1; at < text.words.size(); ++at) {
    asks_net |= begins_any(text.words[at].folded, lexicon.net) ||
                is_word_of(text.words[at].folded, lexicon.shared.pay.net_asked);
    asks_gross |= begins_any(text.words[at].folded, {"brutto"});
  }
  if (asks_net == asks_gross) return std::nullopt;
  const bool from_net = given_net.value_or(false);
  if (from_net == asks_net) return std::nullopt;
  const std::string earned = hours ? fmt::format("{} * {}", pay->value, hours->value) : pay->value;
  PriceQuestion found = question(from_net ? fmt::format("{} / (1 - {} %)", earned, rate->value)
                                          : fmt::format("{} * (1 - {} %)", earned, rate->value),
                                 {pay, rate});
  if (hours) use_with_unit(found.reading, message, hours->span);
  if (per_hour_span) found.reading.use(*per_hour_span);
  found.reading.use(text.words[deduction_at].span);
  return found;
}

std::optional<LengthPrice> length_price_in(std::string_view message) {
  const PriceWords& lexicon = price_words();
  const std::vector<Word> tokens = tokens_in(message);
  const auto length_unit = [&](std::size_t at) -> const ChatUnit* {
    if (at >= tokens.size()) return nullptr;
    const std::string& folded = tokens[at].folded;
    // "meterpreis": the unit in the word of the price.
    const std::string_view typed =
        folded.size() > 5 && folded.ends_with("preis") ? std::string_view(folded).substr(0, folded.size() - 5) : folded;
    const ChatUnit* unit = unit_spelled(folded_for_units(typed));
    return unit && unit->quantity == "Länge" ? unit : nullptr;
  };
  const auto is_money_at = [&](std::size_t at) {
    return at < tokens.size() && begins_any(tokens[at].folded, lexicon.money_signs);
  };
  std::optional<LengthPrice> found;
  for (const NumberPart& number : numbers_in(message)) {
    const auto euros = Fraction::from_decimal(plain_number(number.value));
    if (!euros || number.value <= 0) continue;
    std::size_t after = 0, before = tokens.size();
    while (after < tokens.size() && tokens[after].span.begin < number.span.end) ++after;
    for (std::size_t at = 0; at < tokens.size() && tokens[at].span.end <= number.span.begin; ++at) before = at;
    TextSpan span = number.span;
    const bool money = is_money_at(after);
    if (money) span.end = tokens[after++].span.end;
    const ChatUnit* per = nullptr;
    // "4,50 pro meter", "9 €/m", "9 euro den meter".
    if (after + 1 < tokens.size() && is_one_of(tokens[after].folded, {"pro", "je", "per", "/", "den", "das", "fuer"}))
      if ((per = length_unit(after + 1))) span.end = tokens[after + 1].span.end;
    // "pro meter 9 euro", "der meter kostet 3,20", "meter zaun kostet 12,50", "laufender meter 18,50".
    if (!per && before < tokens.size()) {
      std::size_t at = before;
      if (at > 0 && is_one_of(tokens[at].folded, {"kostet", "kosten", "fuer", "zu", "ist", "je", "a", "à"})) --at;
      for (std::size_t back = 0; back < 2 && !per && back <= at; ++back) {
        if (!(per = length_unit(at - back))) continue;
        std::size_t first = at - back;
        while (first > 0 && at - first < 4 &&
               is_one_of(tokens[first - 1].folded, {"pro", "je", "per", "der", "den", "das", "ein", "einen", "1",
                                                    "laufender", "laufende", "lfd"}))
          --first;
        span.begin = tokens[first].span.begin;
      }
    }
    // A length with its unit ("2 m") is a size, not a price; a price has cents, a sign or a word of cost.
    const std::string_view typed = number.span.in(message);
    const bool cents = typed.size() > 3 && typed[typed.size() - 3] == ',';
    const bool costs = before < tokens.size() && begins_any(tokens[before].folded, {"kost", "preis"});
    if (!per || !(money || cents || costs || tokens[before < tokens.size() ? before : 0].folded.ends_with("preis")))
      continue;
    if (found) return std::nullopt;
    found = LengthPrice{span, *euros, per};
  }
  return found;
}

/// "netto 12,00, restaurant 19 %, mitnehmen 7 %, unterschied im endpreis": one net price at two rates of VAT, and the
/// difference of the two gross prices asked, which is the net price times the difference of the rates.
std::optional<PriceQuestion> vat_rates_apart(const PriceText& text) {
  const PriceWords& lexicon = price_words();
  auto money = text.of(Role::Money);
  for (const Item* count : text.of(Role::Count)) money.push_back(count);
  const auto rates = text.of(Role::Rate);
  if (money.size() != 1 || rates.size() != 2 || text.items.size() != 3 || !text.has(lexicon.net) ||
      text.has({"brutto"}) || !text.has(lexicon.vat_words.apart))
    return std::nullopt;
  // "19 % mwst und 10 % rabatt" are two steps of one price, not two rates of VAT. Exact stems only: "unterschied" is
  // one letter from "runter".
  for (const PriceWord& word : text.words)
    if (!word.number && begins_with_any(word.folded, lexicon.discounts)) return std::nullopt;
  const Item *high = rates[0], *low = rates[1];
  const auto high_value = parse_real(high->value), low_value = parse_real(low->value);
  if (!high_value || !low_value || *high_value == *low_value) return std::nullopt;
  if (*high_value < *low_value) std::swap(high, low);
  PriceQuestion found =
      question(fmt::format("{} * ({} % - {} %)", money[0]->value, high->value, low->value), {money[0], high, low});
  for (const PriceWord& word : text.words)
    if (!word.number && (begins_any(word.folded, lexicon.vat_words.apart) || begins_any(word.folded, lexicon.net)))
      found.reading.use(word.span);
  return found;
}

/// "ich wiege 80 kg, minus 5 %", "der weg ist 12 km, ein drittel davon bin ich gelaufen": a result of amounts in one
/// unit of measure, each taken by a share or added, is in that unit, not in euros. A quotient of them is none.
void in_unit_of_amounts(const PriceText& text, PriceQuestion& found) {
  static const std::regex kShare(R"(\(\d+/\d+\))");
  if (std::regex_replace(found.sum, kShare, "").contains('/')) return;
  const ChatUnit* unit = nullptr;
  std::vector<TextSpan> spans;
  for (const Item& item : text.items) {
    if ((item.role != Role::Money && item.role != Role::Count) || !found.reading.has_used(item.span)) continue;
    const auto behind = unit_behind(text.message, item.span);
    const ChatUnit* named = behind ? chat_unit_for_symbol(behind->symbol) : nullptr;
    if (!named || named->quantity == "Geldbetrag" || unit_offset(*named) != Fraction() || (unit && unit != named))
      return;
    unit = named;
    spans.push_back(behind->span);
  }
  if (!unit) return;
  found.is_money = false;
  found.unit = unit->symbol;
  for (const TextSpan& span : spans) found.reading.use(span);
}

std::optional<PriceQuestion> price_question_in(std::string_view message) {
  if (auto cost = periodic_amount_in(message); cost && cost->missing.empty()) return cost;
  if (auto cost = energy_cost(message)) return cost;
  if (auto cost = priced_amount_in(message)) return cost;
  if (auto cost = pack_price_in(message)) return cost;
  const PriceText text = read_roles(message);
  // "10 % rabatt auf meins", "erstes kind 300 €, zweites 50 % rabatt": a share of one of several prices, which is no
  // share of them all.
  if (!text.of(Role::Rate).empty() && marks_one_of_several(message)) return std::nullopt;
  const PriceWords& lexicon = price_words();
  const bool names_money = std::ranges::any_of(text.words, [&](const PriceWord& word) {
    // "15 % mehr als 80" compares amounts; "20 % mehr von 3 Sachen" names none.
    const std::size_t at = static_cast<std::size_t>(&word - text.words.data());
    const bool compares =
        begins_any(word.folded, lexicon.increases) && at + 1 < text.words.size() && text.words[at + 1].folded == "als";
    return begins_any(word.folded, lexicon.money_signs) || begins_any(word.folded, lexicon.vat) ||
           begins_any(word.folded, lexicon.interest) || begins_any(word.folded, lexicon.discounts) ||
           begins_any(word.folded, lexicon.net) || begins_any(word.folded, lexicon.savings) || compares ||
           begins_any(word.folded, {"brutto", "preis", "kost", "rechnung", "zahle", "bezahl", "gezahlt"}) ||
           // "stundenlohn von 13,80", "die rente", "miete 780": amounts of money by what they are.
           word.folded.ends_with("lohn") || word.folded.ends_with("gehalt") || word.folded.ends_with("miete") ||
           word.folded == "rente" || begins_any(word.folded, shop_words().purchases) ||
           // "ich geb nen zwanni": a banknote by its name.
           (word.number && is_one_of(folded_for_reading(word.span.in(message)), shop_words().banknotes));
  });
  std::optional<PriceQuestion> found = change_from_payment(text);
  if (!found) found = compound_interest(text);
  if (found && !text.has(lexicon.interest) && !names_money) found.reset();
  if (!found) found = vat_rates_apart(text);
  if (!found) found = percent_question_in(message);
  if (!found) found = saving_target_in(message);
  if (!found && text.has(lexicon.interest_only)) found = yearly_interest(text);
  if (!found) found = filled_share(text);
  if (!found) found = remainder(text);
  if (!found) found = share_gone(text);
  // "3 lehrer zahlen nichts": who pays is not in proportion to the numbers told.
  if (!found && phrases_among(words_in(message), lexicon.shared.pay.nothing).empty()) found = rule_of_three(text);
  if (!found && (names_money || names_change_between(text))) found = rate_between(text);
  if (!found) found = share_in_percent(text);
  if (!found) found = share_as_percent(text);
  if (!found && !text.has(lexicon.percent_signs)) found = share_of(text);
  if (!found) found = earned_share(text);
  if (!found && names_money) found = price_at_level(text);
  if (!found && names_money) found = changed_price(text);
  if (!found) found = rate_of_base(text);
  // "3 abos zu je 9,99, was kostet das im jahr": prices of things are no amount per a period.
  if (!found && !asks_per_untold_period(message)) found = items_at_price(text);
  if (!found && !asks_per_untold_period(message)) found = shopping_list(text);
  // "nach 10 % rabatt kostet sie 72 €, auf wieviel prozent wurde reduziert": an amount of money answers no rate asked.
  if (found && found->is_money && names_money) {
    const TextSpan asking = asking_clause(message);
    for (std::size_t at = 0; at < text.words.size(); ++at)
      if (text.words[at].span.begin >= asking.begin && asking.begin != asking.end && !text.words[at].number &&
          begins_any(text.words[at].folded, lexicon.percent_signs) && (at == 0 || !text.words[at - 1].number))
        return std::nullopt;
  }
  if (found && found->is_money) found->is_money = names_money;
  if (found)
    for (const TextSpan& span : text.said_again) found->reading.use(span);
  if (found && !found->is_percent && found->unit.empty() && !text.has(lexicon.money_signs))
    in_unit_of_amounts(text, *found);
  // "200 chf netto": an amount in francs is shown in francs, not in euros and cents.
  if (found && found->is_money && text.has(lexicon.vat_words.francs)) {
    found->is_money = false;
    found->unit = "CHF";
  }
  return found;
}

}  // namespace oxel
