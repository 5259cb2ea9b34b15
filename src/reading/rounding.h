#pragma once

/// A rounding asked for: "auf 3 Stellen runden", "gerundet auf zwei Nachkommastellen", "auf ganze Zahl gerundet",
/// "runde ... auf eine Stelle", "auf tausender runden", "auf den nächsten zehner".

#include <optional>
#include <string_view>
#include <vector>

#include "reading/reading.h"

namespace oxel {

struct RoundingAsked {
  /// Decimal places; 0 for a whole number, -1 for tens, -3 for thousands.
  int places = 0;
  /// The words that ask for it, the number of places among them.
  std::vector<TextSpan> words;
};

std::optional<RoundingAsked> rounding_asked(std::string_view message);

/// Whether the folded word names the currency of an amount to round: "43,67 € auf ganze euro".
bool is_money_word(std::string_view folded);

}  // namespace oxel
