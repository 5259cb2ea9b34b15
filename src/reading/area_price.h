#pragma once

/// A price per area beside the sizes of what is priced: "wohnzimmer 5,20 m lang und 4,10 breit, laminat kostet 18,90
/// pro m², was kostet der boden". The price is read here; the area from the clauses that tell the sizes, asked as an
/// area. The words are data in assets/reading/area_price_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"
#include "reading/units.h"

namespace oxel {

struct AreaPrice {
  /// In euros for one `unit`.
  double price = 0;
  const ChatUnit* unit = nullptr;
  /// The words of the price, its number and unit among them.
  std::vector<TextSpan> words;
  /// The message with only its clauses of sizes left, each where it stood, and the area asked behind them: "wohnzimmer
  /// 5,20 m lang und 4,10 breit, wie viel m²".
  std::string sizes;
};

std::optional<AreaPrice> area_price_in(std::string_view message);

}  // namespace oxel
