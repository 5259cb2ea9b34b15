/*
 * Turns a comparison of priced offers into a German answer text and a published math report. Each
 * price is divided by its size and scaled to a common amount as a fraction, and rounding happens
 * only when a figure is written into the text. The unit prices sit in a list parallel to the
 * offers, so one index links an offer to its price. The number of decimals is settled from the
 * whole list before any line is written, and the text then takes one of three forms: a single base
 * price, offers that do not compare, or a ranking with the saving.
 */
#include "math_verifier/chat_offers.h"

#include "math_verifier/texts.h"
#include "reading/amounts.h"
#include "support/clock.h"

namespace oxel {
namespace {

/// "4,98", "0,30", "0,315": to `places` decimals, with every one of them shown.
std::string price_text(const Fraction& value, int places) {
  // A value that cannot be rounded or written as a decimal falls back to "0", which the steps
  // below pad to "0,00" at two places.
  const std::optional<Fraction> rounded = rounded_to(value, places);
  std::string text = rounded ? rounded->decimal_text().value_or("0") : "0";
  std::size_t point = text.find('.');
  // A whole number has no point yet, so one is added for the padding to count from: "3" becomes
  // "3.", then "3.00", then "3,00".
  if (point == std::string::npos) {
    text += '.';
    point = text.size() - 1;
  }
  while (text.size() - point - 1 < static_cast<std::size_t>(places)) text += '0';
  text[point] = ',';
  return text;
}

std::string name_of(const Offer& offer) {
  const std::string price = cents_text(offer.price);
  return offer.label.empty() ? kMathVerifierTexts.fill("offer_plain", offer.size_text, price)
                             : kMathVerifierTexts.fill("offer_named", offer.label, offer.size_text, price);
}

/// Two places, or three where two different prices would look alike at two.
int places_telling_apart(const std::vector<Fraction>& prices) {
  for (std::size_t a = 0; a < prices.size(); ++a)
    for (std::size_t b = a + 1; b < prices.size(); ++b)
      if (prices[a] != prices[b] && price_text(prices[a], 2) == price_text(prices[b], 2)) return 3;
  return 2;
}

/// The unit of an offer's price: the comparison's own where the offers compare, else the base of the offer's kind.
std::string per_of(const Offer& offer, const OfferComparison& comparison) {
  if (comparison.comparable || offer.quantity.empty()) return comparison.per;
  return compared_unit_of(offer.quantity);
}

}  // namespace

MathReport work_out_offers(MathDemoState& state, const OfferComparison& comparison) {
  const Stopwatch stopwatch;
  std::vector<Fraction> unit_prices;
  Texts sums;
  for (const Offer& offer : comparison.offers) {
    const auto per_unit = offer.price / offer.size;
    // Price 1.99, size 500 and per_size 1000 give 3.98. An entry is pushed even when the
    // arithmetic yields nothing, which keeps the indices aligned with the offers.
    unit_prices.push_back(per_unit ? (*per_unit * comparison.per_size).value_or(Fraction()) : Fraction());
    sums.push_back(fmt::format("{} / {}", offer.price.decimal_text().value_or(offer.price.fraction_text()),
                               offer.size.decimal_text().value_or(offer.size.fraction_text())));
  }
  const int places = places_telling_apart(unit_prices);
  Texts lines;
  for (std::size_t at = 0; at < comparison.offers.size(); ++at)
    lines.push_back(kMathVerifierTexts.fill("offer_line", name_of(comparison.offers[at]),
                                            price_text(unit_prices[at], places),
                                            per_of(comparison.offers[at], comparison)));
  std::string text;
  if (comparison.offers.size() == 1) {
    text = kMathVerifierTexts.fill("base_price", name_of(comparison.offers[0]), price_text(unit_prices[0], places),
                                   comparison.per);
  } else if (!comparison.comparable) {
    Texts sizes;
    for (const Offer& offer : comparison.offers) sizes.push_back(fmt::format("„{}“", offer.size_text));
    text = kMathVerifierTexts.fill("offers_incomparable", join(sizes, ", ")) + "\n" + join(lines, "\n");
  } else {
    const auto cheapest = std::ranges::min_element(
        unit_prices, [](const Fraction& a, const Fraction& b) { return a.to_double() < b.to_double(); });
    const auto dearest = std::ranges::max_element(
        unit_prices, [](const Fraction& a, const Fraction& b) { return a.to_double() < b.to_double(); });
    text = kMathVerifierTexts.fill("offers_heading", comparison.per) + "\n" + join(lines, "\n") + "\n\n";
    // The extremes are found through doubles, but equality is tested on the fractions themselves.
    // On a tie for cheapest, the first offer listed is the one named.
    if (*cheapest == *dearest) {
      text += kMathVerifierTexts.fill("offers_equal", comparison.per);
    } else {
      // The saving is taken from the unrounded prices, so it can differ from the displayed ones in
      // the last digit: 1.004 and 1.996 show as "1,00" and "2,00", the saving as "0,99".
      const Fraction saved = (*dearest - *cheapest).value_or(Fraction());
      // The percentage is relative to the dearest price: 2.49 against 3.00 saves 0.51, shown as
      // 17.
      const double percent = saved.to_double() / dearest->to_double() * 100;
      text += kMathVerifierTexts.fill(
          "offers_cheaper", name_of(comparison.offers[static_cast<std::size_t>(cheapest - unit_prices.begin())]),
          comparison.per, price_text(saved, places), fmt::format("{:.0f}", percent));
    }
  }
  MathReport report{.action_performed = "compare_offers",
                    .input_expression = join(sums, "; "),
                    .is_valid_and_consistent = true,
                    .result_unit_symbol = "€/" + comparison.per,
                    .result_quantity_de = "Preis pro Einheit",
                    .compute_latency_us = std::max<std::uint64_t>(stopwatch.elapsed_us(), 1),
                    .controlled_verbalization_de = std::move(text)};
  // The solutions keep the order of the offers and are not rounded to the decimals shown in the
  // text.
  for (const Fraction& price : unit_prices) report.solutions.push_back(price.to_double());
  return publish_math_report(state, std::move(report));
}

}  // namespace oxel
