#pragma once

/// How many times one amount is another, where two of one kind are told: "mein neffe ist 96 cm groß, ich bin 1,80, wie
/// viel mal größer bin ich". The larger over the smaller. The words are data in
/// assets/reading/times_as_large_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct TimesAsLarge {
  /// In the verifier's notation, in one unit: "1.8 / 0.96".
  std::string sum;
  /// As the reply shows it: "1,8 m / 96 cm".
  std::string shown;
  Reading reading;
};

std::optional<TimesAsLarge> times_as_large_in(std::string_view message);

}  // namespace oxel
