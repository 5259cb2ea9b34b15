#include "reading/working_hours.h"

#include <fmt/format.h>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "support/assets.h"
#include "support/fraction.h"
#include "support/text.h"

namespace oxel {
namespace {

struct WorkingHoursWords {
  std::string comment;
  Texts overtime;
  Texts contract;
  Texts part_time;
  Texts percent_signs;
  Texts each;
  Texts days;
};
BOOST_DESCRIBE_STRUCT(WorkingHoursWords, (), (comment, overtime, contract, part_time, percent_signs, each, days))

const WorkingHoursWords& working_hours_words() {
  static const WorkingHoursWords words = [] {
    auto read = read_asset<WorkingHoursWords>("reading/working_hours_words.json");
    for (Texts* list : {&read.overtime, &read.contract, &read.part_time, &read.percent_signs, &read.each, &read.days})
      for (std::string& word : *list) word = folded_for_units(word);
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
  for (const Amount& amount : amounts_in(words)) {
    if (amount.unit->quantity != "Zeit") continue;
    const auto seconds = amount.in_si();
    const auto hours = seconds ? *seconds / *Fraction::of(3600, 1) : std::nullopt;
    if (!hours) return {};
    WorkedSpan span{.hours = *hours, .first = amount.first, .end = amount.end, .shown = shown_amount(amount, words)};
    for (std::size_t index = amount.first; index < amount.end; ++index)
      if (const auto number = number_at(words, index)) span.typed.push_back(number->to_double());
    // "4 tage à 9,5 stunden": a count of days, each of that span.
    const std::size_t at = amount.first;
    if (at >= 3 && is_any_of(words[at - 1], lexicon.each) && is_any_of(words[at - 2], lexicon.days))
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

/// The span that a contract word stands close to: "vertrag 38,5 h", "38,5 stunden vertrag".
std::optional<std::size_t> contract_span(const AmountWords& words, const std::vector<WorkedSpan>& spans) {
  constexpr std::size_t kNear = 3;
  std::optional<std::size_t> found;
  for (std::size_t index = 0; index < spans.size(); ++index) {
    const std::size_t from = spans[index].first > kNear ? spans[index].first - kNear : 0;
    const std::size_t to = std::min(words.size(), spans[index].end + kNear);
    bool near = false;
    for (std::size_t word = from; word < to; ++word)
      near = near || has_stem({words[word]}, working_hours_words().contract);
    if (!near) continue;
    if (found) return std::nullopt;
    found = index;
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
  // "20 stunden bei 40 stunden vollzeit, wie viel prozent": the share of the full time, in percent.
  if (!percents.empty() || spans.size() != 2 || !has_stem(words, lexicon.percent_signs)) return std::nullopt;
  const auto full = contract_span(words, spans);
  const std::size_t whole = full ? *full : spans[0].hours.to_double() >= spans[1].hours.to_double() ? 0 : 1;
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

}  // namespace

std::optional<PriceQuestion> working_hours_in(std::string_view message) {
  const std::string text = with_decimal_points(message);
  const AmountWords words = amount_words_of(text);
  const std::string folded = folded_for_units(text);
  const WorkingHoursWords& lexicon = working_hours_words();
  const bool asks_overtime = names_any(words, folded, lexicon.overtime);
  if (!asks_overtime && !names_any(words, folded, lexicon.part_time)) return std::nullopt;
  const std::vector<WorkedSpan> spans = spans_of_time(words);
  if (spans.empty()) return std::nullopt;
  return asks_overtime ? overtime(message, words, spans) : part_time(message, words, spans);
}

}  // namespace oxel
