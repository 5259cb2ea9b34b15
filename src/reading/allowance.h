#pragma once

/// A size asked with a share on top of it: "wie viel m² Laminat mit 10 % Verschnitt", "8 % mehr nehmen". The size is
/// read from the rest of the message; the share makes what is bought larger by that percent.

#include <optional>
#include <string_view>
#include <vector>

#include "reading/reading.h"

namespace oxel {

struct AllowanceAsked {
  /// In percent: 10 for "10 % Verschnitt".
  double percent = 0;
  /// The words of the share, its number among them.
  std::vector<TextSpan> words;
  /// As the reply names it: "10 % Verschnitt".
  std::string shown;
};

std::optional<AllowanceAsked> allowance_asked(std::string_view message);

}  // namespace oxel
