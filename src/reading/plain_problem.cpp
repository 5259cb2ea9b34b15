#include "reading/plain_problem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "reading/amounts.h"
#include "reading/asked_quantities.h"
#include "reading/number_tokens.h"
#include "reading/reading.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/text.h"

namespace oxel {
namespace {

struct PeriodNames {
  std::string name;
  /// A count of them in a reply: "25 Tage".
  std::string shown;
  Texts nouns;
  /// The smaller periods it holds a whole number of: a week holds 7 days.
  std::vector<std::pair<std::string, std::string>> contains;
};
BOOST_DESCRIBE_STRUCT(PeriodNames, (), (name, shown, nouns, contains))

struct PlainProblemWords {
  std::string comment;
  Texts asking;
  Texts percent_signs;
  Texts of_whole;
  Texts times;
  std::vector<std::pair<std::string, std::string>> times_words;
  Texts each;
  Texts per;
  Texts spans;
  std::vector<PeriodNames> periods;
  Texts sums;
  Texts differences;
  Texts sides;
  Texts areas;
  Texts not_in_shares;
  Texts not_in_sums;
  Texts not_in_rates;
  Texts verbs;
  Texts earlier;
  Texts prices;
  Texts equals;
  Texts spends;
  Texts rises;
  /// "15 % mehr", "5 % teurer": a rate named as the change of an amount, which is no share of a whole.
  Texts rate_changes;
  Texts falls;
  Texts not_in_gaps;
  Texts group_ends;
  Texts fillers;
  Texts not_roles;
  Texts each_right_before;
  Texts value_verbs;
  Texts rests;
  Texts consumed;
  Texts states;
  Texts shares_out;
  Texts heads;
  Texts people;
  Texts fills;
  Texts capacities;
  Texts lasts;
  Texts totals;
  Texts money_gaps;
};
BOOST_DESCRIBE_STRUCT(PlainProblemWords, (),
                      (comment, asking, percent_signs, of_whole, times, times_words, each, per, spans, periods, sums,
                       differences, sides, areas, not_in_shares, not_in_sums, not_in_rates, verbs, earlier, prices,
                       equals, spends, rises, rate_changes, falls, not_in_gaps, group_ends, fillers, not_roles,
                       each_right_before, value_verbs, rests, consumed, states, shares_out, heads, people, fills,
                       capacities, lasts, totals, money_gaps))

const PlainProblemWords& plain_problem_words() {
  static const auto words = read_asset<PlainProblemWords>("reading/plain_problem_words.json");
  return words;
}

std::optional<Fraction> periods_in(std::string_view periods, std::string_view per);

/// A number of the message and what stands around it.
struct Role {
  TextSpan span;
  Fraction value;
  /// The token of the number, and the first token behind it and its unit.
  std::size_t at = 0;
  std::size_t behind = 0;
  std::optional<UnitBehind> unit;
  bool is_percent = false;
  bool is_times = false;
  /// Named as a share in words: "ein viertel", "die hälfte".
  bool is_share = false;
  /// "einen" of "in einem jahr", "für einen tag": one period named by its article.
  bool is_article = false;
  /// The period that the number counts ("9 monaten"), or that it is counted in ("15 € pro monat").
  std::string periods;
  std::string per;
  /// The word behind a number without a unit: the things it counts ("10 fahrten").
  std::string noun;
};

class PlainText {
 public:
  explicit PlainText(std::string_view message) : message_(message), tokens_(number_tokens_in(message)) {}

  std::string_view word(std::size_t at) const {
    return at < tokens_.size() && !tokens_[at].number ? std::string_view(tokens_[at].folded) : "";
  }
  bool is(std::size_t at, const Texts& list) const { return is_one_of(word(at), list); }
  bool any(const Texts& list) const {
    for (std::size_t at = 0; at < tokens_.size(); ++at)
      if (is(at, list)) return true;
    return false;
  }
  const std::vector<NumberToken>& tokens() const { return tokens_; }
  std::string_view message() const { return message_; }

  /// The period named at a token, if one is.
  std::string period_at(std::size_t at) const {
    for (const PeriodNames& period : plain_problem_words().periods)
      if (is(at, period.nouns)) return period.name;
    return "";
  }

  std::vector<Role> roles(std::vector<TextSpan>& clock_times) const {
    const PlainProblemWords& lexicon = plain_problem_words();
    std::vector<Role> roles;
    for (std::size_t at = 0; at < tokens_.size(); ++at) {
      const std::string_view folded = word(at);
      const auto times_word =
          std::ranges::find(lexicon.times_words, folded, [](const auto& pair) { return std::string_view(pair.first); });
      if (times_word != lexicon.times_words.end()) {
        const auto value = exact_value_of(times_word->second);
        if (!value) continue;
        roles.push_back(Role{.span = tokens_[at].span, .value = *value, .at = at, .behind = at + 1, .is_times = true});
        continue;
      }
      // "nach einem jahr", "in einer woche": one period, in words that are no number elsewhere.
      if (!tokens_[at].number) {
        if (at > 0 && is(at - 1, lexicon.spans) && is_one_of(folded, {"ein", "einem", "einer", "einen"}) &&
            !period_at(at + 1).empty())
          roles.push_back(Role{.span = tokens_[at].span,
                               .value = *Fraction::of(1, 1),
                               .at = at,
                               .behind = at + 2,
                               .is_article = true,
                               .periods = period_at(at + 1)});
        continue;
      }
      const auto value = amount_of(*tokens_[at].number);
      if (!value) return {};
      Role role{.span = tokens_[at].span,
                .value = *value,
                .at = at,
                .behind = at + 1,
                .is_share = tokens_[at].number->spelled && tokens_[at].number->spelled->is_share};
      // "zweimal" is read as the number two; the count of times it is.
      if (message_.substr(role.span.end).starts_with("mal")) {
        role.is_times = true;
      } else if (is(at + 1, lexicon.percent_signs)) {
        role.is_percent = true;
        role.behind = at + 2;
      } else if (is(at + 1, lexicon.times)) {
        role.is_times = true;
        role.behind = at + 2;
      } else if (const std::string period = period_at(at + 1); !period.empty()) {
        role.periods = period;
        role.behind = at + 2;
      } else if ((role.unit = unit_behind(message_, role.span))) {
        role.behind = at + 1;
        while (role.behind < tokens_.size() && tokens_[role.behind].span.begin < role.unit->span.end) ++role.behind;
        // "40 cent", "50 ct": money is summed in euros.
        if (const ChatUnit* unit = chat_unit_for_symbol(role.unit->symbol);
            unit && unit->quantity == "Geldbetrag" && unit_scale(*unit) != *Fraction::of(1, 1))
          if (const auto euros = role.value * unit_scale(*unit)) {
            role.value = *euros;
            role.unit->symbol = "€";
          }
      }
      if (!role.is_percent && !role.is_times && !word(at + 1).empty() &&
          std::isalpha(static_cast<unsigned char>(word(at + 1)[0])))
        role.noun = word(at + 1);
      // "um 14 uhr 18 grad": a time of day says when a value was, and takes no part in the sum.
      if (role.noun == "uhr") {
        clock_times.push_back(role.span);
        continue;
      }
      roles.push_back(std::move(role));
    }
    // "15 € pro monat", "3 mal die woche", "jeden tag 2 liter": the period an amount or a count of times is in.
    for (Role& role : roles) {
      // "3 tage die woche", "2 tage in der woche": days in each week are a count of times per week.
      if (!role.periods.empty() && !(role.at > 0 && is(role.at - 1, lexicon.spans))) {
        const std::size_t at = is(role.behind, {"in"}) && is(role.behind + 1, {"der"}) ? role.behind + 1 : role.behind;
        const std::string per =
            is(at, lexicon.per) && (at != role.behind || !is(at, lexicon.spans)) ? period_at(at + 1) : "";
        const auto count = per.empty() ? std::nullopt : periods_in(per, role.periods);
        if (count && *count != *Fraction::of(1, 1)) {
          role.is_times = true;
          role.per = per;
          role.periods.clear();
          continue;
        }
      }
      if (!role.periods.empty() || role.is_percent) continue;
      for (std::size_t at = role.behind; at + 1 < tokens_.size() && at <= role.behind + 1; ++at)
        if (is(at, lexicon.per) && !is(at, lexicon.spans) && !period_at(at + 1).empty()) role.per = period_at(at + 1);
      // Before the number, with no other number between: "pro tag lese ich 25 seiten".
      for (std::size_t at = role.at >= 5 ? role.at - 5 : 0; role.per.empty() && at + 1 < role.at; ++at)
        if (is(at, lexicon.per) && !is(at, lexicon.spans) && !period_at(at + 1).empty() &&
            std::none_of(tokens_.begin() + static_cast<std::ptrdiff_t>(at),
                         tokens_.begin() + static_cast<std::ptrdiff_t>(role.at),
                         [](const NumberToken& token) { return token.number.has_value(); }))
          role.per = period_at(at + 1);
    }
    return roles;
  }

 private:
  std::string_view message_;
  std::vector<NumberToken> tokens_;
};

/// How many of `per` a span of `periods` holds: 12 months in a year, 7 days in a week.
std::optional<Fraction> periods_in(std::string_view periods, std::string_view per) {
  if (periods == per) return *Fraction::of(1, 1);
  for (const PeriodNames& period : plain_problem_words().periods)
    if (period.name == periods)
      for (const auto& [smaller, count] : period.contains)
        if (smaller == per) return exact_value_of(count);
  return std::nullopt;
}

/// The value in the verifier's notation, exact: "3.2", or "(1/3)" where it has no short decimal.
std::string decimal(const Fraction& value) {
  const std::string shown = german_amount(value);
  if (shown.starts_with("≈") || exact_value_of(replace_all(shown, ",", ".")) != value)
    return "(" + value.fraction_text() + ")";
  return replace_all(shown, ",", ".");
}

bool is_money(const Role& role) { return role.unit && role.unit->quantity == "Geldbetrag"; }
bool same_unit(const Role& a, const Role& b) {
  return a.unit.has_value() == b.unit.has_value() && (!a.unit || a.unit->symbol == b.unit->symbol);
}

PriceQuestion question(std::string sum, const std::vector<Role>& roles, std::string_view message,
                       const Role* unit_from) {
  PriceQuestion asked{.sum = std::move(sum), .is_money = unit_from && is_money(*unit_from)};
  if (unit_from && unit_from->unit && !asked.is_money) asked.unit = unit_from->unit->symbol;
  for (const Role& role : roles) {
    use_with_unit(asked.reading, message, role.span);
    asked.reading.use(role.span);
  }
  return asked;
}

std::optional<PriceQuestion> share_of_whole(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() != 2 || roles[0].is_percent == roles[1].is_percent || text.any(lexicon.not_in_shares))
    return std::nullopt;
  const Role& rate = roles[0].is_percent ? roles[0] : roles[1];
  const Role& whole = roles[0].is_percent ? roles[1] : roles[0];
  // "12 % davon", "15 % von 80", "vom gehalt 2500 €".
  const bool of_whole = text.is(rate.behind, lexicon.of_whole) ||
                        (whole.at > 0 && text.is(whole.at - 1, {"von", "vom"})) ||
                        (whole.at > 1 && text.is(whole.at - 2, {"vom"})) || text.any({"davon"});
  // "12 % davon sind 384 €": the amount is the part.
  for (std::size_t at = rate.behind; whole.at > rate.at && at < whole.at; ++at)
    if (text.is(at, lexicon.equals)) return std::nullopt;
  if (!of_whole || whole.is_times || !whole.periods.empty() || !whole.per.empty()) return std::nullopt;
  return question(decimal(rate.value) + " % * " + decimal(whole.value), roles, text.message(), &whole);
}

/// Whether a word of each one stands close before `role`, with no number between: "mit je 18", "jedes mal für 65
/// euro", "an jedem sitzen 6", "à 89 euro".
bool each_before(const PlainText& text, const Role& role) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (role.at > 0 && text.is(role.at - 1, lexicon.each_right_before)) return true;
  for (std::size_t at = role.at >= 3 ? role.at - 3 : 0; at < role.at; ++at)
    if (text.is(at, lexicon.each) && std::none_of(text.tokens().begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                                  text.tokens().begin() + static_cast<std::ptrdiff_t>(role.at),
                                                  [](const NumberToken& token) { return token.number.has_value(); }))
      return true;
  return false;
}

/// A count of groups and what each of them holds.
struct Groups {
  const Role* count = nullptr;
  const Role* size = nullptr;
};

/// "3 bleche mit je 18 plätzchen", "je 3 äpfel, es sind 14 kinder", "5 mal getankt, jedes mal für 65 euro", "jede der
/// 4 klassen hat 25 kinder": a bare count of things or of times, and an amount that a word of each one ties to them.
std::optional<Groups> groups_of(const PlainText& text, const Role& a, const Role& b) {
  const auto is_count = [](const Role& role) {
    return !role.unit && !role.is_percent && role.periods.empty() && (role.is_times || !role.noun.empty());
  };
  const auto is_size = [](const Role& role) {
    return !role.is_percent && !role.is_times && role.periods.empty() && role.per.empty() &&
           (role.unit || !role.noun.empty());
  };
  // "jede der 4 klassen hat 25 kinder": the word of each one names the groups.
  const auto names_groups = [&](const Role& role) {
    return role.at > 1 && text.is(role.at - 2, plain_problem_words().each) && text.is(role.at - 1, {"der", "dieser"});
  };
  for (const auto& [count, size] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    if (!is_count(*count) || !is_size(*size) || names_groups(*size)) continue;
    if (names_groups(*count) || each_before(text, *size)) return Groups{count, size};
  }
  return std::nullopt;
}

/// "3 mal die woche 8 km, wie viel in 4 wochen", "spart 15 € pro monat, wie viel nach 9 monaten".
std::optional<PriceQuestion> rate_over_periods(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (text.any(lexicon.not_in_rates)) return std::nullopt;
  const Role* times = nullptr;
  const Role* amount = nullptr;
  const Role* span = nullptr;
  std::vector<const Role*> others;
  for (const Role& role : roles) {
    if (role.is_percent) return std::nullopt;
    if (role.is_times || !role.periods.empty()) {
      const Role*& slot = role.is_times ? times : span;
      if (slot) return std::nullopt;
      slot = &role;
    } else {
      others.push_back(&role);
    }
  }
  // "jede woche 3 trainings à 90 minuten": groups in each period, each of a size, count as times per period.
  if (others.size() == 2 && !times) {
    const auto groups = groups_of(text, *others[0], *others[1]);
    if (!groups) return std::nullopt;
    times = groups->count;
    amount = groups->size;
  } else if (others.size() == 1) {
    amount = others.front();
  }
  if (!amount || !span) return std::nullopt;
  // The period is told once: of the count of times, or of the amount.
  const std::string per = times ? times->per : amount->per;
  if (per.empty() || (times && !amount->per.empty() && amount->per != per)) return std::nullopt;
  if (span->at == 0 || !text.is(span->at - 1, lexicon.spans)) return std::nullopt;
  const auto count = periods_in(span->periods, per);
  if (!count) return std::nullopt;
  std::string sum = decimal(amount->value);
  if (times) sum += " * " + decimal(times->value);
  sum += " * " + decimal(span->value);
  if (*count != *Fraction::of(1, 1)) sum += " * " + decimal(*count);
  PriceQuestion asked = question(std::move(sum), roles, text.message(), amount);
  if (!amount->unit && !amount->noun.empty())
    asked.unit = std::string(
        text.message().substr(text.tokens()[amount->at + 1].span.begin,
                              text.tokens()[amount->at + 1].span.end - text.tokens()[amount->at + 1].span.begin));
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (!text.period_at(at).empty() || text.is(at, lexicon.times)) asked.reading.use(text.tokens()[at].span);
  use_role_words(asked.reading, text.message(), {"each"});
  return asked;
}

/// Whether the clause that asks asks what one of a group gets: "wie viel kriegt jeder", "pro person", "pro kind".
bool asks_each_one(const PlainText& text) {
  const PlainProblemWords& lexicon = plain_problem_words();
  const TextSpan asking = asking_clause(text.message());
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && asking.begin != asking.end &&
        (text.is(at, lexicon.each) ||
         (text.is(at, {"pro", "je", "fuer"}) && at + 1 < text.tokens().size() && !text.word(at + 1).empty())))
      return true;
  return false;
}

/// "die 240 seiten lese ich in 12 tagen, wie viele seiten am tag": an amount over a span of periods, for each period
/// the question names.
std::optional<PriceQuestion> amount_per_period(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() != 2 || text.any(lexicon.not_in_rates)) return std::nullopt;
  const Role& span = roles[0].periods.empty() ? roles[1] : roles[0];
  const Role& amount = &span == &roles[0] ? roles[1] : roles[0];
  if (span.periods.empty() || span.at == 0 || !text.is(span.at - 1, lexicon.spans) || !amount.periods.empty() ||
      !amount.per.empty() || amount.is_percent || amount.is_times || (!amount.unit && amount.noun.empty()) ||
      span.value == Fraction())
    return std::nullopt;
  // The period each one is asked for: "am tag", "pro woche".
  const TextSpan asking = asking_clause(text.message());
  std::string per;
  for (std::size_t at = 1; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && asking.begin != asking.end && text.is(at - 1, lexicon.per) &&
        !text.period_at(at).empty())
      per = text.period_at(at);
  const auto count = per.empty() ? std::nullopt : periods_in(span.periods, per);
  if (!count) return std::nullopt;
  std::string sum = decimal(amount.value) + " / " + decimal(span.value);
  if (*count != *Fraction::of(1, 1)) sum += " / " + decimal(*count);
  PriceQuestion asked = question(std::move(sum), roles, text.message(), &amount);
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (!text.period_at(at).empty()) asked.reading.use(text.tokens()[at].span);
  return asked;
}

/// "3 bleche mit je 18 plätzchen", "jede der 4 klassen hat 25 kinder", "26 kinder, jedes zahlt 4,50 €".
std::optional<PriceQuestion> groups_of_each(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() != 2 || text.any(lexicon.not_in_rates) || text.any({"pro"}) || asks_each_one(text))
    return std::nullopt;
  const auto groups = groups_of(text, roles[0], roles[1]);
  if (!groups) return std::nullopt;
  const Role& count = *groups->count;
  const Role& size = *groups->size;
  // "6 mal am tag, jede fahrt 35 km, wie viele km am tag": a count of times per period answers for that period.
  const TextSpan asking = asking_clause(text.message());
  if (!count.per.empty()) {
    bool asked_for_it = false;
    for (std::size_t at = 0; at < text.tokens().size(); ++at)
      asked_for_it = asked_for_it || (text.tokens()[at].span.begin >= asking.begin && text.period_at(at) == count.per);
    if (!asked_for_it) return std::nullopt;
  }
  if (size.unit && size.unit->quantity == "Zeit" && !count.is_times) return std::nullopt;
  // "30 kekse, je 6 in eine tüte, wie viele tüten": the groups are asked, to be divided into; "jedes soll 4,50 € für
  // den ausflug zahlen" names what for.
  for (std::size_t end = size.behind; end <= size.behind + 1 && end < text.tokens().size(); ++end) {
    if (!text.is(end, lexicon.group_ends)) continue;
    std::size_t into = end + 1;
    while (into < text.tokens().size() && text.is(into, {"eine", "einen", "ein", "einem", "einer", "die", "den", "das",
                                                         "der", "dem", "jede", "jeden", "jedes"}))
      ++into;
    for (std::size_t at = 0; at < text.tokens().size(); ++at)
      if (text.tokens()[at].span.begin >= asking.begin && into < text.tokens().size() &&
          names_same_thing(text.word(at), text.word(into)))
        return std::nullopt;
  }
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && asking.begin != asking.end && at != count.at + 1 &&
        !count.noun.empty() && names_same_thing(text.word(at), count.noun))
      return std::nullopt;
  PriceQuestion asked = question(decimal(count.value) + " * " + decimal(size.value), roles, text.message(), &size);
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.is(at, lexicon.times) || text.is(at, lexicon.each_right_before) || text.period_at(at) == count.per)
      asked.reading.use(text.tokens()[at].span);
  use_role_words(asked.reading, text.message(), {"each"});
  return asked;
}

/// The people or things something is shared out to: named as each one in the question ("jedes kind", "pro seite"),
/// as people where each one is asked ("wir sind 6 leute, wie viel kriegt jeder"), or by the words that share out
/// ("auf 7 kinder verteilt", "4 freunde teilen sich").
bool shares_to(const PlainText& text, const Role& role) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (role.unit || role.noun.empty() || role.is_percent || role.is_times || !role.periods.empty() || !role.per.empty())
    return false;
  const TextSpan asking = asking_clause(text.message());
  for (std::size_t at = 1; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && at != role.at + 1 &&
        names_same_thing(text.word(at), role.noun) &&
        (text.is(at - 1, lexicon.each) || text.is(at - 1, {"pro", "je", "fuer"})))
      return true;
  const bool are_people = text.is(role.at + 1, lexicon.people);
  if (are_people && asks_each_one(text)) return true;
  return (are_people || (role.at > 0 && text.is(role.at - 1, {"auf", "unter", "an"}))) && text.any(lexicon.shares_out);
}

/// "56 bonbons auf 7 kinder verteilt, wie viele bekommt jedes kind", "3 pizzen mit je 8 stücken, wir sind 6 leute,
/// wie viele stücke kriegt jeder": what is shared out, or groups of it, over those who share it. Money is left to the
/// readers of shared bills, which know who pays nothing.
std::optional<PriceQuestion> shared_out(const PlainText& text, const std::vector<Role>& roles) {
  if (roles.size() < 2 || roles.size() > 3 || !asks_each_one(text) || std::ranges::any_of(roles, is_money))
    return std::nullopt;
  const Role* sharers = nullptr;
  for (const Role& role : roles)
    if (shares_to(text, role)) {
      if (sharers) return std::nullopt;
      sharers = &role;
    }
  if (!sharers || sharers->value == Fraction()) return std::nullopt;
  std::vector<const Role*> whole;
  for (const Role& role : roles)
    if (&role != sharers) whole.push_back(&role);
  std::string sum;
  const Role* unit_from = whole.front();
  if (whole.size() == 2) {
    const auto groups = groups_of(text, *whole[0], *whole[1]);
    if (!groups) return std::nullopt;
    // "26 schüler und 2 lehrer, jedes kind braucht 3, wie viele für die kinder": what each of the kind asked for
    // needs is no group of a count of another kind.
    const Role& size = *groups->size;
    const TextSpan asking = asking_clause(text.message());
    const auto asked_about = [&](std::string_view noun) {
      for (std::size_t at = 0; at < text.tokens().size(); ++at)
        if (text.tokens()[at].span.begin >= asking.begin && names_same_thing(text.word(at), noun)) return true;
      return false;
    };
    for (std::size_t at = size.at >= 4 ? size.at - 4 : 0; at + 1 < size.at; ++at)
      if (text.is(at, plain_problem_words().each) && !text.word(at + 1).empty() && !groups->count->noun.empty() &&
          asked_about(text.word(at + 1)) && !names_same_thing(text.word(at + 1), groups->count->noun))
        return std::nullopt;
    sum = decimal(groups->count->value) + " * " + decimal(groups->size->value);
    unit_from = groups->size;
  } else {
    // "jeder isst 2 würstchen", "wagen mit je 80 plätzen": what each one has is no whole to share out.
    const Role& amount = *whole.front();
    if (amount.is_percent || amount.is_times || !amount.periods.empty() || !amount.per.empty() ||
        (!amount.unit && amount.noun.empty()) || each_before(text, amount))
      return std::nullopt;
    sum = decimal(amount.value);
    // "gulasch für 8 personen 2 kg rindfleisch": an amount for some people is a portion, which its own reader weighs.
    if (amount.unit && sharers->at > 0 && text.is(sharers->at - 1, {"fuer"})) return std::nullopt;
  }
  PriceQuestion asked = question(sum + " / " + decimal(sharers->value), roles, text.message(), unit_from);
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.is(at, plain_problem_words().each_right_before) || text.is(at, plain_problem_words().shares_out))
      asked.reading.use(text.tokens()[at].span);
  use_role_words(asked.reading, text.message(), {"each"});
  return asked;
}

/// "wie viele tage reicht ein 15 kg sack, wenn der hund 600 g am tag frisst": a store over what is taken of it in
/// each period, in the periods asked, the units of the two made alike.
std::optional<PriceQuestion> supply_lasts(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() != 2 || !text.any(lexicon.lasts)) return std::nullopt;
  const Role& stock = roles[0].per.empty() ? roles[0] : roles[1];
  const Role& rate = &stock == &roles[0] ? roles[1] : roles[0];
  if (!stock.unit || !rate.unit || stock.unit->quantity != rate.unit->quantity || !stock.per.empty() ||
      rate.per.empty() || stock.is_percent || rate.is_percent || stock.is_times || rate.is_times ||
      !stock.periods.empty() || !rate.periods.empty() || rate.value == Fraction())
    return std::nullopt;
  const ChatUnit* stock_unit = chat_unit_for_symbol(stock.unit->symbol);
  const ChatUnit* rate_unit = chat_unit_for_symbol(rate.unit->symbol);
  if (!stock_unit || !rate_unit) return std::nullopt;
  // "wie viele wochen", or "wie lange" in the periods of the rate.
  const TextSpan asking = asking_clause(text.message());
  std::string periods;
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && asking.begin != asking.end && !text.period_at(at).empty() &&
        (at == 0 || !text.is(at - 1, lexicon.per)))
      periods = text.period_at(at);
  if (periods.empty()) periods = rate.per;
  const auto count = periods_in(periods, rate.per);
  const auto factor = unit_scale(*stock_unit) / unit_scale(*rate_unit);
  if (!count || !factor) return std::nullopt;
  std::string sum = decimal(stock.value);
  if (*factor != *Fraction::of(1, 1)) sum += " * " + decimal(*factor);
  sum += " / " + decimal(rate.value);
  if (*count != *Fraction::of(1, 1)) sum += " / " + decimal(*count);
  PriceQuestion asked = question(std::move(sum), roles, text.message(), nullptr);
  asked.is_money = false;
  for (const PeriodNames& period : lexicon.periods)
    if (period.name == periods) asked.unit = period.shown;
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (!text.period_at(at).empty() || text.is(at, lexicon.lasts)) asked.reading.use(text.tokens()[at].span);
  return asked;
}

/// Whether the thing counted in "wie viele gläser" is one that the amounts are of: the word behind one of them, a unit
/// of their kind, or none at all ("wie viel ist frei").
bool asks_for_their_kind(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  for (std::size_t at = 0; at + 1 < text.tokens().size(); ++at) {
    if (!text.is(at, {"viel", "viele", "wieviel", "wieviele"})) continue;
    const std::string_view asked = text.word(at + 1);
    if (asked.empty() || !std::isalpha(static_cast<unsigned char>(asked[0])) || text.is(at + 1, lexicon.fillers) ||
        text.is(at + 1, lexicon.rests) || text.is(at + 1, lexicon.percent_signs))
      continue;
    const ChatUnit* unit = unit_spelled(folded_for_units(text.tokens()[at + 1].span.in(text.message())));
    const bool theirs = std::ranges::any_of(roles, [&](const Role& role) {
      return (unit && role.unit && role.unit->quantity == unit->quantity) ||
             (!role.noun.empty() && (role.noun == asked || names_same_thing(role.noun, asked)));
    });
    if (!theirs) return false;
  }
  return true;
}

/// "der koffer darf 23 kg, 17,4 kg sind drin, wie viel darf noch rein", "512 gb, 387 gb belegt, wie viel ist frei",
/// "die tüte hatte 500 g, jetzt noch 320 g, wie viel hab ich gegessen", "60 % vom buch gelesen, 420 seiten, wie viele
/// fehlen noch": what a whole leaves beside a part of it, or what went of it between two states.
std::optional<PriceQuestion> rest_of_whole(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  const TextSpan asking = asking_clause(text.message());
  if (roles.size() < 2 || roles.size() > 3 || asking.begin == asking.end || !asks_for_their_kind(text, roles))
    return std::nullopt;
  bool asks_rest = false, asks_gone = false;
  for (std::size_t at = 0; at < text.tokens().size(); ++at) {
    if (text.tokens()[at].span.begin < asking.begin) {
      // "ich hab 20 € und bekomme noch 15 € dazu": more is added, and no rest is asked of it.
      if (text.is(at, lexicon.sums) && !text.is(at, {"zusammen", "insgesamt", "gesamt"})) return std::nullopt;
      continue;
    }
    // "der tank fasst 45 liter, 8 liter sind drin, wie viel kann ich tanken": the room a capacity leaves.
    asks_rest = asks_rest || text.is(at, lexicon.rests) || (text.is(at, lexicon.fills) && text.any(lexicon.capacities));
    asks_gone = asks_gone || text.is(at, lexicon.consumed);
  }
  // What went is the gap between two states of one store: "hatte 500 g, jetzt noch 320 g".
  if (!asks_rest && !(asks_gone && text.any(lexicon.states))) return std::nullopt;
  // "5 freunde, jeder bringt 2 flaschen, wie viele fehlen noch bis 20": groups of a size each against a whole of
  // their kind.
  if (roles.size() == 3) {
    if (!asks_rest) return std::nullopt;
    for (const auto& [a, b, other] : {std::tuple{0, 1, 2}, std::tuple{0, 2, 1}, std::tuple{1, 2, 0}}) {
      const auto groups = groups_of(text, roles[a], roles[b]);
      const Role& whole = roles[other];
      if (!groups || whole.is_percent || whole.is_times || !whole.per.empty() || !whole.periods.empty()) continue;
      const Role& size = *groups->size;
      const bool of_their_kind = (size.unit && whole.unit && size.unit->symbol == whole.unit->symbol) ||
                                 (!size.unit && !whole.unit &&
                                  ((!whole.noun.empty() && names_same_thing(whole.noun, size.noun)) ||
                                   (whole.at > 0 && text.is(whole.at - 1, {"bis", "von"}) && whole.noun.empty())));
      if (!of_their_kind) continue;
      const auto product = groups->count->value * size.value;
      if (!product || *product == whole.value) return std::nullopt;
      const std::string groups_sum = decimal(groups->count->value) + " * " + decimal(size.value);
      PriceQuestion asked =
          question(product->to_double() < whole.value.to_double() ? decimal(whole.value) + " - " + groups_sum
                                                                  : groups_sum + " - " + decimal(whole.value),
                   roles, text.message(), &size);
      // "= 15 flaschen": the things counted, as the whole or else the groups' size names them.
      if (!size.unit) {
        const Role& named = whole.noun.empty() ? size : whole;
        asked.unit = std::string(text.tokens()[named.at + 1].span.in(text.message()));
      }
      use_role_words(asked.reading, text.message(), {"rest", "each"});
      for (std::size_t at = 0; at < text.tokens().size(); ++at)
        if (text.is(at, lexicon.each_right_before) || (text.is(at, {"bis"}) && at + 1 == whole.at))
          asked.reading.use(text.tokens()[at].span);
      return asked;
    }
    return std::nullopt;
  }
  // "12 eier, jeder kuchen braucht 3": an amount for each of a count not told leaves no rest to tell.
  for (const Role& role : roles)
    if (role.is_times || !role.per.empty() || !role.periods.empty() || each_before(text, role)) return std::nullopt;
  // "4 m lang, die wand 2,5 m hoch": two sides of a shape are no whole and part of it.
  const auto names_side = [&](const Role& role) {
    return text.is(role.behind, lexicon.sides) || (role.at > 0 && text.is(role.at - 1, lexicon.sides));
  };
  if (names_side(roles[0]) && names_side(roles[1])) return std::nullopt;
  // "es hat 420 seiten, 60 % gelesen, wie viele fehlen noch": the other share of the whole.
  if (roles[0].is_percent != roles[1].is_percent) {
    const Role& rate = roles[0].is_percent ? roles[0] : roles[1];
    const Role& whole = roles[0].is_percent ? roles[1] : roles[0];
    if (rate.value.to_double() > 100 || whole.is_percent || text.is(rate.behind, lexicon.rate_changes))
      return std::nullopt;
    PriceQuestion asked =
        question(decimal(whole.value) + " * (1 - " + decimal(rate.value) + " %)", roles, text.message(), &whole);
    use_role_words(asked.reading, text.message(), {"rest"});
    return asked;
  }
  // "512 gb, 387 gb belegt": two amounts of one thing that no unit of the table names.
  // "waren 24 brötchen da, jetzt noch 7": a bare count after a count of things counts the same things.
  const bool told_bare = roles[1].noun.empty() && !roles[1].is_percent && !roles[1].unit && text.any(lexicon.states) &&
                         (roles[1].behind >= text.tokens().size() ||
                          !std::isalpha(static_cast<unsigned char>(text.tokens()[roles[1].behind].folded[0])));
  if (!roles[0].is_percent && !roles[0].unit && !roles[1].unit && !roles[0].noun.empty() &&
      (told_bare || roles[0].noun == roles[1].noun || names_same_thing(roles[0].noun, roles[1].noun)) &&
      roles[0].value != roles[1].value) {
    const bool first_whole = roles[1].value.to_double() < roles[0].value.to_double();
    PriceQuestion asked =
        question(decimal(roles[first_whole ? 0 : 1].value) + " - " + decimal(roles[first_whole ? 1 : 0].value), roles,
                 text.message(), nullptr);
    asked.is_money = false;
    asked.unit = std::string(text.tokens()[roles[0].at + 1].span.in(text.message()));
    asked.reading.use(text.tokens()[roles[0].at + 1].span);
    if (!told_bare) asked.reading.use(text.tokens()[roles[1].at + 1].span);
    use_role_words(asked.reading, text.message(), {"rest"});
    return asked;
  }
  if (roles[0].is_percent || !roles[0].unit || !roles[1].unit || roles[0].unit->quantity != roles[1].unit->quantity)
    return std::nullopt;
  const ChatUnit* first = chat_unit_for_symbol(roles[0].unit->symbol);
  const ChatUnit* second = chat_unit_for_symbol(roles[1].unit->symbol);
  if (!first || !second || roles[0].unit->quantity == "Temperatur") return std::nullopt;
  const auto in_si = [](const Role& role, const ChatUnit& unit) { return role.value * unit_scale(unit); };
  const auto a = in_si(roles[0], *first), b = in_si(roles[1], *second);
  if (!a || !b || *a == *b) return std::nullopt;
  const bool first_whole = b->to_double() < a->to_double();
  const Role& whole = first_whole ? roles[0] : roles[1];
  const Role& part = first_whole ? roles[1] : roles[0];
  const auto factor = unit_scale(*(first_whole ? second : first)) / unit_scale(*(first_whole ? first : second));
  if (!factor) return std::nullopt;
  std::string sum = decimal(whole.value) + " - " + decimal(part.value);
  if (*factor != *Fraction::of(1, 1)) sum += " * " + decimal(*factor);
  PriceQuestion asked = question(std::move(sum), roles, text.message(), &whole);
  use_role_words(asked.reading, text.message(), {"rest"});
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.is(at, lexicon.consumed) || text.is(at, lexicon.states)) asked.reading.use(text.tokens()[at].span);
  return asked;
}

/// "die fahrt kostet 3,20 €, wie viel für 10 fahrten": the price of one thing, and a count of those things.
std::optional<PriceQuestion> price_times_count(const PlainText& text, const std::vector<Role>& all) {
  // "für einen tag zahlt man 8 €": the one period priced is the thing, not a count of it.
  std::vector<Role> roles;
  for (const Role& role : all)
    if (!role.is_article) roles.push_back(role);
  if (roles.size() != 2 || all.size() > 3) return std::nullopt;
  // "jeden tag 8.500 schritte ..., wie viele km in einer woche": a count told per one period, asked of another, is
  // more than one count of things.
  for (const Role& role : roles)
    for (std::size_t at = 0; !role.per.empty() && at < text.tokens().size(); ++at)
      if (const std::string period = text.period_at(at); !period.empty() && period != role.per) return std::nullopt;
  // "täglich 8.500 schritte ..., wie viele km im jahr": a period asked that no number counts is no price times a count.
  const TextSpan asking = asking_clause(text.message());
  for (std::size_t at = 0; asking.begin != asking.end && at < text.tokens().size(); ++at)
    if (const std::string period = text.period_at(at);
        !period.empty() && text.tokens()[at].span.begin >= asking.begin &&
        std::ranges::none_of(roles, [&](const Role& role) { return role.periods == period; }))
      return std::nullopt;
  // The value of one thing is an amount ("3,20 €", "2 kg"), or a bare number right behind a word of its value
  // ("kostet 1,80"); the count is a bare number of things, or of spans of time ("5 stunden").
  const auto is_count = [](const Role& role) { return !role.noun.empty() && !role.is_times && !role.is_percent; };
  // "ein song hat 8 mb": a value with its word behind it, after a verb of what one thing is.
  const auto is_value = [&](const Role& role) {
    return !role.is_times && !role.is_percent && role.per.empty() &&
           (role.unit || (role.at > 0 && text.is(role.at - 1, plain_problem_words().prices)) ||
            (role.at > 0 && text.is(role.at - 1, plain_problem_words().value_verbs) && !role.noun.empty()));
  };
  // "ein paket wiegt 2,5 kg, wie viel wiegen 6 pakete": where either could be either, the count has no unit.
  const bool first = is_value(roles[0]) && is_count(roles[1]) &&
                     (!(is_value(roles[1]) && is_count(roles[0])) || (roles[0].unit && !roles[1].unit));
  const Role& price = first ? roles[0] : roles[1];
  const Role& count = first ? roles[1] : roles[0];
  if (!is_value(price) || !is_count(count) || &price == &count || text.any(plain_problem_words().not_in_sums))
    return std::nullopt;
  // The thing priced is named before its price, as one ("die fahrt", "ein ticket", "eine kugel eis").
  bool named = false;
  for (std::size_t at = price.at >= 6 ? price.at - 6 : 0; at < price.at; ++at)
    if (at != count.at + 1 && names_same_thing(text.word(at), count.noun) &&
        (at > 0 && text.is(at - 1, {"der", "die", "das", "ein", "eine", "einen", "einem", "einer", "pro", "je", "1"})))
      named = true;
  if (!named) return std::nullopt;
  PriceQuestion asked = question(decimal(price.value) + " * " + decimal(count.value), all, text.message(), &price);
  if (!price.unit) {
    asked.is_money = true;
    asked.unit.clear();
  }
  return asked;
}

/// "das fenster ist 1,2 m breit und 1,5 m hoch, wie viel m²".
std::optional<PriceQuestion> area_of_sides(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() != 2 || !roles[0].unit || !same_unit(roles[0], roles[1]) || roles[0].unit->quantity != "Länge")
    return std::nullopt;
  // "dreieck grundseite 6 cm, höhe 4 cm": a shape whose area is no product of two sides.
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (begins_with_any(text.word(at), chat_unit_table().shapes_with_formulas)) return std::nullopt;
  for (const Role& role : roles)
    if (!text.is(role.behind, lexicon.sides) && !(role.at > 0 && text.is(role.at - 1, lexicon.sides)))
      return std::nullopt;
  const ChatUnit* asked_unit = unit_asked_in(text.message(), "Fläche");
  const std::string square = roles[0].unit->symbol + "²";
  if (asked_unit ? asked_unit->symbol != square : !text.any(lexicon.areas)) return std::nullopt;
  PriceQuestion asked =
      question(decimal(roles[0].value) + " * " + decimal(roles[1].value), roles, text.message(), nullptr);
  asked.unit = square;
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.is(at, lexicon.sides) || text.is(at, lexicon.areas)) asked.reading.use(text.tokens()[at].span);
  return asked;
}

/// "um 14 uhr 18 grad, jetzt 23,5 grad, um wie viel wärmer", "wog 11,9 kg, jetzt 12,4 kg, wie viel zugenommen".
std::optional<PriceQuestion> gap_between(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() != 2 || !same_unit(roles[0], roles[1])) return std::nullopt;
  for (const Role& role : roles)
    if (role.is_percent || role.is_times || !role.periods.empty() || !role.per.empty()) return std::nullopt;
  const TextSpan asking = asking_clause(text.message());
  if (asking.begin == asking.end) return std::nullopt;
  bool asks_gap = false;
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && text.is(at, lexicon.differences)) asks_gap = true;
  // "die temperatur fiel von 12 grad auf 4 grad, um wie viel": the change is told, its size asked.
  if (text.any(lexicon.rises) || text.any(lexicon.falls)) asks_gap = true;
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && text.is(at, lexicon.areas)) return std::nullopt;
  // "war 120 cm und ist um 10 cm gewachsen": a change told is no value to take another from.
  for (const Role& role : roles)
    if ((role.at > 0 && text.is(role.at - 1, {"um"})) || text.is(role.behind, lexicon.rises) ||
        text.is(role.behind, lexicon.falls))
      return std::nullopt;
  if (!asks_gap || text.any(lexicon.not_in_gaps)) return std::nullopt;
  const Fraction& a = roles[0].value;
  const Fraction& b = roles[1].value;
  const bool first_larger = b.to_double() < a.to_double();
  // "wog 82 kg, jetzt 78,5 kg, wie viel zugenommen" asks a change that did not happen.
  bool told_later_first = false;
  for (std::size_t at = roles[0].behind; at < roles[1].at; ++at)
    told_later_first = told_later_first || text.is(at, lexicon.earlier);
  const bool rose = told_later_first == first_larger;
  if ((text.any(lexicon.rises) && !rose) || (text.any(lexicon.falls) && rose) || a == b) return std::nullopt;
  std::string sum = first_larger ? decimal(a) + " - " + decimal(b) : decimal(b) + " - " + decimal(a);
  if (sum.find("- -") != std::string::npos) sum = replace_all(sum, "- -", "+ ");
  PriceQuestion asked = question(std::move(sum), roles, text.message(), &roles[0]);
  // "der rote kostet 1,20 und der blaue 0,95, wie viel teurer": bare prices.
  if (!roles[0].unit && (text.any(lexicon.prices) || text.any(lexicon.money_gaps))) asked.is_money = true;
  use_role_words(asked.reading, text.message(), {"difference"});
  return asked;
}

/// "35 € und 48 € gespart, wie viel zusammen", "hat 24 € und 17 € geschenkt bekommen".
std::optional<PriceQuestion> amounts_joined(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() < 2 || !text.any(lexicon.sums) || text.any(lexicon.not_in_sums) ||
      (text.any(lexicon.spends) && !text.any({"dazu"})) || text.any(lexicon.areas))
    return std::nullopt;
  // Amounts in one unit, or counts of one kind of thing ("12 murmeln und 9 murmeln"), never of two kinds.
  const auto of_a_kind = [&](const Role& role) {
    return roles[0].unit ? same_unit(role, roles[0])
                         : !role.unit && !role.noun.empty() && names_same_thing(role.noun, roles[0].noun);
  };
  std::string sum;
  for (const Role& role : roles) {
    if (!of_a_kind(role) || role.is_percent || role.is_times || !role.per.empty() || !role.periods.empty())
      return std::nullopt;
    sum += (sum.empty() ? "" : " + ") + decimal(role.value);
  }
  return question(std::move(sum), roles, text.message(), &roles[0]);
}

/// Whether the clause that asks asks for nothing these roles leave aside: each of its words is a filler, a word of
/// the lexicon, told before, or the things behind a number.
bool asks_what_roles_give(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  const TextSpan asking = asking_clause(text.message());
  const std::vector<AskedQuantity> asked = asked_quantities(text.message());
  const auto& tokens = text.tokens();
  // "wie viele tage reicht ein sack, wenn der hund 600 g am tag frisst": a question told first ends where its clause
  // does, and what follows tells.
  std::size_t asking_end = text.message().size();
  for (std::size_t at = 0; at < tokens.size(); ++at)
    if (tokens[at].span.begin > asking.begin && is_one_of(tokens[at].folded, {",", "wenn", "falls"}) &&
        asking_end == text.message().size() &&
        std::any_of(tokens.begin() + static_cast<std::ptrdiff_t>(at), tokens.end(),
                    [](const NumberToken& token) { return token.number.has_value(); }))
      asking_end = tokens[at].span.begin;
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (tokens[at].number || tokens[at].span.begin < asking.begin || tokens[at].span.begin >= asking_end ||
        asking.begin == asking.end)
      continue;
    const std::string_view word = text.word(at);
    if (at > 0 && tokens[at - 1].number) continue;
    // "15 kg sack futter": the things behind an amount in its unit.
    if (std::ranges::any_of(roles, [&](const Role& role) {
          return role.unit &&
                 (at == role.behind || (at == role.behind + 1 && !text.word(role.behind).empty() &&
                                        std::isalpha(static_cast<unsigned char>(text.word(role.behind)[0]))));
        }))
      continue;
    // "bis 20": the whole that a rest is asked of.
    if (text.is(at, {"bis"}) && at + 1 < tokens.size() && tokens[at + 1].number) continue;
    // "fürs tanken", "für den ausflug": what the amount is for.
    if (at > 0 && (text.is(at - 1, {"fuers"}) ||
                   (at > 1 && text.is(at - 2, {"fuer"}) && text.is(at - 1, {"den", "die", "das", "dem"}))))
      continue;
    const auto told_before = [&] {
      for (std::size_t before = 0; before < tokens.size() && tokens[before].span.end <= asking.begin; ++before)
        if (names_same_thing(text.word(before), word) || text.word(before) == word) return true;
      return false;
    };
    if (!std::isalpha(static_cast<unsigned char>(word.empty() ? ' ' : word[0])) && !text.is(at, lexicon.fillers))
      continue;
    if (text.is(at, lexicon.fillers) || text.is(at, lexicon.asking) || text.is(at, lexicon.of_whole) ||
        text.is(at, lexicon.percent_signs) || text.is(at, lexicon.differences) || text.is(at, lexicon.sums) ||
        text.is(at, lexicon.areas) || text.is(at, lexicon.prices) || text.is(at, lexicon.verbs) ||
        text.is(at, lexicon.spans) || text.is(at, lexicon.rises) || text.is(at, lexicon.falls) ||
        text.is(at, lexicon.per) || text.is(at, lexicon.each) || !text.period_at(at).empty() || told_before())
      continue;
    if (text.is(at, lexicon.rests) || text.is(at, lexicon.consumed) || text.is(at, lexicon.heads) ||
        (text.is(at, lexicon.fills) && text.any(lexicon.capacities)) || text.is(at, lexicon.lasts) ||
        text.is(at, lexicon.totals) || text.is(at, lexicon.shares_out))
      continue;
    // "wie viel km", "wie viel kilo": a unit the numbers have or one of their kind, or one for bare numbers.
    if (const ChatUnit* unit = unit_spelled(folded_for_units(tokens[at].span.in(text.message())))) {
      const bool bare = std::ranges::none_of(roles, [](const Role& role) { return role.unit.has_value(); });
      const bool theirs = std::ranges::any_of(roles, [&](const Role& role) {
        return role.unit && (role.unit->quantity == unit->quantity || role.unit->symbol + "²" == unit->symbol);
      });
      if (bare || theirs) continue;
    }
    // "wie weit", "wie schwer": the kind of quantity asked is one the numbers have.
    if (std::ranges::any_of(asked, [&](const AskedQuantity& quantity) {
          return quantity.span.begin <= tokens[at].span.begin && tokens[at].span.end <= quantity.span.end &&
                 std::ranges::any_of(roles, [&](const Role& role) {
                   return role.unit && is_one_of(role.unit->quantity, quantity.quantities);
                 });
        }))
      continue;
    return false;
  }
  return true;
}

/// "10 gläser zu je 340 g, wie viel kilo", "3 trainings à 90 minuten, wie viele stunden": the result in the unit of
/// its kind that the question names.
void in_unit_asked(const PlainText& text, PriceQuestion& asked) {
  const ChatUnit* from = asked.unit.empty() || asked.is_money ? nullptr : chat_unit_for_symbol(asked.unit);
  const TextSpan asking = asking_clause(text.message());
  if (!from || asking.begin == asking.end) return;
  const auto& tokens = text.tokens();
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (tokens[at].span.begin < asking.begin || tokens[at].number || (at > 0 && tokens[at - 1].number) ||
        !text.period_at(at).empty())
      continue;
    const ChatUnit* to = unit_spelled(folded_for_units(tokens[at].span.in(text.message())));
    if (!to || to == from || to->quantity != from->quantity || unit_offset(*to) != Fraction() ||
        unit_offset(*from) != Fraction())
      continue;
    const auto factor = unit_scale(*from) / unit_scale(*to);
    if (!factor) return;
    asked.shown = (asked.shown.empty() ? replace_all(asked.sum, ".", ",") : asked.shown) + " " + from->symbol;
    asked.sum = "(" + asked.sum + ") * " + decimal(*factor);
    asked.unit = to->symbol;
    asked.reading.use(tokens[at].span);
    return;
  }
}

std::optional<PriceQuestion> plain_problem_of(std::string_view message, bool areas) {
  const PlainText text(message);
  if (!text.any(plain_problem_words().asking) || asks_per_untold_period(message)) return std::nullopt;
  // "zweimal" is a count of times here, not a multiple of a value.
  const auto is_times_word = [&](const RoleWord& word) {
    return std::ranges::any_of(plain_problem_words().times_words, [&](const auto& pair) {
      return folded_for_reading(word.span.in(message)) == pair.first;
    });
  };
  // "noch", "übrig", "frei": a rest is asked, which only the reader of rests answers.
  const std::vector<RoleWord> role_words = role_words_in(message);
  const bool rest = !areas && std::ranges::any_of(role_words, [](const RoleWord& word) { return word.role == "rest"; });
  for (const RoleWord& word : role_words) {
    if (word.role == "rest" && rest) continue;
    // "wie viele fehlen noch bis 20": the whole a rest is asked of.
    const std::size_t behind = word.span.end + (message.substr(word.span.end).starts_with(" ") ? 1 : 0);
    if (rest && word.role == "range" && folded_for_reading(word.span.in(message)) == "bis" && behind < message.size() &&
        std::isdigit(static_cast<unsigned char>(message[behind])))
      continue;
    if (is_one_of(word.role, plain_problem_words().not_roles) && !is_times_word(word)) return std::nullopt;
  }
  std::vector<TextSpan> clock_times;
  const std::vector<Role> roles = text.roles(clock_times);
  if (roles.size() < 2 || roles.size() > 4 || !asks_what_roles_give(text, roles)) return std::nullopt;
  // "mia trinkt ein viertel der flasche, jan ein drittel": shares of one whole, which the readers of shares take.
  if (std::ranges::count_if(roles, &Role::is_share) >= 2) return std::nullopt;
  const auto readers =
      areas  ? std::vector{area_of_sides}
      : rest ? std::vector{rest_of_whole}
             : std::vector{share_of_whole, rate_over_periods, amount_per_period, shared_out,  groups_of_each,
                           supply_lasts,   price_times_count, rest_of_whole,     gap_between, amounts_joined};
  for (const auto& read : readers)
    if (auto asked = read(text, roles)) {
      for (const TextSpan& clock_time : clock_times) use_with_unit(asked->reading, message, clock_time);
      in_unit_asked(text, *asked);
      return asked;
    }
  return std::nullopt;
}

}  // namespace

std::optional<PriceQuestion> plain_problem_in(std::string_view message) { return plain_problem_of(message, false); }
std::optional<PriceQuestion> area_of_sides_in(std::string_view message) { return plain_problem_of(message, true); }

}  // namespace oxel
