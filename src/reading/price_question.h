#pragma once

/// Prices, rates and shares in a person's own words, read into one sum for the calculator: a discount named before or
/// after the price, several in a row, the original price from a reduced one, gross and net with VAT, both together in
/// either order, compound interest over years, what remains after a share, and the rate between two prices. The words
/// are data in assets/reading/price_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"
#include "reading/units.h"
#include "support/fraction.h"

namespace oxel {

/// A further value that the same message asks for: "wie viel spare ich und was kostet es dann" asks two.
struct AskedValue {
  /// What the value is, in German: "Ersparnis", "MwSt", "Teil zu 5".
  std::string label;
  /// In the verifier's notation, like the question's own sum.
  std::string sum;
};

struct PriceQuestion {
  /// In the verifier's notation: "89.90 * (1 - 30 %)", "59.50 / (1 + 19 %)", "10000 * (1 + 3 %)^5".
  std::string sum;
  /// Where the message asks more than one value: what `sum` is, and the others in the order they are asked.
  std::string label;
  std::vector<AskedValue> also;
  /// The question in the person's terms where the sum would hide it: "30 von 120" for a share in percent.
  std::string shown;
  /// Whether the result is an amount of money (to the cent), or else a rate in percent or a count.
  bool is_money = true;
  bool is_percent = false;
  /// The unit of a result that is neither money nor a rate: "l" for the fuel of a trip.
  std::string unit;
  /// A share of one, shown as the exact fraction it is: "1/6", "5/12 ≈ 0,4167".
  bool is_fraction = false;
  /// Where a value the question needs is missing: one German sentence that asks for it, and no sum.
  std::string missing;
  /// What the sum takes as given that the message does not say, in one German sentence said beside the result: "Ein
  /// Monat ist mit 52 / 12 Wochen gerechnet."
  std::string assumed;
  Reading reading;
};

/// "1,99 € pro kilo, ich kauf 2,5 kg", "3 kg mehl, 1 kg kostet 0,89", "2,5 m stoff, der meter 7,90": an amount at a
/// price per unit of its kind, or at the price of a given amount of it. Nothing unless those are all its numbers.
std::optional<PriceQuestion> priced_amount_in(std::string_view message);

/// "6er pack, 1,5 l flaschen, für 3,54, literpreis", "16 rollen für 6,49, pro rolle": the price of a pack per piece or
/// per unit of its size. Nothing unless the message names a pack, its price and that question alone.
std::optional<PriceQuestion> pack_price_in(std::string_view message);

/// "verbrauch 6,8 l/100km, 520 km, wie viel liter", "18 kwh auf 100 km, 350 km, kwh 0,39 €, kosten": the fuel or
/// energy of a trip and what it costs. A price per litre with a distance but no consumption asks for the consumption.
std::optional<PriceQuestion> trip_question_in(std::string_view message);

/// "jeden tag 5 km, wie viel in 3 monaten", "2 mal die woche, 39 € im monat, was kostet ein besuch": an amount told
/// per a period and a period that holds no fixed number of it. Always `missing`, asking how many to count; nothing
/// where the message says so or names no such pair.
std::optional<PriceQuestion> uneven_periods_in(std::string_view message);

/// "miete 850 im monat, was im jahr", "stundenlohn 14,50, 38 stunden die woche, 4 wochen", "600 euro in 24 raten":
/// amounts per period and counts of periods, multiplied or divided to the amount of money asked for, a year being
/// twelve months. Nothing unless every number takes part and only one way gives what is asked. A rent told without its
/// period is one of a month, and `assumed` says so; another amount without one, asked per a period, has `missing` ask
/// for its period ("3 abos zu je 9,99, was kostet das im jahr").
std::optional<PriceQuestion> periodic_amount_in(std::string_view message);

/// "3 abos zu je 9,99, was kostet das im jahr", "3 garagen je 80 euro vermietet, was bekommt er im monat": whether
/// the clause that asks names a period an amount is per ("im jahr", "pro monat", "jährlich") while nothing told before
/// it is counted in a period. No product or sum of the numbers told answers that alone.
bool asks_per_untold_period(std::string_view message);

/// "der tank fasst 60 liter und ist zu drei vierteln voll, wie viel passt noch rein", "zu 30 % geladen, 4000 mah, wie
/// viel fehlt bis voll": what a vessel, a store or a battery holds at a share, or the room it has left. Nothing unless
/// the message names the whole, the share it is filled to and which of the two is asked.
std::optional<PriceQuestion> filled_share_in(std::string_view message);

/// "12 euro netto die stunde, 40 stunden, abzüge 20 %, was ist das brutto", "ich will 2000 netto, abzüge 35 %, wie viel
/// brutto": pay, for the hours worked where it is for each hour, from gross to net by the rate of the deductions, or
/// back. Nothing unless the message names the deductions' rate and asks the other side of the pay it gives.
std::optional<PriceQuestion> pay_after_deductions_in(std::string_view message);

/// A price for each metre (or other unit of length) of something whose length the rest of the message gives: "meter
/// zaun kostet 12,50", "pro meter 9 euro", "4,50 € pro meter", "laufender meter 18,50", "meterpreis 7".
struct LengthPrice {
  /// The words of the price, the unit it is for among them.
  TextSpan span;
  Fraction euros;
  const ChatUnit* per = nullptr;
};
/// Nothing unless the message names one such price.
std::optional<LengthPrice> length_price_in(std::string_view message);

/// Nothing when the message names no price, rate or share to work out.
std::optional<PriceQuestion> price_question_in(std::string_view message);

}  // namespace oxel
