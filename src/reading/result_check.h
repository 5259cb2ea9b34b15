#pragma once

/// A result of one's own to check: "ich hab 3,6 + 1,25 gerechnet und komme auf 4,85, stimmt das?", "ich krieg bei 84
/// durch 7 genau 12 raus, richtig?". The words are data in assets/reading/result_check_words.json.

#include <optional>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct ResultCheck {
  /// The sum as typed, from its first number to its last: "3,6 + 1,25", "84 durch 7".
  TextSpan sum;
  /// The result got: "4,85".
  TextSpan result;
  /// The words that ask whether the result holds.
  Reading reading;
};

/// The sum and the result got where `message` asks whether that result holds and holds no other number.
std::optional<ResultCheck> result_check_in(std::string_view message);

}  // namespace oxel
