#pragma once

/// Amounts written with a short form for thousands or millions: "10k", "2,5k", "3 tsd", "1,2 mio", "500 mille", and
/// mixed numbers, a whole and a fraction: "7 1/2 zoll", and minutes bare behind hours: "3 stunden 30". The readers see
/// them in digits, and what they used is told back in the places the person typed.

#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"

namespace oxel {

struct SuffixedAmounts {
  /// The message with each such amount in digits: "10k mal 12" is "10000 mal 12".
  std::string text;
  struct Replaced {
    TextSpan written;
    TextSpan typed;
  };
  std::vector<Replaced> replaced;

  /// A span of `text` as a span of the message typed.
  TextSpan typed_span(TextSpan written) const;
};

SuffixedAmounts with_suffixed_amounts(std::string_view message);

}  // namespace oxel
