#pragma once

/// Amounts written with a short form for thousands or millions: "10k", "2,5k", "3 tsd", "1,2 mio", "500 mille", and
/// mixed numbers, a whole and a fraction: "7 1/2 zoll", and minutes bare behind hours: "3 stunden 30". The readers see
/// them in digits, and what they used is told back in the places the person typed.

#include <string>
#include <string_view>
#include <vector>

#include "reading/reading.h"
#include "reading/typed_words.h"

namespace oxel {

/// The message with each such amount in digits: "10k mal 12" is "10000 mal 12".
using SuffixedAmounts = RewrittenText;

SuffixedAmounts with_suffixed_amounts(std::string_view message);

}  // namespace oxel
