#pragma once

/// What was gained or lost between buying and the price now, or between the stake and what was won: "40 aktien für je
/// 55,30 gekauft, heute 49,80, wie viel verlust", "2 scheine à 3,50 eingesetzt, 14,60 gewonnen, wie viel plus". The
/// words are data in assets/reading/gain_words.json.

#include <optional>
#include <string_view>

#include "reading/price_question.h"

namespace oxel {

/// "40 * (49.8 - 55.3)" for a price per piece now, "14.6 - 2 * 3.5" for a sum won; a loss asked alone is given as
/// the amount lost. Nothing unless the message names what was paid (a count of pieces at a price each, or one
/// price), the price now or the sum won, asks for the gain or the loss, and has no other number.
std::optional<PriceQuestion> gain_in(std::string_view message);

}  // namespace oxel
