#include "reading/interest_question.h"

#include <cmath>

#include "reading/amounts.h"
#include "reading/story_words.h"
#include "support/assets.h"

namespace oxel {
namespace {

const TextCatalogue kInterestTexts("reading/texts.txt");

struct InterestWords {
  std::string comment;
  Texts percent_signs;
  Texts money_signs;
  Texts priced_by;
  Texts capitals;
  Texts interest;
  Texts interest_amounts;
  Texts rate_names;
  /// A word of time and its length in years: ["monate", "1/12"].
  std::vector<std::pair<std::string, std::string>> periods;
  Texts day_words;
  Texts one_words;
  Texts per_year;
  Texts per_month;
  Texts per_quarter;
  Texts per_day;
  Texts per_week;
  Texts credited;
  Texts deposits;
  Texts at_start;
  Texts simple;
  Texts compound;
  Texts questions;
  Texts rate_asked;
  Texts capital_asked;
  Texts years_asked;
  Texts end_asked;
  Texts cost_asked;
  std::vector<std::pair<std::string, std::string>> multiples;
  Texts rises;
  Texts falls;
  Texts each_time;
  Texts stay_apart;
  Texts repayments;
  Texts instalment_asked;
  Texts loans;
  /// Words that begin a message telling of oneself rather than asking.
  Texts tellers;
  /// "aus 8000 € werden 8500 €": the second amount is what the first became.
  Texts grows_into;
  Texts inflation;
  /// "im dritten jahr": the stem of an ordinal and its number, and the words that set it before a year.
  std::vector<std::pair<std::string, std::int64_t>> ordinals;
  Texts ordinal_before;
  /// Amounts of money by what they are: "miete 650", "das abo".
  Texts money_names;
  /// "ich lege 3000 € fest an": a verb of interest whose particle stands behind the amount, as stem and particle.
  std::vector<Texts> split_verbs;
};
BOOST_DESCRIBE_STRUCT(InterestWords, (),
                      (comment, percent_signs, money_signs, priced_by, capitals, interest, interest_amounts, rate_names,
                       periods, day_words, one_words, per_year, per_month, per_quarter, per_day, per_week, credited,
                       deposits, at_start, simple, compound, questions, rate_asked, capital_asked, years_asked,
                       end_asked, cost_asked, multiples, rises, falls, each_time, stay_apart, repayments,
                       instalment_asked, loans, tellers, grows_into, inflation, ordinals, ordinal_before, money_names,
                       split_verbs))

const InterestWords& interest_words() {
  static const InterestWords words = read_asset<InterestWords>("reading/interest_words.json");
  return words;
}

/// Where the phrases stand: the first and the last word of each.
std::vector<std::pair<std::size_t, std::size_t>> phrases_in(const StoryText& text, const Texts& phrases) {
  std::vector<std::pair<std::size_t, std::size_t>> found;
  for (const std::string& phrase : phrases) {
    Texts parts;
    for (std::string_view part : split_words(phrase)) parts.emplace_back(part);
    for (std::size_t index = 0; index < text.words.size(); ++index)
      if (text.phrase_at(index, parts)) found.emplace_back(index, index + parts.size() - 1);
  }
  return found;
}

/// The length in years of a word of time: 1/12 for "monaten".
std::optional<Fraction> years_of(std::string_view word) {
  for (const auto& [spelling, years] : interest_words().periods)
    if (word == spelling) return exact_value_of(years);
  return std::nullopt;
}

enum class Kind { Money, Rate, Period, Count };

/// A number of the message and what it is.
struct Part {
  Kind kind;
  std::size_t word = 0;
  Fraction value;
  /// For a period: its length in years, and whether it is counted in days.
  Fraction years;
  Fraction unit_years;
  bool in_days = false;
  /// For a count: the word it counts, as typed.
  std::string noun;
};

/// The message with each number given its part, and the periods said in words ("nach einem Jahr").
struct InterestText {
  StoryText text;
  std::vector<Part> parts;
  /// "nach einem jahr", "ein halbes jahr": a period without a number.
  std::optional<Part> said_period;
  /// "im ersten jahr", "im 5. jahr": the years named by their place, with the span of the place.
  std::vector<std::pair<std::int64_t, TextSpan>> ordinal_years;
  bool is_interest = false;

  std::vector<const Part*> of(Kind kind) const {
    std::vector<const Part*> found;
    for (const Part& part : parts)
      if (part.kind == kind) found.push_back(&part);
    return found;
  }
  bool has_phrase(const Texts& phrases) const { return !phrases_in(text, phrases).empty(); }
  /// The first word that asks, or the end.
  std::size_t question() const {
    for (std::size_t index = 0; index < text.words.size(); ++index)
      if (!text.words[index].number && is_one_of(text.words[index].folded, interest_words().questions)) return index;
    return text.words.size();
  }
};

std::optional<InterestText> read_parts(std::string_view message) {
  const InterestWords& lexicon = interest_words();
  InterestText read{.text = story_text_of(message)};
  const StoryText& text = read.text;
  read.is_interest = text.has(lexicon.interest) || text.has(lexicon.rate_names);
  // "im dritten jahr", "im 5. jahr": a year named by its place.
  const auto is_year_word = [&](std::size_t at) {
    return at < text.words.size() && !text.words[at].number && years_of(text.words[at].folded) == Fraction::of(1, 1);
  };
  const auto placed_year_at = [&](std::size_t at) -> std::optional<std::pair<std::int64_t, TextSpan>> {
    if (at == 0 || !text.is(at - 1, lexicon.ordinal_before) || at >= text.words.size()) return std::nullopt;
    const StoryWord& word = text.words[at];
    if (word.number) {
      if (!text.is(at + 1, {"."}) || !is_year_word(at + 2) || word.number->value != std::floor(word.number->value) ||
          word.number->value < 1 || word.number->value > 100)
        return std::nullopt;
      return std::pair{static_cast<std::int64_t>(word.number->value), word.span};
    }
    if (!is_year_word(at + 1)) return std::nullopt;
    for (const auto& [stem, place] : lexicon.ordinals)
      if (word.folded.starts_with(stem) && word.folded.size() <= stem.size() + 3) return std::pair{place, word.span};
    return std::nullopt;
  };
  for (std::size_t index = 0; index < text.words.size(); ++index)
    if (const auto placed = placed_year_at(index)) read.ordinal_years.push_back(*placed);
  for (std::size_t index : text.numbers()) {
    if (placed_year_at(index)) continue;
    const auto value = amount_of(*text.words[index].number);
    if (!value) return std::nullopt;
    Part part{.kind = Kind::Count, .word = index, .value = *value};
    const std::string behind = text.behind(index), before = text.before(index);
    if (is_one_of(behind, lexicon.percent_signs) || text.is(index + 1, lexicon.percent_signs)) {
      part.kind = Kind::Rate;
    } else if (const auto years = years_of(behind)) {
      part.kind = Kind::Period;
      part.years = *(*value * *years);
      part.unit_years = *years;
      part.in_days = is_one_of(behind, lexicon.day_words);
    } else if (text.is(index + 1, lexicon.money_signs) || text.is(index - 1, lexicon.money_signs) ||
               text.is(index + 1, lexicon.priced_by)) {
      // "hat 12.000 gekostet": the verb behind a bare amount says it is money.
      part.kind = Kind::Money;
    } else if (read.is_interest || (!read.ordinal_years.empty() && text.has(lexicon.money_names))) {
      // "kredit 15000 zu 6,9 %": beside interest, an amount without a unit is money; so is "miete 650 im ersten
      // jahr".
      part.kind = Kind::Money;
    } else if (placed_year_at(index + 1) || (index + 2 < text.words.size() && placed_year_at(index + 2))) {
      // "650 im ersten jahr": an amount of the year named behind it.
    } else if (const ChatUnit* unit = text.unit_behind(index); unit && unit->quantity != "Zeit") {
      // "sie ist 20 cm hoch": an amount with a unit grows like a count.
      part.noun = unit->symbol;
    } else if (!behind.empty() && std::ranges::all_of(to_chars(behind), is_alphabetic) && behind.size() > 2) {
      part.noun = std::string(text.words[index + 1].span.in(message));
    } else {
      return std::nullopt;
    }
    read.parts.push_back(part);
  }
  // "nach einem jahr", "in einem monat", "ein halbes jahr".
  for (std::size_t index = 0; index + 1 < text.words.size(); ++index) {
    if (!text.is(index, lexicon.one_words) || text.words[index].number) continue;
    std::size_t at = index + 1;
    Fraction share = *Fraction::of(1, 1);
    if (text.is(at, {"halb"})) {
      share = *Fraction::of(1, 2);
      ++at;
    }
    const auto years = at < text.words.size() ? years_of(text.words[at].folded) : std::nullopt;
    if (!years) continue;
    if (index > 0 && text.is(index - 1, {"pro", "je", "im", "jedes", "jeden"})) continue;
    if (read.said_period) return std::nullopt;
    read.said_period = Part{.kind = Kind::Period,
                            .word = index,
                            .value = share,
                            .years = *(share * *years),
                            .unit_years = *years,
                            .in_days = is_one_of(text.words[at].folded, lexicon.day_words)};
  }
  return read;
}

/// The length in years that the interest is asked or given for: the period named, else "im Monat", else a year.
struct Span {
  Fraction years;
  std::string factor;  // In the sum, behind the rate: "* 8 / 12", "/ 12", "".
  bool in_days = false;
  bool is_named = false;
};

std::optional<Span> span_of(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto periods = read.of(Kind::Period);
  if (periods.size() + read.said_period.has_value() > 1) return std::nullopt;
  const Part* period = periods.empty() ? (read.said_period ? &*read.said_period : nullptr) : periods.front();
  if (period) {
    Span span{.years = period->years, .in_days = period->in_days, .is_named = true};
    const Fraction each = period->unit_years, count = period->value;
    const auto per_year = *Fraction::of(1, 1) / each;
    if (!per_year) return std::nullopt;
    const bool in_weeks = each == *Fraction::of(7, 360);
    if (in_weeks)
      span.factor = fmt::format("* {} * 7 / 360", sum_text(count));
    else if (*per_year == *Fraction::of(1, 1))
      span.factor = count == *Fraction::of(1, 1) ? "" : fmt::format("* {}", sum_text(count));
    else if (count == *Fraction::of(1, 1))
      span.factor = fmt::format("/ {}", sum_text(*per_year));
    else
      span.factor = fmt::format("* {} / {}", sum_text(count), sum_text(*per_year));
    return span;
  }
  if (read.has_phrase(lexicon.per_month)) return Span{.years = *Fraction::of(1, 12), .factor = "/ 12"};
  if (read.has_phrase(lexicon.per_quarter)) return Span{.years = *Fraction::of(1, 4), .factor = "/ 4"};
  if (read.has_phrase(lexicon.per_day)) return Span{.years = *Fraction::of(1, 360), .factor = "/ 360", .in_days = true};
  return Span{.years = *Fraction::of(1, 1), .factor = ""};
}

InterestQuestion asked(std::string sum, const StoryText& text, std::initializer_list<const Part*> parts) {
  InterestQuestion found{.sum = std::move(sum)};
  for (const Part* part : parts) found.reading.use(text.words[part->word].span);
  return found;
}

void use_period(InterestQuestion& found, const InterestText& read) {
  for (const Part* period : read.of(Kind::Period)) found.reading.use(read.text.words[period->word].span);
}

/// Whether the interest itself is asked rather than what the account holds: "wie viel zinsen", "was kostet das".
/// Where the question says neither, `unless_said`.
bool asks_interest(const InterestText& read, bool unless_said) {
  const InterestWords& lexicon = interest_words();
  const std::size_t from = read.question();
  if (read.text.near(from, read.text.words.size(), lexicon.interest_amounts) ||
      read.text.near(from, read.text.words.size(), lexicon.cost_asked))
    return true;
  if (read.text.near(from, read.text.words.size(), lexicon.end_asked)) return false;
  return unless_said && read.text.has(lexicon.interest_amounts);
}

/// "nach wie vielen jahren verdoppelt sich", "wann werden aus 5000 € 8000 €": the years to a target.
std::optional<InterestQuestion> years_to_target(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto rates = read.of(Kind::Rate);
  // "ich tilge jeden monat 300 €": the time to pay a loan back is no growth to a target.
  if (!read.has_phrase(lexicon.years_asked) || rates.size() != 1 || !read.of(Kind::Period).empty() ||
      read.said_period || read.text.has(lexicon.repayments) || read.text.has(lexicon.loans) ||
      read.has_phrase(lexicon.per_month))
    return std::nullopt;
  std::optional<Fraction> multiple;
  for (const auto& [stem, times] : lexicon.multiples)
    if (read.text.has({stem})) multiple = exact_value_of(times);
  // "wann ist es nur noch die hälfte wert": a share of what there is now.
  const Part* share = nullptr;
  for (const Part& part : read.parts)
    if (part.kind == Kind::Count && read.text.words[part.word].number->spelled &&
        read.text.words[part.word].number->spelled->denominator > 1 && part.value.to_double() < 1) {
      if (share) return std::nullopt;
      share = &part;
      multiple = part.value;
    }
  // Prices that rise by inflation leave money worth 1 / (1 + rate) of itself each year.
  const bool inflation = read.text.has(lexicon.inflation);
  const bool falls = read.text.has(lexicon.falls) || share || inflation;
  // "wann sind aus 500 euro 1000 euro geworden": one amount grows into the other.
  const bool grows_into = std::ranges::any_of(read.parts, [&](const Part& part) {
    return part.kind != Kind::Rate && part.word > 0 && read.text.is(part.word - 1, {"aus"});
  });
  if (!read.is_interest && !multiple && !falls && !grows_into && !read.text.has(lexicon.rises) &&
      !read.text.has(lexicon.deposits))
    return std::nullopt;
  std::vector<const Part*> amounts = read.of(Kind::Money);
  const bool is_money = !amounts.empty();
  for (const Part* count : read.of(Kind::Count))
    if (count != share) amounts.push_back(count);
  if (amounts.size() + rates.size() + (share ? 1 : 0) != read.parts.size()) return std::nullopt;
  PeriodsToTarget periods{.is_money = is_money || read.is_interest, .rate = sum_text(rates[0]->value)};
  const auto rate = rates[0]->value / *Fraction::of(100, 1);
  if (!rate) return std::nullopt;
  const auto factor = inflation ? *Fraction::of(1, 1) / *(*Fraction::of(1, 1) + *rate)
                      : falls   ? *Fraction::of(1, 1) - *rate
                                : *Fraction::of(1, 1) + *rate;
  if (!factor) return std::nullopt;
  periods.factor = *factor;
  periods.by_inflation = inflation;
  if (amounts.size() == 2 && !multiple) {
    const bool first_larger = amounts[0]->value.to_double() > amounts[1]->value.to_double();
    const Part* start = (first_larger == falls) ? amounts[0] : amounts[1];
    // "aus 5000 € werden 8000 €": the amount behind "aus", "von" or "mit" is the start.
    for (const Part* amount : amounts)
      if (read.text.is(amount->word - 1, {"aus", "von", "mit", "ab"})) start = amount;
    const Part* target = start == amounts[0] ? amounts[1] : amounts[0];
    periods.start = start->value;
    periods.target = target->value;
  } else if (amounts.size() <= 1 && multiple) {
    periods.start = amounts.empty() ? *Fraction::of(1, 1) : amounts[0]->value;
    periods.is_multiple = amounts.empty();
    periods.target = *(periods.start * *multiple);
  } else {
    return std::nullopt;
  }
  InterestQuestion found{.is_money = periods.is_money, .periods = periods};
  for (const Part& part : read.parts) found.reading.use(read.text.words[part.word].span);
  return found;
}

/// "ich hab 10000 € angelegt und nach einem jahr 250 € zinsen bekommen, wie hoch ist der zinssatz".
std::optional<InterestQuestion> rate_back(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto money = read.of(Kind::Money);
  if (!read.has_phrase(lexicon.rate_asked) || !read.of(Kind::Rate).empty() || !read.is_interest || money.size() != 2 ||
      !read.of(Kind::Count).empty())
    return std::nullopt;
  const auto span = span_of(read);
  if (!span) return std::nullopt;
  // "250 € zinsen", "zinsen sind 45 euro": the amount with the word of interest beside it, no other number between.
  const auto is_interest = [&](const Part* part) {
    for (std::size_t index = part->word + 1; index <= part->word + 3 && index < read.text.words.size(); ++index) {
      if (read.text.words[index].number) break;
      if (is_one_of(read.text.words[index].folded, lexicon.interest_amounts)) return true;
    }
    for (std::size_t index = part->word; index > 0 && part->word - index < 3;) {
      --index;
      if (read.text.words[index].number) break;
      if (is_one_of(read.text.words[index].folded, lexicon.interest_amounts)) return true;
    }
    return false;
  };
  const Part* interest = nullptr;
  const Part* capital = nullptr;
  std::string gained;
  if (is_interest(money[0]) != is_interest(money[1])) {
    interest = is_interest(money[0]) ? money[0] : money[1];
    capital = interest == money[0] ? money[1] : money[0];
    gained = sum_text(interest->value);
  } else if (!is_interest(money[0]) && read.text.has(lexicon.grows_into) &&
             (span->years.to_double() <= 1 || read.has_phrase(lexicon.simple))) {
    // "aus 8000 € werden in zwei jahren 8500 €": the interest is what the capital grew by.
    capital = money[0]->value.to_double() < money[1]->value.to_double() ? money[0] : money[1];
    interest = capital == money[0] ? money[1] : money[0];
    gained = fmt::format("({} - {})", sum_text(interest->value), sum_text(capital->value));
  } else {
    return std::nullopt;
  }
  InterestQuestion found = asked(fmt::format("{} / ({}{}) * 100", gained, sum_text(capital->value),
                                             span->factor.empty() ? "" : " " + span->factor),
                                 read.text, {interest, capital});
  use_period(found, read);
  found.is_money = false;
  found.is_percent = true;
  return found;
}

/// "wie viel muss ich anlegen um bei 2 % im jahr 500 € zinsen zu bekommen": the capital from its interest.
std::optional<InterestQuestion> capital_back(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto money = read.of(Kind::Money), rates = read.of(Kind::Rate);
  if (!read.has_phrase(lexicon.capital_asked) || rates.size() != 1 || money.size() != 1 || !read.is_interest ||
      !read.of(Kind::Count).empty() || !read.text.has(lexicon.interest_amounts))
    return std::nullopt;
  const auto span = span_of(read);
  if (!span) return std::nullopt;
  InterestQuestion found = asked(fmt::format("{} / ({} %{})", sum_text(money[0]->value), sum_text(rates[0]->value),
                                             span->factor.empty() ? "" : " " + span->factor),
                                 read.text, {money[0], rates[0]});
  use_period(found, read);
  return found;
}

/// Whether the phrase from `begin` to `end` belongs to a rate beside it: "jedes jahr 5 % zinseszins", "5 % pro jahr".
bool is_rate_beside(const InterestText& read, std::size_t begin, std::size_t end) {
  const auto is_rate_at = [&](std::size_t word) {
    return std::ranges::any_of(read.parts,
                               [&](const Part& part) { return part.kind == Kind::Rate && part.word == word; });
  };
  return is_rate_at(end + 1) || (begin >= 2 && is_rate_at(begin - 2)) || (begin >= 1 && is_rate_at(begin - 1));
}

/// The deposit among the amounts: one with "jedes jahr", "monatlich" between it and its neighbours.
const Part* deposit_of(const InterestText& read, bool& monthly) {
  const InterestWords& lexicon = interest_words();
  const Part* deposit = nullptr;
  for (const Part* money : read.of(Kind::Money)) {
    std::size_t first = money->word, last = money->word;
    while (first > 0 && money->word - first < 4 && !read.text.words[first - 1].number) --first;
    while (last + 1 < read.text.words.size() && last - money->word < 4 && !read.text.words[last + 1].number) ++last;
    for (const auto& [kind, phrases] : {std::pair{false, &lexicon.per_year}, std::pair{true, &lexicon.per_month}})
      for (const auto& [begin, end] : phrases_in(read.text, *phrases))
        if (begin >= first && end <= last && !is_rate_beside(read, begin, end)) {
          if (deposit && deposit != money) return nullptr;
          deposit = money;
          monthly = kind;
        }
  }
  return deposit;
}

/// "10000 € zu 3 %, jedes jahr zahle ich 1000 € dazu, wie viel nach 5 jahren", "ich spare monatlich 100 € bei 2 %".
std::optional<InterestQuestion> with_deposits(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto money = read.of(Kind::Money), rates = read.of(Kind::Rate), periods = read.of(Kind::Period);
  if (!read.text.has(lexicon.deposits) || rates.size() != 1 || periods.size() != 1 || money.empty() ||
      money.size() > 2 || !read.of(Kind::Count).empty() || read.said_period)
    return std::nullopt;
  bool monthly = false;
  const Part* deposit = deposit_of(read, monthly);
  if (!deposit) return std::nullopt;
  const Part* start = money.size() == 2 ? (deposit == money[0] ? money[1] : money[0]) : nullptr;
  const auto years = periods[0]->years;
  const auto count = monthly ? years * *Fraction::of(12, 1) : std::optional(years);
  if (!count || !count->is_whole() || count->numerator() <= 0 || count->numerator() > 1200) return std::nullopt;
  const std::string rate =
      monthly ? fmt::format("{} % / 12", sum_text(rates[0]->value)) : fmt::format("{} %", sum_text(rates[0]->value));
  const std::string n = sum_text(*count);
  // "am anfang jedes jahres", "jedes jahr am anfang" beside the deposit; "anfangs 1000 euro" names the capital at
  // the start instead.
  const auto per_period = phrases_in(read.text, monthly ? lexicon.per_month : lexicon.per_year);
  bool at_start = false;
  for (std::size_t index = deposit->word >= 6 ? deposit->word - 6 : 0; index <= deposit->word + 6; ++index) {
    if (!read.text.is(index, lexicon.at_start)) continue;
    const bool beside_period = std::ranges::any_of(per_period, [&](const auto& phrase) {
      return (phrase.second < index && index - phrase.second <= 2) ||
             (phrase.first > index && phrase.first - index <= 3);
    });
    const bool before_number = (index + 1 < read.text.words.size() && read.text.words[index + 1].number) ||
                               (index + 2 < read.text.words.size() && read.text.words[index + 2].number);
    at_start |= beside_period || !before_number;
  }
  std::string sum = fmt::format("{} * ((1 + {})^{} - 1) / ({})", sum_text(deposit->value), rate, n, rate);
  if (at_start) sum = fmt::format("{} * (1 + {})", sum, rate);
  if (start) sum = fmt::format("{} * (1 + {})^{} + {}", sum_text(start->value), rate, n, sum);
  InterestQuestion found = asked(sum, read.text, {deposit, rates[0], periods[0]});
  if (start) found.reading.use(read.text.words[start->word].span);
  found.assumption =
      kInterestTexts.fill(at_start ? "deposits_at_start" : "deposits_at_end", monthly ? "Monats" : "Jahres");
  if (monthly) found.assumption += " " + kInterestTexts.text("deposits_monthly");
  return found;
}

/// "5000 euro bei 4 %, monatlich verzinst, wie viel nach 3 jahren": interest credited each month or quarter.
std::optional<InterestQuestion> credited_often(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto money = read.of(Kind::Money), rates = read.of(Kind::Rate), periods = read.of(Kind::Period);
  if (rates.size() != 1 || periods.size() != 1 || money.size() != 1 || !read.of(Kind::Count).empty() ||
      read.said_period)
    return std::nullopt;
  int times = 0;
  for (const auto& [each, phrases] : {std::pair{12, &lexicon.per_month}, std::pair{4, &lexicon.per_quarter}})
    for (const auto& [begin, end] : phrases_in(read.text, *phrases))
      if (!(begin > 0 && read.text.words[begin - 1].number) &&
          read.text.near(begin >= 4 ? begin - 4 : 0, end + 4, lexicon.credited))
        times = each;
  if (times == 0) return std::nullopt;
  const auto count = periods[0]->years * *Fraction::of(times, 1);
  if (!count || !count->is_whole() || count->numerator() <= 0 || count->numerator() > 1200) return std::nullopt;
  std::string sum = fmt::format("{} * (1 + {} % / {})^{}", sum_text(money[0]->value), sum_text(rates[0]->value), times,
                                sum_text(*count));
  if (asks_interest(read, false)) sum += " - " + sum_text(money[0]->value);
  InterestQuestion found = asked(sum, read.text, {money[0], rates[0], periods[0]});
  found.assumption = kInterestTexts.fill("credited_each", times == 12 ? "jeden Monat" : "jedes Quartal",
                                         times == 12 ? "Zwölftel" : "Viertel");
  return found;
}

/// "kredit 20000 €, 5 jahre laufzeit, 4 % zinsen, wie hoch ist die monatliche rate": the same payment each month
/// (or year) that pays the loan and its interest back within the time.
std::optional<InterestQuestion> loan_instalment(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto money = read.of(Kind::Money), rates = read.of(Kind::Rate), periods = read.of(Kind::Period);
  if (!read.has_phrase(lexicon.instalment_asked) || rates.size() != 1 || money.size() != 1 || periods.size() != 1 ||
      !read.of(Kind::Count).empty() || read.said_period)
    return std::nullopt;
  const bool yearly = !read.has_phrase(lexicon.per_month) && read.has_phrase(lexicon.per_year);
  const auto count = periods[0]->years * *Fraction::of(yearly ? 1 : 12, 1);
  if (!count || !count->is_whole() || count->numerator() <= 0 || count->numerator() > 1200) return std::nullopt;
  const std::string rate =
      yearly ? fmt::format("{} %", sum_text(rates[0]->value)) : fmt::format("{} % / 12", sum_text(rates[0]->value));
  const std::string n = sum_text(*count);
  InterestQuestion found = asked(
      fmt::format("{} * ({}) * (1 + {})^{} / ((1 + {})^{} - 1)", sum_text(money[0]->value), rate, rate, n, rate, n),
      read.text, {money[0], rates[0], periods[0]});
  found.assumption = kInterestTexts.fill("instalment", yearly ? "Jahr" : "Monat", n, yearly ? "Jahren" : "Monaten");
  return found;
}

/// "5000 € für 8 monate zu 3 %", "kredit 15000 € zu 6,9 %, zinsen im monat", "tagesgeld 2,5 %, 90 tage".
std::optional<InterestQuestion> simple_interest(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto money = read.of(Kind::Money), rates = read.of(Kind::Rate), periods = read.of(Kind::Period);
  if (!read.is_interest || rates.size() != 1 || money.size() != 1 || periods.size() > 1 ||
      !read.of(Kind::Count).empty())
    return std::nullopt;
  const auto span = span_of(read);
  if (!span) return std::nullopt;
  // Whole years with interest on interest are the compound interest of the price reader.
  const bool simple = read.has_phrase(lexicon.simple);
  // "für 18 monate" is simple interest for the months; "für 3 jahre" with nothing said is compounded.
  const bool in_years = !periods.empty() && periods[0]->unit_years == *Fraction::of(1, 1);
  if (in_years && span->years.to_double() > 1 && !simple) return std::nullopt;
  if (!simple && read.has_phrase(lexicon.compound) && span->years.to_double() > 1) return std::nullopt;
  const std::string capital = sum_text(money[0]->value), rate = sum_text(rates[0]->value);
  const std::string factor = span->factor.empty() ? "" : " " + span->factor;
  const bool interest = asks_interest(read, true);
  InterestQuestion found = asked(interest ? fmt::format("{} * {} %{}", capital, rate, factor)
                                          : fmt::format("{} * (1 + {} %{})", capital, rate, factor),
                                 read.text, {money[0], rates[0]});
  if (!periods.empty()) found.reading.use(read.text.words[periods[0]->word].span);
  if (span->in_days) {
    found.sum_of_365_days = replace_all(found.sum, "/ 360", "/ 365");
    found.assumption = kInterestTexts.text("interest_days");
  } else if (!span->is_named && span->factor.empty()) {
    found.assumption = kInterestTexts.text("interest_for_one_year");
  } else if (span->is_named && span->years != *Fraction::of(1, 1)) {
    found.assumption = kInterestTexts.text("interest_simple");
  }
  return found;
}

/// What a count that grows counts: the noun of the question ("wie viele einwohner"), else the one behind its number,
/// unless that is the verb of the change ("80000 sinkt").
std::string counted_of(const InterestText& read, const Part& amount) {
  const InterestWords& lexicon = interest_words();
  const std::size_t question = read.question();
  if (question + 2 < read.text.words.size() && read.text.is(question + 1, {"viele"}) &&
      !read.text.words[question + 2].number &&
      std::ranges::all_of(to_chars(read.text.words[question + 2].folded), is_alphabetic) &&
      read.text.words[question + 2].folded.size() > 3 && !read.text.is(question + 2, lexicon.end_asked) &&
      !is_one_of(read.text.words[question + 2].folded, lexicon.ordinal_before))
    return std::string(read.text.words[question + 2].span.in(read.text.message));
  const std::string noun = folded_for_reading(amount.noun);
  if (begins_with_any(noun, lexicon.rises) || begins_with_any(noun, lexicon.falls)) return "";
  return amount.noun;
}

/// "die stadt hat 52000 einwohner und wächst jedes jahr um 2 %, wie viele nach 5 jahren", "miete 780 €, steigt
/// jährlich um 3 %", "verliert jedes jahr 15 % an wert".
std::optional<InterestQuestion> growth_each_year(const InterestText& read) {
  const InterestWords& lexicon = interest_words();
  const auto rates = read.of(Kind::Rate), periods = read.of(Kind::Period);
  std::vector<const Part*> amounts = read.of(Kind::Money);
  const bool is_money = !amounts.empty();
  for (const Part* count : read.of(Kind::Count)) amounts.push_back(count);
  const bool rises = read.text.has(lexicon.rises), falls = read.text.has(lexicon.falls);
  // "was zahl ich im dritten jahr" asks; a deposit is told before the question.
  const bool deposits = read.text.near(0, read.question() == 0 ? 0 : read.question() - 1, lexicon.deposits) ||
                        (read.ordinal_years.empty() && read.text.has(lexicon.deposits));
  if (rates.size() != 1 || amounts.size() != 1 || rises == falls || read.said_period ||
      !read.has_phrase(lexicon.each_time) || deposits)
    return std::nullopt;
  // "im ersten jahr 820 euro, jedes jahr 7 % mehr, was im dritten jahr": from the year told to the year asked the
  // amount grows once a year, twice from the first to the third.
  if (periods.empty() && read.ordinal_years.size() == 2 && read.has_phrase(lexicon.per_year)) {
    const auto [told, told_span] = read.ordinal_years[0];
    const auto [asked_year, asked_span] = read.ordinal_years[1];
    if (asked_year <= told || asked_year - told > 100) return std::nullopt;
    InterestQuestion found = asked(fmt::format("{} * (1 {} {} %)^{}", sum_text(amounts[0]->value), falls ? "-" : "+",
                                               sum_text(rates[0]->value), asked_year - told),
                                   read.text, {amounts[0], rates[0]});
    found.reading.use(told_span);
    found.reading.use(asked_span);
    found.is_money = is_money || read.is_interest;
    if (!found.is_money) found.counted = counted_of(read, *amounts[0]);
    return found;
  }
  if (periods.size() != 1 || !read.ordinal_years.empty()) return std::nullopt;
  // "jede woche um 10 %, nach 4 wochen": the rate holds for each period of its own, which the time must count whole.
  Fraction each = *Fraction::of(1, 1);
  if (read.has_phrase(lexicon.per_week)) each = *Fraction::of(7, 360);
  if (read.has_phrase(lexicon.per_month)) each = *Fraction::of(1, 12);
  if (read.has_phrase(lexicon.per_day)) each = *Fraction::of(1, 360);
  const auto times = periods[0]->years / each;
  if (!times || !times->is_whole() || times->numerator() <= 0 || times->numerator() > 1200 ||
      periods[0]->unit_years != each)
    return std::nullopt;
  InterestQuestion found = asked(fmt::format("{} * (1 {} {} %)^{}", sum_text(amounts[0]->value), falls ? "-" : "+",
                                             sum_text(rates[0]->value), sum_text(*times)),
                                 read.text, {amounts[0], rates[0], periods[0]});
  found.is_money = is_money || read.is_interest;
  if (!found.is_money) found.counted = counted_of(read, *amounts[0]);
  return found;
}

}  // namespace

std::optional<InterestQuestion> interest_question_in(std::string_view message) {
  const auto read = read_parts(message);
  if (!read || read->parts.empty() || read->text.joins_numbers(interest_words().stay_apart)) return std::nullopt;
  // "ich habe 4 % zinsen und 1000 euro" tells of oneself, and asks nothing; "zinsen für 1500 € bei 5 %" asks.
  if (read->question() == read->text.words.size() && !message.contains('?') &&
      read->text.is(0, interest_words().tellers))
    return std::nullopt;
  // A loan paid back in instalments owes interest on less each month: its total interest is no simple sum.
  if (read->text.has(interest_words().repayments) && !read->has_phrase(interest_words().instalment_asked))
    return std::nullopt;
  for (auto reader : {loan_instalment, years_to_target, rate_back, capital_back, with_deposits, credited_often,
                      simple_interest, growth_each_year})
    if (auto found = reader(*read)) return found;
  return std::nullopt;
}

std::optional<Reading> interest_without_rate_in(std::string_view message) {
  const InterestWords& lexicon = interest_words();
  const auto read = read_parts(message);
  if (!read) return std::nullopt;
  const StoryText& text = read->text;
  const bool split_verb = std::ranges::any_of(lexicon.split_verbs, [&](const Texts& verb) {
    for (std::size_t at = 0; verb.size() == 2 && at < text.words.size(); ++at)
      if (text.is(at, {verb[0]}))
        for (std::size_t behind = at + 1; behind < text.words.size(); ++behind)
          if (text.words[behind].folded == verb[1]) return true;
    return false;
  });
  // A loan's instalment owes its interest too: without a rate no instalment is known.
  const bool loan = text.has(lexicon.loans);
  if ((!read->is_interest && !split_verb) || !read->of(Kind::Rate).empty() || read->has_phrase(lexicon.rate_asked) ||
      (!loan && (read->has_phrase(lexicon.each_time) || text.has(lexicon.repayments))))
    return std::nullopt;
  const auto money = read->of(Kind::Money), periods = read->of(Kind::Period);
  const std::size_t times = periods.size() + (read->said_period ? 1 : 0);
  if (money.size() != 1 || times != 1 || money.size() + periods.size() != read->parts.size()) return std::nullopt;
  Reading reading;
  for (const Part& part : read->parts) reading.use(read->text.words[part.word].span);
  if (read->said_period) reading.use(read->text.words[read->said_period->word].span);
  return reading;
}

}  // namespace oxel
