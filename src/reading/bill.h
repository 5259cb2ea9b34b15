#pragma once

/// A bill of several things as people type it: each thing with its price, or a count of it at a price each ("pizza für
/// 38,40 und 4 getränke à 3,50", "2x cola je 2,90, 1 schnitzel 14,50"), over lines or joined by commas, "und" and "+",
/// with a tip on top ("plus 10 % trinkgeld", "dazu 5 euro trinkgeld"). Who shares it is read by the group reader. The
/// words are data in assets/reading/bill_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// The bill's total in the verifier's notation: "38.4 + 4 * 3.5", "(2 * 11.9 + 2 * 3.4) * (1 + 10 %)". Where a thing
/// has no price, or a count's price could be for one or for all, `missing` says so in one German sentence and there is
/// no sum. Nothing unless the message is a bill of two things or more (or of one with a tip) and every number in it is
/// a count, a price or the tip.
std::optional<PriceQuestion> bill_in(std::string_view message);

/// "lisa hatte essen für 15 euro, ich für 12 euro, 6 euro trinkgeld teilen wir, was zahlt lisa": each of those named
/// pays their own amount, and the tip is shared among them alike (or, as a rate, added to each). The one asked about
/// pays "15 + 6 / 2". Nothing unless every number is one person's amount or the tip, and the question names one of
/// them.
std::optional<PriceQuestion> own_share_in(std::string_view message);

/// "rechnung 47,30, ich runde auf 50 auf, wie viel trinkgeld ist das": the tip is what the bill is rounded up by,
/// "50 - 47.3", or that as a rate of the bill where a rate is asked. Nothing unless the message names a bill, the
/// larger amount it is rounded up to, a tip and a question, and no other number.
std::optional<PriceQuestion> rounded_up_tip_in(std::string_view message);

}  // namespace oxel
