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

}  // namespace oxel
