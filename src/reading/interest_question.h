#pragma once

/// Interest, savings, loans and growth by a rate each period, in a person's own words: simple interest for months or
/// days ("5000 € für 8 monate zu 3 %", "tagesgeld 2,5 % p.a., 90 tage"), a loan's interest per year or month, the
/// rate back from interest and capital, the capital back from interest, compound interest with deposits each year or
/// month or with interest credited each month, and how many years it takes to reach an amount or a multiple ("nach
/// wie vielen jahren verdoppelt sich"). A town, a rent or a price that grows or shrinks by a rate each year is read
/// the same way. The words are data in assets/reading/interest_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"
#include "support/fraction.h"

namespace oxel {

/// How many whole periods it takes until `start` grown by `factor` each period reaches `target`.
struct PeriodsToTarget {
  Fraction start;
  Fraction target;
  Fraction factor;
  /// Whether the amounts are money, and the rate in percent as typed.
  bool is_money = true;
  std::string rate;
  /// "verdoppelt sich" names no amount: the start is 1 and the target the multiple.
  bool is_multiple = false;
  /// The amount loses what inflation takes of its worth: `factor` is 1 / (1 + rate).
  bool by_inflation = false;
};

struct InterestQuestion {
  /// In the verifier's notation: "5000 * 3 % * 8 / 12", "10000 * (1 + 3 %)^5 + 1000 * ((1 + 3 %)^5 - 1) / (3 %)".
  std::string sum;
  /// The same for a year of 365 days where a time in days is counted on 360 in the sum.
  std::string sum_of_365_days;
  bool is_money = true;
  bool is_percent = false;
  /// For a count that grows (inhabitants, members), the word it is counted in: "Einwohner".
  std::string counted;
  /// Which reading of the words the sum rests on, in one German sentence: simple interest, deposits at the end of
  /// each year, interest credited each month.
  std::string assumption;
  std::optional<PeriodsToTarget> periods;
  Reading reading;
};

/// Nothing unless the message asks one of these and every number of it takes its part.
std::optional<InterestQuestion> interest_question_in(std::string_view message);

/// "3000 euro mit zinseszins angelegt, wie viel nach 5 jahren": money put out at interest for a time, with no rate
/// given, which no sum may be made of; the amount and the time are marked used. Nothing where a rate is given, a
/// rate is asked, or the message says more than one amount and one time.
std::optional<Reading> interest_without_rate_in(std::string_view message);

}  // namespace oxel
