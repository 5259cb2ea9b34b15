/*
 * Turns a question about how many times larger one amount is into a quotient of the two amounts
 * told. A times phrase with a size word close behind it must be found first; only then are the
 * numbers read, given units and converted to one scale. The larger is divided by the smaller
 * whichever was told first, so the result is never below 1. Whatever does not fit yields no
 * result.
 */
#include "reading/times_as_large.h"

#include "reading/amounts.h"
#include "reading/words.h"
#include "support/assets.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

struct TimesAsLargeWords {
  std::string comment;
  std::vector<Texts> times;
  Texts sizes;
  // How many words behind the times phrase are searched for a size word; at 3, the fourth word no
  // longer counts.
  std::size_t reach = 3;
  // Lowest and highest bare number taken as metres, both inclusive; without exactly two entries no
  // message is read.
  std::vector<double> bare_metres;
};
BOOST_DESCRIBE_STRUCT(TimesAsLargeWords, (), (comment, times, sizes, reach, bare_metres))

const TimesAsLargeWords& times_as_large_words() {
  static const TimesAsLargeWords words = read_asset<TimesAsLargeWords>("reading/times_as_large_words.json");
  return words;
}

struct Told {
  double value = 0;
  const ChatUnit* unit = nullptr;
  TextSpan span;
};

}  // namespace

std::optional<TimesAsLarge> times_as_large_in(std::string_view message) {
  const TimesAsLargeWords& lexicon = times_as_large_words();
  if (lexicon.bare_metres.size() != 2) return std::nullopt;
  const std::vector<Word> words = words_in(message);
  TimesAsLarge found;
  bool asked = false;
  for (const Texts& phrase : lexicon.times)
    for (const TextSpan& span : phrases_among(words, {join(phrase, " ")})) {
      const auto after = std::ranges::find_if(words, [&](const Word& word) { return word.span.begin >= span.end; });
      for (auto at = after; at != words.end() && at - after < static_cast<std::ptrdiff_t>(lexicon.reach); ++at)
        if (is_one_of(at->folded, lexicon.sizes)) {
          found.reading.use(span);
          found.reading.use(at->span);
          asked = true;
        }
    }
  if (!asked) return std::nullopt;
  std::vector<Told> told;
  for (const NumberPart& number : numbers_in(message)) {
    const auto unit = unit_behind(message, number.span);
    told.push_back({number.value, unit ? chat_unit_for_symbol(unit->symbol) : nullptr, number.span});
  }
  // A third number anywhere in the message leaves open which two to compare.
  if (told.size() != 2) return std::nullopt;
  // "ich bin 1,80" beside "96 cm": a bare height is in metres.
  for (Told& one : told) {
    // Only one side can borrow: if both numbers lack a unit, both stay null and the check below
    // refuses them.
    const Told& other = &one == &told[0] ? told[1] : told[0];
    if (one.unit || !other.unit) continue;
    one.unit =
        other.unit->quantity == "Länge" && one.value >= lexicon.bare_metres[0] && one.value <= lexicon.bare_metres[1]
            ? chat_unit_for_symbol("m")
            : other.unit;
  }
  if (!told[0].unit || !told[1].unit || told[0].unit->quantity != told[1].unit->quantity) return std::nullopt;
  const auto si = [](const Told& one) { return *amount_of(one.value) * unit_scale(*one.unit); };
  const auto first = si(told[0]), second = si(told[1]);
  // Zero or negative amounts are refused, which also keeps the divisor above zero.
  if (!first || !second || first->to_double() <= 0 || second->to_double() <= 0) return std::nullopt;
  const bool first_larger = first->to_double() >= second->to_double();
  const Told& larger = first_larger ? told[0] : told[1];
  const Told& smaller = first_larger ? told[1] : told[0];
  const auto in_si = [](const Fraction& value) {
    return value.decimal_text().value_or(plain_number(value.to_double()));
  };
  // The sum uses the converted values, 1.8 / 0.96, while the shown text keeps each amount in its
  // own unit, 1,8 m / 96 cm.
  found.sum = fmt::format("{} / {}", in_si(first_larger ? *first : *second), in_si(first_larger ? *second : *first));
  found.shown = fmt::format("{} {} / {} {}", german_amount(*amount_of(larger.value)), larger.unit->symbol,
                            german_amount(*amount_of(smaller.value)), smaller.unit->symbol);
  for (const Told& one : told) use_with_unit(found.reading, message, one.span);
  return found;
}

}  // namespace oxel
