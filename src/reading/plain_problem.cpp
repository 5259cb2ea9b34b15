#include "reading/plain_problem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "reading/amounts.h"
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
  Texts nouns;
  /// The smaller periods it holds a whole number of: a week holds 7 days.
  std::vector<std::pair<std::string, std::string>> contains;
};
BOOST_DESCRIBE_STRUCT(PeriodNames, (), (name, nouns, contains))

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
  Texts falls;
  Texts not_in_gaps;
  Texts group_ends;
  Texts fillers;
  Texts not_roles;
  Texts money_gaps;
};
BOOST_DESCRIBE_STRUCT(PlainProblemWords, (),
                      (comment, asking, percent_signs, of_whole, times, times_words, each, per, spans, periods, sums,
                       differences, sides, areas, not_in_shares, not_in_sums, not_in_rates, verbs, earlier, prices,
                       equals, spends, rises, falls, not_in_gaps, group_ends, fillers, not_roles, money_gaps))

const PlainProblemWords& plain_problem_words() {
  static const auto words = read_asset<PlainProblemWords>("reading/plain_problem_words.json");
  return words;
}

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
      const auto value = amount_of(tokens_[at].number->value);
      if (!value) return {};
      Role role{.span = tokens_[at].span, .value = *value, .at = at, .behind = at + 1};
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

/// "fahrt" and "fahrten", "buch" and "buecher": two words that name the same thing, one maybe its plural. "brot" and
/// "broetchen" are two things.
bool same_thing(std::string_view a, std::string_view b) {
  const auto plain = [](std::string_view word) {
    return replace_all(replace_all(replace_all(std::string(word), "ae", "a"), "oe", "o"), "ue", "u");
  };
  std::string x = plain(a), y = plain(b);
  if (x.size() > y.size()) std::swap(x, y);
  if (x.size() < 3 || !y.starts_with(x)) return false;
  return is_one_of(std::string_view(y).substr(x.size()), {"", "e", "n", "en", "s", "er", "ern", "nen"});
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

/// "3 mal die woche 8 km, wie viel in 4 wochen", "spart 15 € pro monat, wie viel nach 9 monaten".
std::optional<PriceQuestion> rate_over_periods(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (text.any(lexicon.not_in_rates)) return std::nullopt;
  const Role* times = nullptr;
  const Role* amount = nullptr;
  const Role* span = nullptr;
  for (const Role& role : roles) {
    const Role*& slot = role.is_times ? times : !role.periods.empty() ? span : amount;
    if (slot || role.is_percent) return std::nullopt;
    slot = &role;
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

/// "3 bleche mit je 18 plätzchen", "jede der 4 klassen hat 25 kinder".
std::optional<PriceQuestion> groups_of_each(const PlainText& text, const std::vector<Role>& roles) {
  const PlainProblemWords& lexicon = plain_problem_words();
  if (roles.size() != 2 || roles[0].noun.empty() || roles[0].is_percent || roles[1].is_percent || roles[0].is_times ||
      roles[1].is_times || !roles[0].periods.empty() || !roles[1].periods.empty() || !roles[0].per.empty() ||
      !roles[1].per.empty() || text.any(lexicon.not_in_rates) || text.any({"mal", "pro"}))
    return std::nullopt;
  bool each = false;
  for (std::size_t at = roles[0].behind; at < roles[1].at; ++at) each = each || text.is(at, lexicon.each);
  if (roles[0].at > 1 && text.is(roles[0].at - 2, lexicon.each) && text.is(roles[0].at - 1, {"der", "dieser"}))
    each = true;
  if (!each || roles[1].at - roles[0].behind > 4 || (roles[1].unit && roles[1].unit->quantity == "Zeit"))
    return std::nullopt;
  // "30 kekse, je 6 in eine tüte, wie viele tüten": the groups are asked, to be divided into.
  if (text.is(roles[1].behind, lexicon.group_ends) ||
      (roles[1].behind + 1 < text.tokens().size() && text.is(roles[1].behind + 1, lexicon.group_ends)))
    return std::nullopt;
  const TextSpan asking = asking_clause(text.message());
  for (std::size_t at = 0; at < text.tokens().size(); ++at)
    if (text.tokens()[at].span.begin >= asking.begin && asking.begin != asking.end && at != roles[0].at + 1 &&
        same_thing(text.word(at), roles[0].noun))
      return std::nullopt;
  PriceQuestion asked =
      question(decimal(roles[0].value) + " * " + decimal(roles[1].value), roles, text.message(), &roles[1]);
  use_role_words(asked.reading, text.message(), {"each"});
  return asked;
}

/// "die fahrt kostet 3,20 €, wie viel für 10 fahrten": the price of one thing, and a count of those things.
std::optional<PriceQuestion> price_times_count(const PlainText& text, const std::vector<Role>& all) {
  // "für einen tag zahlt man 8 €": the one period priced is the thing, not a count of it.
  std::vector<Role> roles;
  for (const Role& role : all)
    if (!role.is_article) roles.push_back(role);
  if (roles.size() != 2 || all.size() > 3) return std::nullopt;
  // The value of one thing is an amount ("3,20 €", "2 kg"), or a bare number right behind a word of its value
  // ("kostet 1,80"); the count is a bare number of things, or of spans of time ("5 stunden").
  const auto is_count = [](const Role& role) {
    return !role.noun.empty() && !role.is_times && !role.is_percent && (!role.unit || role.unit->quantity == "Zeit");
  };
  const auto is_value = [&](const Role& role) {
    return !role.is_times && !role.is_percent && role.per.empty() &&
           (role.unit || (role.at > 0 && text.is(role.at - 1, plain_problem_words().prices)));
  };
  const bool first = is_value(roles[0]) && is_count(roles[1]) && !(is_value(roles[1]) && is_count(roles[0]));
  const Role& price = first ? roles[0] : roles[1];
  const Role& count = first ? roles[1] : roles[0];
  if (!is_value(price) || !is_count(count) || &price == &count || text.any(plain_problem_words().not_in_sums))
    return std::nullopt;
  // The thing priced is named before its price, as one ("die fahrt", "ein ticket", "eine kugel eis").
  bool named = false;
  for (std::size_t at = price.at >= 6 ? price.at - 6 : 0; at < price.at; ++at)
    if (at != count.at + 1 && same_thing(text.word(at), count.noun) &&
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
                         : !role.unit && !role.noun.empty() && same_thing(role.noun, roles[0].noun);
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
  const auto& tokens = text.tokens();
  for (std::size_t at = 0; at < tokens.size(); ++at) {
    if (tokens[at].number || tokens[at].span.begin < asking.begin || asking.begin == asking.end) continue;
    const std::string_view word = text.word(at);
    if (at > 0 && tokens[at - 1].number) continue;
    const auto told_before = [&] {
      for (std::size_t before = 0; before < tokens.size() && tokens[before].span.end <= asking.begin; ++before)
        if (same_thing(text.word(before), word) || text.word(before) == word) return true;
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
    // "wie viel km": a unit the numbers have, or one for bare numbers.
    if (const ChatUnit* unit = unit_spelled(folded_for_units(tokens[at].span.in(text.message())))) {
      const bool bare = std::ranges::none_of(roles, [](const Role& role) { return role.unit.has_value(); });
      const bool theirs = std::ranges::any_of(roles, [&](const Role& role) {
        return role.unit && (role.unit->symbol == unit->symbol || role.unit->symbol + "²" == unit->symbol);
      });
      if (bare || theirs) continue;
    }
    return false;
  }
  return true;
}

std::optional<PriceQuestion> plain_problem_of(std::string_view message, bool areas) {
  const PlainText text(message);
  if (!text.any(plain_problem_words().asking)) return std::nullopt;
  // "zweimal" is a count of times here, not a multiple of a value.
  const auto is_times_word = [&](const RoleWord& word) {
    return std::ranges::any_of(plain_problem_words().times_words, [&](const auto& pair) {
      return folded_for_reading(word.span.in(message)) == pair.first;
    });
  };
  for (const RoleWord& word : role_words_in(message))
    if (is_one_of(word.role, plain_problem_words().not_roles) && !is_times_word(word)) return std::nullopt;
  std::vector<TextSpan> clock_times;
  const std::vector<Role> roles = text.roles(clock_times);
  if (roles.size() < 2 || roles.size() > 4 || !asks_what_roles_give(text, roles)) return std::nullopt;
  const auto readers =
      areas ? std::vector{area_of_sides} : std::vector{share_of_whole,    rate_over_periods, groups_of_each,
                                                       price_times_count, gap_between,       amounts_joined};
  for (const auto& read : readers)
    if (auto asked = read(text, roles)) {
      for (const TextSpan& clock_time : clock_times) use_with_unit(asked->reading, message, clock_time);
      return asked;
    }
  return std::nullopt;
}

}  // namespace

std::optional<PriceQuestion> plain_problem_in(std::string_view message) { return plain_problem_of(message, false); }
std::optional<PriceQuestion> area_of_sides_in(std::string_view message) { return plain_problem_of(message, true); }

}  // namespace oxel
