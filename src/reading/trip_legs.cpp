/*
 * Pairs the amounts of a message in the order they stand, works out the missing way or time of
 * each pair, and writes one sum of all ways over all times. A leg carries exact fractions, which
 * serve the checks, beside the text that goes into the sum. A pair that makes no leg, or a part of
 * the message left unread, ends in no question at all.
 */
#include "reading/trip_legs.h"

#include <algorithm>

#include "reading/amounts.h"
#include "reading/german_notation.h"
#include "reading/units.h"
#include "reading/words.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

/// One leg in km and h, and how it is written in the sum.
struct Leg {
  Fraction kilometres;
  Fraction hours;
  std::string way;
  std::string time;
};

std::optional<Leg> leg_of(const Amount& first, const Amount& second) {
  const Amount *way = nullptr, *time = nullptr, *speed = nullptr;
  for (const Amount* amount : {&first, &second}) {
    const std::string& quantity = amount->unit->quantity;
    // A reference to one of the three pointers, so a second amount of the same quantity finds its
    // slot taken and the pair is refused.
    const Amount*& slot = quantity == "Länge" ? way : quantity == "Zeit" ? time : speed;
    if (slot || (quantity != "Länge" && quantity != "Zeit" && quantity != "Geschwindigkeit")) return std::nullopt;
    slot = amount;
  }
  const auto si = [](const Amount* amount, long per) {
    const auto value = amount->in_si();
    return value ? *value / *Fraction::of(per, 1) : std::nullopt;
  };
  const auto km = way ? si(way, 1000) : std::nullopt;
  const auto h = time ? si(time, 3600) : std::nullopt;
  const auto speed_si = speed ? speed->in_si() : std::nullopt;
  // From m/s to km/h: 25 m/s times 18/5 is 90 km/h.
  const auto km_h = speed_si ? *speed_si * *Fraction::of(18, 5) : std::nullopt;
  if (km && h && !speed) return Leg{*km, *h, sum_text(*km), sum_text(*h)};
  if (km && km_h && !time) {
    // 100 km at 50 km/h take 2 h, written as "100 / 50" so that the speed stays visible in the
    // sum.
    const auto hours = *km / *km_h;
    if (hours) return Leg{*km, *hours, sum_text(*km), sum_text(*km) + " / " + sum_text(*km_h)};
  }
  if (h && km_h && !way) {
    const auto kilometres = *h * *km_h;
    if (kilometres) return Leg{*kilometres, *h, sum_text(*h) + " * " + sum_text(*km_h), sum_text(*h)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<PriceQuestion> average_speed_of_legs(std::string_view message) {
  const AmountWords words = amount_words_of(with_decimal_points(message));
  if (!has_stem(words, {"durchschnitt", "schnitt", "mittel"})) return std::nullopt;
  const std::vector<Amount> amounts = amounts_in(words);
  // Fewer than two legs need no average over legs, and an odd count leaves an amount without a
  // partner.
  if (amounts.size() < 4 || amounts.size() % 2 != 0) return std::nullopt;
  std::vector<Leg> legs;
  for (std::size_t at = 0; at < amounts.size(); at += 2) {
    const auto leg = leg_of(amounts[at], amounts[at + 1]);
    if (!leg) return std::nullopt;
    legs.push_back(*leg);
  }
  Fraction kilometres, hours;
  std::vector<std::string> ways, times;
  for (const Leg& leg : legs) {
    const auto way = kilometres + leg.kilometres, time = hours + leg.hours;
    if (!way || !time) return std::nullopt;
    kilometres = *way;
    hours = *time;
    ways.push_back(leg.way);
    times.push_back(leg.time);
  }
  // A total time of zero would put a division by zero into the sum.
  if (hours == Fraction()) return std::nullopt;
  // Two legs of 100 km at 50 and 100 km/h give (100 + 100) / (100 / 50 + 100 / 100), about 66.7
  // and not the plain mean of 75.
  PriceQuestion question{
      .sum = "(" + join(ways, " + ") + ") / (" + join(times, " + ") + ")", .is_money = false, .unit = "km/h"};
  std::vector<double> typed;
  for (const Amount& amount : amounts) {
    if (amount.typed.empty()) typed.push_back(amount.value.to_double());
    for (const std::string_view part : split_words(amount.typed))
      if (const auto value = parse_real(part)) typed.push_back(*value);
  }
  use_numbers_of_value(question.reading, message, typed);
  if (!unread_parts(message, question.reading).empty()) return std::nullopt;
  return question;
}

}  // namespace oxel
