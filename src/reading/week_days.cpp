#include "reading/week_days.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "reading/amounts.h"
#include "reading/story_words.h"
#include "support/assets.h"
#include "support/text.h"

namespace oxel {
namespace {

const TextCatalogue kWeekTexts("reading/texts.txt");

struct WeekDayWords {
  std::string comment;
  std::vector<Texts> weekdays;
  Texts weekend, workdays, every_day, range_links, each, on_top, except, day_off, week_asked;
};
BOOST_DESCRIBE_STRUCT(WeekDayWords, (),
                      (comment, weekdays, weekend, workdays, every_day, range_links, each, on_top, except, day_off,
                       week_asked))

const WeekDayWords& week_day_words() {
  static const WeekDayWords words = read_asset<WeekDayWords>("reading/week_day_words.json");
  return words;
}

using Days = std::array<bool, 7>;

/// Days of the week named from `index` on, and how many words name them.
struct DaysAt {
  Days days{};
  std::size_t length = 0;
  /// All days of a kind or a range, which an amount is told for each of.
  bool by_day = false;
  std::size_t count() const { return static_cast<std::size_t>(std::ranges::count(days, true)); }
};

std::optional<std::size_t> weekday_at(const StoryText& text, std::size_t index) {
  const WeekDayWords& words = week_day_words();
  if (index >= text.words.size() || text.words[index].number) return std::nullopt;
  for (std::size_t day = 0; day < words.weekdays.size() && day < 7; ++day)
    if (text.is(index, words.weekdays[day])) return day;
  return std::nullopt;
}

/// "samstag", "montag bis freitag", "am wochenende", "werktags", "jeden tag".
std::optional<DaysAt> days_at(const StoryText& text, std::size_t index) {
  const WeekDayWords& words = week_day_words();
  if (text.words[index].number) return std::nullopt;
  // An amount of every day or of the working days is one of each day; one of the weekend may be of both together.
  const std::tuple<const Texts*, Days, bool> groups[] = {
      {&words.every_day, {true, true, true, true, true, true, true}, true},
      {&words.workdays, {true, true, true, true, true, false, false}, true},
      {&words.weekend, {false, false, false, false, false, true, true}, false},
  };
  for (const auto& [phrases, days, by_day] : groups)
    for (const std::string& phrase : *phrases) {
      Texts parts;
      for (const std::string_view part : split_words(phrase)) parts.emplace_back(part);
      if (text.phrase_at(index, parts)) return DaysAt{.days = days, .length = parts.size(), .by_day = by_day};
    }
  const auto first = weekday_at(text, index);
  if (!first) return std::nullopt;
  DaysAt found{.length = 1};
  found.days[*first] = true;
  if (const auto last = index + 2 < text.words.size() && text.is(index + 1, words.range_links)
                            ? weekday_at(text, index + 2)
                            : std::nullopt;
      last && *last > *first) {
    for (std::size_t day = *first; day <= *last; ++day) found.days[day] = true;
    found.length = 3;
    found.by_day = true;
  }
  return found;
}

/// What the message says of some days: an amount for each of them, or that they are left out.
struct DayAmount {
  Days days{};
  std::optional<Fraction> value;
  bool each = false;
  bool on_top = false;
  bool left_out = false;
  /// Named as a range or as all days of a kind, which are counted a day at a time.
  bool by_day = false;
};

}  // namespace

std::optional<PriceQuestion> week_of_days_in(std::string_view message) {
  const WeekDayWords& words = week_day_words();
  const StoryText text = story_text_of(message);
  if (!text.has_phrase(words.week_asked)) return std::nullopt;
  PriceQuestion found{.is_money = false};
  std::vector<DayAmount> told;
  std::optional<DayAmount> pending;
  std::optional<std::pair<Fraction, bool>> pending_value;
  const ChatUnit* unit = nullptr;
  std::size_t asked_from = text.words.size();
  for (std::size_t index = text.words.size(); index-- > 0;)
    if (!text.words[index].number && is_one_of(text.words[index].folded, {"wie", "was", "wieviel", "wielange"}))
      asked_from = index;
  std::string counted, counted_as_typed;
  bool joined = false;
  for (std::size_t index = 0; index < text.words.size(); ++index) {
    const StoryWord& word = text.words[index];
    if (word.number) {
      if (index >= asked_from) return std::nullopt;
      const bool each = index > 0 && text.is(index - 1, words.each);
      auto value = amount_of(word.number->value);
      if (!value || value->numerator() < 0) return std::nullopt;
      found.reading.use(word.span);
      // "30 minuten", "1 h": every amount in the unit of the first.
      // "12 seiten": a count of things, named by the noun behind the first and perhaps again behind the others.
      if (const std::string noun = text.behind(index);
          !text.unit_behind(index) && !unit && index + 1 < asked_from && !noun.empty() &&
          std::ranges::all_of(to_chars(noun), is_alphabetic) && !days_at(text, index + 1) &&
          !text.is(index + 1, words.each) && (counted.empty() || counted == noun)) {
        if (counted.empty()) counted_as_typed = std::string(text.words[index + 1].span.in(message));
        counted = noun;
        found.reading.use(text.words[index + 1].span);
        ++index;
      } else if (const ChatUnit* own = text.unit_behind(index)) {
        if (!unit) unit = own;
        if (own->quantity != unit->quantity) return std::nullopt;
        const auto scaled = *value * unit_scale(*own);
        value = scaled ? *scaled / unit_scale(*unit) : std::nullopt;
        if (!value) return std::nullopt;
        found.reading.use(text.words[index + 1].span);
        ++index;
      }

      if (pending) {
        pending->value = *value;
        pending->each = pending->each || each;
        told.push_back(*pending);
        pending.reset();
      } else if (pending_value) {
        return std::nullopt;
      } else {
        pending_value = std::pair{*value, each};
      }
      joined = false;
      continue;
    }
    const auto days = days_at(text, index);
    if (!days) {
      joined = joined && (word.folded == "und" || word.folded == "," || word.folded == "am");
      continue;
    }
    for (std::size_t at = index; at < index + days->length; ++at) found.reading.use(text.words[at].span);
    const bool left_out = (index > 0 && text.is(index - 1, words.except)) ||
                          (index > 1 && text.is(index - 1, {"am"}) && text.is(index - 2, words.except)) ||
                          text.is(index + days->length, words.day_off);
    const bool on_top = text.near(index > 3 ? index - 3 : 0, index + days->length + 3, words.on_top);
    const bool by_day = days->by_day || (index > 0 && text.is(index - 1, {"jeden", "jede", "jedem"}));
    if (left_out) {
      told.push_back({.days = days->days, .left_out = true});
    } else if (pending && joined) {
      // "am samstag und sonntag je 30"; "unter der woche jeden tag" is the narrower of the two.
      if (days->count() == 7 || std::ranges::count(pending->days, true) == 7) {
        if (days->count() != 7) pending->days = days->days;
        pending->by_day = pending->by_day && by_day;
      } else {
        for (std::size_t day = 0; day < 7; ++day) pending->days[day] = pending->days[day] || days->days[day];
        pending->by_day = false;
      }
    } else if (pending_value) {
      told.push_back({.days = days->days,
                      .value = pending_value->first,
                      .each = pending_value->second,
                      .on_top = on_top,
                      .by_day = by_day});
      pending_value.reset();
    } else if (pending) {
      return std::nullopt;
    } else {
      pending = DayAmount{.days = days->days, .on_top = on_top, .by_day = by_day};
    }
    joined = true;
    index += days->length - 1;
  }
  if (pending || pending_value || told.empty()) return std::nullopt;
  // The daily amount first, then those of fewer days, which take its place or come on top of it.
  std::ranges::stable_sort(told, std::greater{}, [](const DayAmount& amount) {
    return amount.left_out ? 0 : static_cast<int>(std::ranges::count(amount.days, true));
  });
  std::array<Fraction, 7> week{};
  for (const DayAmount& amount : told) {
    const auto count = std::ranges::count(amount.days, true);
    if (!amount.left_out && count > 1 && !amount.each && !amount.by_day) {
      found.missing = kWeekTexts.fill("days_each_or_all", german_amount(*amount.value));
      return found;
    }
    for (std::size_t day = 0; day < 7; ++day) {
      if (!amount.days[day]) continue;
      if (amount.left_out)
        week[day] = Fraction();
      else
        week[day] = amount.on_top ? *(week[day] + *amount.value) : *amount.value;
    }
  }
  // Each amount with the number of days it is counted on.
  std::vector<std::pair<Fraction, int>> days_of;
  for (const Fraction& value : week) {
    if (value == Fraction()) continue;
    const auto same = std::ranges::find(days_of, value, &std::pair<Fraction, int>::first);
    if (same == days_of.end())
      days_of.emplace_back(value, 1);
    else
      ++same->second;
  }
  if (days_of.empty()) return std::nullopt;
  Texts sum, shown;
  const std::string symbol = unit ? unit->symbol : counted_as_typed;
  for (const auto& [value, days] : days_of) {
    sum.push_back(fmt::format("{} * {}", days, sum_text(value)));
    shown.push_back(fmt::format("{} · {}{}", days, german_amount(value), symbol.empty() ? "" : " " + symbol));
  }
  found.sum = join(sum, " + ");
  found.shown = join(shown, " + ");
  found.unit = symbol.empty() ? "" : kWeekTexts.fill("per_week", symbol);
  found.is_money = unit && unit->quantity == "Geldbetrag";
  for (const TextSpan& span : phrases_among(words_in(message), words.week_asked)) found.reading.use(span);
  return found;
}

}  // namespace oxel
