#include "reading/working_hours.h"

#include <fmt/format.h>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/units.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kWorkingHoursTexts("reading/texts.txt");

struct WorkingHoursWords {
  std::string comment;
  Texts overtime;
  Texts contract;
  Texts part_time;
  Texts percent_signs;
  Texts each;
  Texts days;
  /// "stundenlohn", "die stunde": a sum of money that is paid for each hour.
  Texts wage;
  /// Words for "per" before a period: "die woche", "im monat".
  Texts per;
  /// Periods that hours are worked in, by a word of them, with their name.
  std::vector<std::pair<std::string, std::string>> periods;
  /// Hours of a period in one word: "39 wochenstunden".
  std::vector<std::pair<std::string, std::string>> hours_of_period;
};
BOOST_DESCRIBE_STRUCT(WorkingHoursWords, (),
                      (comment, overtime, contract, part_time, percent_signs, each, days, wage, per, periods,
                       hours_of_period))

const WorkingHoursWords& working_hours_words() {
  static const WorkingHoursWords words = [] {
    auto read = read_asset<WorkingHoursWords>("reading/working_hours_words.json");
    for (Texts* list : {&read.overtime, &read.contract, &read.part_time, &read.percent_signs, &read.each, &read.days,
                        &read.wage, &read.per})
      for (std::string& word : *list) word = folded_for_units(word);
    for (auto* pairs : {&read.periods, &read.hours_of_period})
      for (auto& [word, name] : *pairs) word = folded_for_units(word);
    return read;
  }();
  return words;
}

bool names_any(const AmountWords& words, std::string_view folded, const Texts& stems) {
  for (const std::string& stem : stems)
    if (stem.contains(' ') ? folded.contains(stem) : has_stem(words, {stem})) return true;
  return false;
}

/// A span of time as worked: "9,5 stunden", or "4 tage à 9,5 stunden" for four times that.
struct WorkedSpan {
  Fraction hours;
  std::size_t first = 0;
  std::size_t end = 0;
  std::string shown;
  /// The numbers typed for it, to mark as read.
  std::vector<double> typed;
};

std::string shown_amount(const Amount& amount, const AmountWords& words) {
  Texts parts(words.begin() + static_cast<std::ptrdiff_t>(amount.first),
              words.begin() + static_cast<std::ptrdiff_t>(amount.end));
  return replace_all(join(parts, " "), ".", ",");
}

std::vector<WorkedSpan> spans_of_time(const AmountWords& words) {
  const WorkingHoursWords& lexicon = working_hours_words();
  std::vector<WorkedSpan> spans;
  const std::vector<Amount> amounts = amounts_in(words);
  for (std::size_t which = 0; which < amounts.size(); ++which) {
    const Amount& amount = amounts[which];
    if (amount.unit->quantity != "Zeit") continue;
    // "4 tage à 9,5 stunden": the days count the span behind them, below.
    if (amount.unit->symbol == "d" && which + 1 < amounts.size() && amount.end < words.size() &&
        is_any_of(words[amount.end], lexicon.each) && amounts[which + 1].first == amount.end + 1)
      continue;
    const auto seconds = amount.in_si();
    const auto hours = seconds ? *seconds / *Fraction::of(3600, 1) : std::nullopt;
    if (!hours) return {};
    WorkedSpan span{.hours = *hours, .first = amount.first, .end = amount.end, .shown = shown_amount(amount, words)};
    for (std::size_t index = amount.first; index < amount.end; ++index)
      if (const auto number = number_at(words, index)) span.typed.push_back(number->to_double());
    // "8,5 + 9 + 7 stunden": numbers added before the unit are in it too.
    const auto in_hours = unit_scale(*amount.unit) / *Fraction::of(3600, 1);
    Texts added{span.shown};
    while (in_hours && span.first >= 2 && words[span.first - 1] == "+")
      if (const auto number = number_at(words, span.first - 2)) {
        const auto more = *number * *in_hours;
        const auto total = more ? span.hours + *more : std::nullopt;
        if (!total) return {};
        span.hours = *total;
        span.first -= 2;
        span.typed.push_back(number->to_double());
        added.insert(added.begin(), replace_all(words[span.first], ".", ","));
      } else {
        break;
      }
    if (added.size() > 1) span.shown = "(" + join(added, " + ") + ")";
    // "4 tage à 9,5 stunden": a count of days, each of that span.
    const std::size_t at = span.first;
    if (at >= 3 && is_any_of(words[at - 1], lexicon.each) &&
        (is_any_of(words[at - 2], lexicon.days) || unit_at(words, at - 2).unit == chat_unit_for_symbol("d")))
      if (const auto count = number_at(words, at - 3); count && count->is_whole()) {
        const auto times = *count * span.hours;
        if (!times) return {};
        span.hours = *times;
        span.first = at - 3;
        span.shown = fmt::format("{} × {}", words[at - 3], span.shown);
        span.typed.push_back(count->to_double());
      }
    spans.push_back(std::move(span));
  }
  return spans;
}

/// The span that a contract word names: "vertrag 38,5 h", "40 stunden vertrag", "vertrag sind 35 stunden".
std::optional<std::size_t> contract_span(const AmountWords& words, const std::vector<WorkedSpan>& spans) {
  constexpr std::size_t kBehind = 3;
  std::optional<std::size_t> found;
  for (std::size_t word = 0; word < words.size(); ++word) {
    if (!has_stem({words[word]}, working_hours_words().contract)) continue;
    // Right behind the word, right before it, then a word or two behind it.
    const auto span_where = [&](auto fits) -> std::optional<std::size_t> {
      for (std::size_t index = 0; index < spans.size(); ++index)
        if (fits(spans[index])) return index;
      return std::nullopt;
    };
    std::optional<std::size_t> named = span_where([&](const WorkedSpan& span) { return span.first == word + 1; });
    if (!named) named = span_where([&](const WorkedSpan& span) { return span.end == word; });
    if (!named)
      named = span_where([&](const WorkedSpan& span) { return span.first > word && span.first <= word + kBehind; });
    if (!named) continue;
    if (found && *found != *named) return std::nullopt;
    found = named;
  }
  return found;
}

PriceQuestion hours_question(std::string sum, std::string shown, std::string_view message,
                             const std::vector<double>& typed) {
  PriceQuestion question{.sum = std::move(sum), .shown = std::move(shown), .is_money = false, .unit = "h"};
  use_numbers_of_value(question.reading, message, typed);
  return question;
}

std::optional<PriceQuestion> overtime(std::string_view message, const AmountWords& words,
                                      const std::vector<WorkedSpan>& spans) {
  const auto contract = contract_span(words, spans);
  if (!contract || spans.size() < 2) return std::nullopt;
  std::optional<Fraction> worked = Fraction();
  Texts shown;
  std::vector<double> typed = spans[*contract].typed;
  for (std::size_t index = 0; index < spans.size(); ++index) {
    if (index == *contract) continue;
    worked = worked ? *worked + spans[index].hours : std::nullopt;
    shown.push_back(spans[index].shown);
    typed.insert(typed.end(), spans[index].typed.begin(), spans[index].typed.end());
  }
  if (!worked) return std::nullopt;
  const std::string worked_text = shown.size() == 1 ? shown.front() : "(" + join(shown, " + ") + ")";
  return hours_question(fmt::format("{} - {}", sum_text(*worked), sum_text(spans[*contract].hours)),
                        fmt::format("{} − {}", worked_text, spans[*contract].shown), message, typed);
}

std::optional<PriceQuestion> share_of_full_time(std::string_view message, const AmountWords& words,
                                                const std::vector<WorkedSpan>& spans, bool has_percent);

std::optional<PriceQuestion> part_time(std::string_view message, const AmountWords& words,
                                       const std::vector<WorkedSpan>& spans) {
  const WorkingHoursWords& lexicon = working_hours_words();
  std::vector<std::pair<Fraction, std::size_t>> percents;
  for (std::size_t index = 0; index + 1 < words.size(); ++index)
    if (const auto number = number_at(words, index); number && is_any_of(words[index + 1], lexicon.percent_signs))
      percents.emplace_back(*number, index);
  // "teilzeit 75 % von 40 h": that share of the full time.
  if (percents.size() == 1 && spans.size() == 1) {
    const auto& [share, at] = percents.front();
    std::vector<double> typed = spans.front().typed;
    typed.push_back(share.to_double());
    return hours_question(fmt::format("{} * {} %", sum_text(spans.front().hours), sum_text(share)),
                          fmt::format("{} % von {}", replace_all(words[at], ".", ","), spans.front().shown), message,
                          typed);
  }
  // "25 stunden, vollzeit wären 40": a bare number a word or two behind the full time is in hours too.
  std::vector<WorkedSpan> with_bare = spans;
  constexpr std::size_t kNear = 3;
  for (std::size_t at = 0; at < words.size() && with_bare.size() == 1; ++at) {
    if (!has_stem({words[at]}, lexicon.part_time)) continue;
    for (std::size_t index = at + 1; index < std::min(words.size(), at + kNear); ++index) {
      const auto number = number_at(words, index);
      const bool in_span =
          std::ranges::any_of(spans, [&](const WorkedSpan& span) { return index >= span.first && index < span.end; });
      if (!number || in_span || (index + 1 < words.size() && unit_at(words, index + 1).unit)) continue;
      with_bare.push_back({.hours = *number,
                           .first = index,
                           .end = index + 1,
                           .shown = replace_all(words[index], ".", ",") + " h",
                           .typed = {number->to_double()}});
      break;
    }
  }
  return share_of_full_time(message, words, with_bare, !percents.empty());
}

std::optional<PriceQuestion> share_of_full_time(std::string_view message, const AmountWords& words,
                                                const std::vector<WorkedSpan>& spans, bool has_percent) {
  const WorkingHoursWords& lexicon = working_hours_words();
  // "20 stunden bei 40 stunden vollzeit, wie viel prozent": the share of the full time, in percent.
  if (has_percent || spans.size() != 2 || !has_stem(words, lexicon.percent_signs)) return std::nullopt;
  // A part time is less than the full time, whichever is named first.
  const std::size_t whole = spans[0].hours.to_double() >= spans[1].hours.to_double() ? 0 : 1;
  const WorkedSpan& part = spans[1 - whole];
  std::vector<double> typed = part.typed;
  typed.insert(typed.end(), spans[whole].typed.begin(), spans[whole].typed.end());
  PriceQuestion question =
      hours_question(fmt::format("{} / {} * 100", sum_text(part.hours), sum_text(spans[whole].hours)),
                     fmt::format("{} von {}", part.shown, spans[whole].shown), message, typed);
  question.unit.clear();
  question.is_percent = true;
  return question;
}

/// How often a period comes in a year: a month is 52/12 weeks, as a year has 52 weeks and 12 months.
int periods_a_year(std::string_view period) { return period == "Woche" ? 52 : period == "Monat" ? 12 : 1; }

std::optional<std::string> period_named(std::string_view word) {
  for (const auto& [spelling, name] : working_hours_words().periods)
    if (word == spelling) return name;
  return std::nullopt;
}

/// The period at `index`, alone ("monatlich") or behind a word for "per" ("die woche", "in der woche"), and where
/// its words end.
std::optional<std::pair<std::string, std::size_t>> period_at(const AmountWords& words, std::size_t index) {
  std::size_t at = index;
  while (at < words.size() && at - index < 2 && is_any_of(words[at], working_hours_words().per)) ++at;
  if (at >= words.size()) return std::nullopt;
  const auto period = period_named(words[at]);
  if (!period) return std::nullopt;
  return std::pair{*period, at + 1};
}

/// "15,50 € die stunde, 38 stunden die woche, was im monat", "38 wochenstunden, wie viele im monat": hours of one
/// period, paid by the hour or not, in another period.
std::optional<PriceQuestion> hours_in_another_period(std::string_view message, const AmountWords& words,
                                                     std::string_view folded) {
  const WorkingHoursWords& lexicon = working_hours_words();
  std::vector<Amount> money, hours;
  for (const Amount& amount : amounts_in(words))
    if (amount.unit->symbol == "€")
      money.push_back(amount);
    else if (amount.unit->symbol == "h")
      hours.push_back(amount);
    else
      return std::nullopt;
  // "stundenlohn 14,50", "14,50 die stunde": a wage named by its words, without a sign of money.
  if (money.empty() && names_any(words, folded, lexicon.wage)) {
    std::vector<std::size_t> bare;
    for (std::size_t index = 0; index < words.size(); ++index)
      if (number_at(words, index) && std::ranges::none_of(hours, [&](const Amount& amount) {
            return index >= amount.first && index < amount.end;
          }))
        bare.push_back(index);
    if (bare.size() == 1)
      money.push_back({.value = *number_at(words, bare.front()),
                       .unit = chat_unit_for_symbol("€"),
                       .first = bare.front(),
                       .end = bare.front() + 1});
  }
  if (hours.size() != 1 || money.size() > 1 || (money.size() == 1 && !names_any(words, folded, lexicon.wage)))
    return std::nullopt;
  const Amount& worked = hours.front();
  std::optional<std::string> given;
  std::size_t given_end = worked.end;
  for (const auto& [spelling, name] : lexicon.hours_of_period)
    if (words[worked.end - 1] == spelling) given = name;
  if (const auto behind = period_at(words, worked.end); !given && behind) std::tie(given, given_end) = *behind;
  if (!given) return std::nullopt;
  // The period asked is one named apart from the hours: "was ist das im monat".
  std::optional<std::string> asked;
  for (std::size_t index = 0; index < words.size() && !asked; ++index)
    if (index < worked.first || index >= given_end)
      if (const auto period = period_at(words, index)) asked = period->first;
  if (!asked || *asked == *given) return std::nullopt;
  const int from = periods_a_year(*given), to = periods_a_year(*asked);
  std::string sum = sum_text(worked.value);
  std::vector<double> typed;
  for (std::size_t index = worked.first; index < worked.end; ++index)
    if (const auto number = number_at(words, index)) typed.push_back(number->to_double());
  if (!money.empty()) {
    sum = fmt::format("{} * {}", sum_text(money.front().value), sum);
    for (std::size_t index = money.front().first; index < money.front().end; ++index)
      if (const auto number = number_at(words, index)) typed.push_back(number->to_double());
  }
  sum += to == 1 ? fmt::format(" * {}", from) : fmt::format(" * {} / {}", from, to);
  // A month holds no whole number of weeks: the sum takes the mean one, and the reply says so.
  const bool weeks_and_months = (*given == "Woche" && *asked == "Monat") || (*given == "Monat" && *asked == "Woche");
  PriceQuestion question = money.empty() ? hours_question(sum, "", message, typed) : PriceQuestion{.sum = sum};
  if (!money.empty()) use_numbers_of_value(question.reading, message, typed);
  if (weeks_and_months) question.assumed = kWorkingHoursTexts.text("mean_month_of_weeks");
  return question;
}

}  // namespace

std::optional<PriceQuestion> working_hours_in(std::string_view message) {
  const std::string text = with_decimal_points(message);
  const AmountWords words = amount_words_of(text);
  const std::string folded = folded_for_units(text);
  const WorkingHoursWords& lexicon = working_hours_words();
  const bool asks_overtime = names_any(words, folded, lexicon.overtime);
  const std::vector<WorkedSpan> spans = spans_of_time(words);
  if (asks_overtime) return spans.empty() ? std::nullopt : overtime(message, words, spans);
  if (names_any(words, folded, lexicon.part_time) && !spans.empty())
    if (auto share = part_time(message, words, spans)) return share;
  return hours_in_another_period(message, words, folded);
}

}  // namespace oxel
