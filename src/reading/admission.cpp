#include "reading/admission.h"

#include <algorithm>
#include <limits>
#include <map>

#include "reading/reading.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kAdmissionTexts("reading/texts.txt");

struct AdmissionKind {
  std::string name;
  Texts words;
};
BOOST_DESCRIBE_STRUCT(AdmissionKind, (), (name, words))

struct AdmissionPeople {
  std::string kind;
  Texts words;
};
BOOST_DESCRIBE_STRUCT(AdmissionPeople, (), (kind, words))

struct AdmissionWords {
  std::string comment;
  std::vector<AdmissionKind> kinds;
  std::vector<AdmissionPeople> people;
  Texts plurals;
  Texts entry;
  Texts from;
  Texts below;
  Texts up_to;
  Texts range_lead;
  Texts range_joins;
  Texts between;
  Texts years;
  Texts free;
  Texts younger;
  Texts ages_lead;
  Texts age_joins;
  Texts days;
  Texts per;
  Texts money_signs;
  Texts price_joins;
  Texts skip;
  Texts asks_one;
  Texts not_extras;
  Texts possessives;
  /// "im monat", "pro jahr", "monatlich": a fee paid for a period, which no entry is.
  Texts period_leads;
  Texts periods;
  Texts period_adverbs;
  /// "ticket 80 €, ich krieg 25 % rabatt": a rate is no price of a kind, and leaves the message to the readers of
  /// shares.
  Texts rate_signs;
  double adult_age = 18;
};
BOOST_DESCRIBE_STRUCT(AdmissionWords, (),
                      (comment, kinds, people, plurals, entry, from, below, up_to, range_lead, range_joins, between,
                       years, free, younger, ages_lead, age_joins, days, per, money_signs, price_joins, skip, asks_one,
                       not_extras, possessives, period_leads, periods, period_adverbs, rate_signs, adult_age))

const AdmissionWords& admission_words() {
  static const AdmissionWords words = read_asset<AdmissionWords>("reading/admission_words.json");
  return words;
}

/// A word of the message, a number with its value.
struct Token {
  TextSpan span;
  std::string folded;
  std::optional<NumberPart> number;
};

bool names(std::string_view word, const Texts& stems) {
  return std::ranges::any_of(
      stems, [&](const std::string& stem) { return stem.size() <= 3 ? word == stem : word.starts_with(stem); });
}

/// What a kind of person pays and which ages it holds: from `lowest` up to below `beyond`.
struct Kind {
  std::optional<double> price;
  std::string price_text;
  double lowest = 0;
  double beyond = std::numeric_limits<double>::infinity();
  bool bounded = false;
  bool free = false;
};

/// Someone who goes, of a kind by the words that name them, perhaps of an age.
struct Person {
  std::string kind;
  std::optional<double> age;
  TextSpan words;
};

class AdmissionText {
 public:
  explicit AdmissionText(std::string_view message) : message_(message) {
    const std::vector<NumberPart> numbers = numbers_in(message);
    auto number = numbers.begin();
    for (const Word& token : tokens_in(message)) {
      while (number != numbers.end() && number->span.end <= token.span.begin) ++number;
      if (number != numbers.end() && number->span.begin <= token.span.begin && token.span.end <= number->span.end) {
        if (tokens_.empty() || !tokens_.back().number || tokens_.back().span != number->span)
          tokens_.push_back({number->span, std::string(number->span.in(message)), *number});
        continue;
      }
      tokens_.push_back({token.span, token.folded, std::nullopt});
    }
    used_.assign(tokens_.size(), false);
  }

  std::optional<PriceQuestion> read() {
    const AdmissionWords& lexicon = admission_words();
    if (std::ranges::none_of(tokens_, [](const Token& token) { return token.number.has_value(); })) return {};
    if (!phrases_among(words_in(message_), lexicon.asks_one).empty()) return {};
    // "die kita kostet 320 € pro kind im monat, was im jahr": a fee for a period is no entry price.
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (is(at, lexicon.period_adverbs) || (is(at, lexicon.period_leads) && at + 1 < tokens_.size() &&
                                             is_one_of(tokens_[at + 1].folded, lexicon.periods)))
        return {};
    for (std::size_t at = 0; at + 1 < tokens_.size(); ++at)
      if (tokens_[at].number && is(at + 1, lexicon.rate_signs)) return {};
    read_kinds();
    if (declined_) return {};
    read_entry_price();
    if (std::ranges::none_of(kinds_, [](const auto& kind) { return kind.second.price || kind.second.free; }) &&
        !entry_price_)
      return {};
    read_people();
    read_days_and_extras();
    if (people_.empty()) return {};
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (tokens_[at].number && !used_[at]) return {};
    return priced();
  }

 private:
  bool is(std::size_t at, const Texts& stems) const {
    return at < tokens_.size() && !tokens_[at].number && names(tokens_[at].folded, stems);
  }
  bool is_number(std::size_t at) const { return at < tokens_.size() && tokens_[at].number && !used_[at]; }
  double value(std::size_t at) const { return tokens_[at].number->value; }
  void take(std::size_t at) {
    used_[at] = true;
    reading_.use(tokens_[at].span);
  }

  std::string kind_at(std::size_t at) const {
    if (at >= tokens_.size() || tokens_[at].number) return {};
    for (const AdmissionKind& kind : admission_words().kinds)
      if (names(tokens_[at].folded, kind.words)) return kind.name;
    return {};
  }
  std::string person_at(std::size_t at) const {
    if (at >= tokens_.size() || tokens_[at].number) return {};
    for (const AdmissionPeople& people : admission_words().people)
      if (names(tokens_[at].folded, people.words)) return people.kind;
    return {};
  }

  /// "ab 6 jahren", "unter 6", "bis 17", "von 14-17", "zwischen 6 und 12" behind a kind's word; the token behind.
  std::size_t read_bounds(std::size_t at, Kind& kind) {
    const AdmissionWords& lexicon = admission_words();
    // "ein kind (10)": a bracket without a bound holds an age, which is no price of the kind.
    const std::size_t start = at;
    if (at < tokens_.size() && tokens_[at].folded == "(") ++at;
    const auto range = [&](const Texts& joins) {
      if (!is_number(at + 1) || !is(at + 2, joins) || !is_number(at + 3)) return false;
      kind.lowest = value(at + 1);
      kind.beyond = value(at + 3) + 1;
      for (std::size_t token = at; token <= at + 3; ++token) take(token);
      at += 4;
      return true;
    };
    bool bounded = false;
    if (is_number(at) && is(at + 1, {"-"}) && is_number(at + 2)) {
      --at;
      bounded = range({"-"});
    } else if (is(at, lexicon.range_lead)) {
      bounded = range(lexicon.range_joins);
    } else if (is(at, lexicon.between)) {
      bounded = range({"und"});
    } else if (is_number(at + 1) && (is(at, lexicon.from) || is(at, lexicon.below) || is(at, lexicon.up_to))) {
      const double bound = value(at + 1);
      if (is(at, lexicon.from)) kind.lowest = bound;
      if (is(at, lexicon.below)) kind.beyond = bound;
      if (is(at, lexicon.up_to)) kind.beyond = bound + 1;
      take(at);
      take(at + 1);
      at += 2;
      bounded = true;
    }
    if (!bounded) return start;
    kind.bounded = true;
    while (is(at, lexicon.years) || (at < tokens_.size() && tokens_[at].folded == ")")) ++at;
    return at;
  }

  /// A price right behind `at`, over words that join it: "18", "zahlen 20", "3,50 €". Its token, or none.
  std::optional<std::size_t> price_behind(std::size_t at) const {
    for (std::size_t skipped = 0; skipped <= 2 && at < tokens_.size(); ++skipped, ++at) {
      // "normal 2 stunden": an amount of time or of any other kind than money is no price.
      if (const auto unit = is_number(at) ? unit_behind(message_, tokens_[at].span) : std::nullopt;
          unit && unit->quantity != "Geldbetrag")
        return std::nullopt;
      if (is_number(at)) return tokens_[at].number->spelled ? std::nullopt : std::optional<std::size_t>(at);
      if (!is(at, admission_words().skip)) return std::nullopt;
    }
    return std::nullopt;
  }
  void take_price(std::size_t at, Kind& kind) {
    kind.price = value(at);
    kind.price_text = plain_number(value(at));
    take(at);
    if (is(at + 1, admission_words().money_signs)) take(at + 1);
    read_per_day(at + 1);
  }
  void read_per_day(std::size_t at) {
    if (is(at, admission_words().money_signs)) ++at;
    if (is(at, admission_words().per) && is(at + 1, admission_words().days)) {
      per_day_ = true;
      reading_.use({tokens_[at].span.begin, tokens_[at + 1].span.end});
    }
  }

  /// Each kind's word with its bounds, its price or that it goes free: "kinder ab 6 jahren 3,50", "9 für kinder",
  /// "45 € pro tag für erwachsene", "senioren ab 65 zahlen 20", "jüngere frei".
  void read_kinds() {
    const AdmissionWords& lexicon = admission_words();
    for (std::size_t at = 0; at < tokens_.size(); ++at) {
      if (is(at, lexicon.younger) && is(at + 1, lexicon.free)) {
        younger_free_ = true;
        priced_words_.push_back(at);
        reading_.use({tokens_[at].span.begin, tokens_[at + 1].span.end});
        continue;
      }
      const std::string name = kind_at(at);
      if (name.empty()) continue;
      Kind kind = kinds_.contains(name) ? kinds_[name] : Kind{};
      const bool had_price = kind.price.has_value(), had_bounds = kind.bounded;
      kind.bounded = false;
      const std::size_t behind = read_bounds(at + 1, kind);
      const bool bounded_here = kind.bounded;
      kind.bounded |= had_bounds;
      bool priced = false;
      if (is(behind, lexicon.free)) {
        kind.free = true;
        reading_.use(tokens_[behind].span);
        priced = true;
      } else if (const auto price = price_behind(behind); price && !is_counted(*price)) {
        take_price(*price, kind);
        priced = true;
      } else if (at >= 2 && is(at - 1, lexicon.price_joins)) {
        // "9 für kinder", "8 € pro erwachsener", "45 € pro tag für erwachsene".
        std::size_t back = at - 2;
        if (back >= 1 && is(back, lexicon.days) && is(back - 1, lexicon.per)) {
          per_day_ = true;
          reading_.use({tokens_[back - 1].span.begin, tokens_[back].span.end});
          back = back >= 2 ? back - 2 : back;
        }
        if (back >= 1 && is(back, lexicon.money_signs)) {
          reading_.use(tokens_[back].span);
          --back;
        }
        if (is_number(back) && !tokens_[back].number->spelled) {
          kind.price = value(back);
          kind.price_text = plain_number(value(back));
          take(back);
          priced = true;
        }
      }
      // "4 kinder (zwischen 3 und 9 jahre alt)": ages without a price describe the people, which this reader leaves
      // to others.
      if (!priced && bounded_here) declined_ = true;
      if (!priced) continue;
      // Two prices for one kind: not a story this reader knows, and the second was taken for nothing.
      if (had_price && priced) {
        declined_ = true;
        return;
      }
      priced_words_.push_back(at);
      reading_.use(tokens_[at].span);
      kinds_[name] = kind;
      order_.push_back(name);
    }
  }

  /// "eintritt 9 €": one price for all who have no kind of their own.
  void read_entry_price() {
    for (std::size_t at = 0; at + 1 < tokens_.size(); ++at) {
      if (!is(at, admission_words().entry) || !kind_at(at + 1).empty()) continue;
      if (const auto price = price_behind(at + 1); price && !entry_price_) {
        entry_price_ = value(*price);
        entry_text_ = plain_number(value(*price));
        reading_.use(tokens_[at].span);
        take(*price);
        if (is(*price + 1, admission_words().money_signs)) take(*price + 1);
        read_per_day(*price + 1);
      }
    }
  }

  /// A count before a kind or a person: "2 erwachsene", "meine 2 töchter".
  bool is_counted(std::size_t at) const {
    return at + 1 < tokens_.size() && tokens_[at].number && (!kind_at(at + 1).empty() || !person_at(at + 1).empty());
  }

  /// Ages behind a person, in brackets or after "mit": "(6 und 9)", "mit 4 und 7". Empty where none stand there.
  std::vector<double> ages_behind(std::size_t& at) {
    const AdmissionWords& lexicon = admission_words();
    std::size_t from = at;
    const bool bracket = from < tokens_.size() && tokens_[from].folded == "(";
    if (!bracket && !is(from, lexicon.ages_lead)) return {};
    ++from;
    std::vector<double> ages;
    std::vector<std::size_t> taken;
    while (is_number(from) && !is(from + 1, lexicon.days) && !is(from + 1, lexicon.money_signs)) {
      ages.push_back(value(from));
      taken.push_back(from);
      ++from;
      if (is(from, lexicon.years)) ++from;
      if (!is(from, lexicon.age_joins) || !is_number(from + 1)) break;
      ++from;
    }
    if (ages.empty() || (bracket && (from >= tokens_.size() || tokens_[from].folded != ")"))) return {};
    for (std::size_t token : taken) take(token);
    at = from + (bracket ? 1 : 0);
    return ages;
  }

  /// Who goes: "ich", "meine frau", "unser sohn (15)", "2 erwachsene", "meine 2 töchter (6 und 9)", "kinder mit 4 und
  /// 7".
  void read_people() {
    const AdmissionWords& lexicon = admission_words();
    bool teller = false;
    for (std::size_t at = 0; at < tokens_.size(); ++at) {
      if (std::ranges::find(priced_words_, at) != priced_words_.end()) continue;
      std::optional<double> count;
      std::size_t word = at;
      if (is_number(at) && is_counted(at)) {
        count = value(at);
        take(at);
        word = at + 1;
      }
      std::string kind = kind_at(word);
      if (kind.empty()) kind = person_at(word);
      // "mein neffe (11)": after a possessive any noun is a person, of the kind their age gives.
      const bool possessed = word > 0 && is(word - (count ? 2 : 1), lexicon.possessives) && word < tokens_.size() &&
                             !tokens_[word].number && is_alphabetic_word(tokens_[word].folded);
      if (kind.empty() && possessed) kind = "someone";
      if (kind.empty()) continue;
      // "ich" and "mich" name the teller once.
      if (is(word, {"ich", "mich", "selbst"})) {
        at = word;
        if (teller) continue;
        teller = true;
      }
      reading_.use(tokens_[word].span);
      std::size_t behind = word + 1;
      const std::vector<double> ages = ages_behind(behind);
      const TextSpan words{tokens_[at].span.begin, tokens_[word].span.end};
      if (!ages.empty()) {
        if (count && *count != static_cast<double>(ages.size())) {
          unknown_.push_back(words);
          return;
        }
        for (double age : ages) people_.push_back({kind, age, words});
      } else if (count) {
        if (*count < 1 || *count > 1000 || *count != static_cast<int>(*count)) return;
        for (int one = 0; one < static_cast<int>(*count); ++one) people_.push_back({kind, std::nullopt, words});
      } else if (is(word, lexicon.plurals)) {
        unknown_.push_back(words);
      } else {
        people_.push_back({kind, std::nullopt, words});
      }
      at = behind - 1;
    }
  }

  /// "3 tage": the days a price per day is paid for; "parken 4", "popcorn 5 €": a price paid once.
  void read_days_and_extras() {
    const AdmissionWords& lexicon = admission_words();
    for (std::size_t at = 0; at < tokens_.size(); ++at) {
      if (!is_number(at) || tokens_[at].number->spelled) continue;
      if (is(at + 1, lexicon.days) && !days_) {
        days_ = value(at);
        take(at);
        take(at + 1);
        continue;
      }
      const bool noun_before = at > 0 && !tokens_[at - 1].number && is_alphabetic_word(tokens_[at - 1].folded) &&
                               kind_at(at - 1).empty() && person_at(at - 1).empty() && !is(at - 1, lexicon.not_extras);
      if (!noun_before) continue;
      extras_.push_back(plain_number(value(at)));
      reading_.use(tokens_[at - 1].span);
      take(at);
      if (is(at + 1, lexicon.money_signs)) take(at + 1);
    }
  }
  static bool is_alphabetic_word(std::string_view word) {
    return !word.empty() && std::ranges::all_of(word, [](char c) { return (c >= 'a' && c <= 'z'); });
  }

  /// The kind whose price `person` pays, "" where they go free; nothing where no price is told for them.
  std::optional<std::string> kind_of(Person person) const {
    if (person.kind == "someone")
      person.kind = person.age && *person.age < admission_words().adult_age ? "child" : "adult";
    if (person.age) {
      for (const std::string& name : order_) {
        const Kind& kind = kinds_.at(name);
        if (kind.bounded && *person.age >= kind.lowest && *person.age < kind.beyond)
          return kind.free ? std::string() : name;
      }
      // "jüngere frei": younger than every kind that names its youngest age.
      double lowest = std::numeric_limits<double>::infinity();
      for (const auto& [name, kind] : kinds_)
        if (kind.bounded && kind.lowest > 0) lowest = std::min(lowest, kind.lowest);
      if (younger_free_ && *person.age < lowest) return std::string();
    }
    const auto own = kinds_.find(person.kind);
    if (own != kinds_.end() && !own->second.bounded && own->second.price) return person.kind;
    // An adult by age pays the adults' price; a kind bounded by ages holds nobody without an age.
    if (person.age && *person.age >= admission_words().adult_age) {
      const auto adults = kinds_.find("adult");
      if (adults != kinds_.end() && !adults->second.bounded && adults->second.price) return std::string("adult");
    }
    if (entry_price_) return std::string("entry");
    return std::nullopt;
  }

  std::optional<PriceQuestion> priced() {
    std::map<std::string, int> counts;
    std::vector<std::string> kinds_in_order;
    for (const Person& person : people_) {
      const std::optional<std::string> kind = kind_of(person);
      if (!kind) {
        unknown_.push_back(person.words);
        continue;
      }
      if (kind->empty()) continue;
      if (!counts.contains(*kind)) kinds_in_order.push_back(*kind);
      ++counts[*kind];
    }
    if (!unknown_.empty()) {
      PriceQuestion question{
          .missing = kAdmissionTexts.fill("admission_price_missing", quoted_parts(message_, {unknown_.front()}))};
      question.reading = reading_;
      for (const Token& token : tokens_)
        if (token.number) question.reading.use(token.span);
      return question;
    }
    if (kinds_in_order.empty()) return {};
    Texts terms;
    for (const std::string& kind : kinds_in_order) {
      const std::string& price = kind == "entry" ? entry_text_ : kinds_.at(kind).price_text;
      terms.push_back(counts[kind] == 1 ? price : fmt::format("{} * {}", counts[kind], price));
    }
    std::string sum = join(terms, " + ");
    if (days_) {
      if (!per_day_) return {};
      sum = fmt::format("{} * {}", terms.size() > 1 ? "(" + sum + ")" : sum, plain_number(*days_));
    } else if (per_day_) {
      return {};
    }
    for (const std::string& extra : extras_) sum += " + " + extra;
    PriceQuestion question{.sum = std::move(sum)};
    question.reading = reading_;
    return question;
  }

  std::string_view message_;
  std::vector<Token> tokens_;
  std::vector<bool> used_;
  Reading reading_;
  std::map<std::string, Kind> kinds_;
  std::vector<std::string> order_;
  std::vector<std::size_t> priced_words_;
  std::vector<Person> people_;
  std::vector<TextSpan> unknown_;
  std::vector<std::string> extras_;
  std::optional<double> entry_price_;
  std::string entry_text_;
  std::optional<double> days_;
  bool per_day_ = false;
  bool younger_free_ = false;
  bool declined_ = false;
};

}  // namespace

std::optional<PriceQuestion> admission_in(std::string_view message) { return AdmissionText(message).read(); }

}  // namespace oxel
