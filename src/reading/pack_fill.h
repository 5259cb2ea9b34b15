#pragma once

/// Packs of a given content that fill what the message measures: "hochbeet 2 m lang, 80 cm breit, 60 cm hoch, ein
/// sack erde hat 40 liter und kostet 4,50, wie viele säcke und was kostet das". The pack and its price are read here;
/// the volume from the clauses of the sizes. The words are data in assets/reading/pack_fill_words.json.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/text_span.h"

namespace oxel {

struct PackFill {
  /// What one pack holds, in `unit`.
  double content = 0;
  std::string unit;
  /// What one pack costs, in euros, where the message tells it.
  std::optional<double> price;
  /// The packs as typed: "säcke", and the word of the pack that tells its content.
  std::string packs;
  TextSpan pack;
  /// The words of the pack and its price, their numbers and units among them.
  std::vector<TextSpan> words;
  /// The message with only its clauses of sizes left and the volume asked behind them, in `unit`.
  std::string sizes;
};

std::optional<PackFill> pack_fill_in(std::string_view message);

}  // namespace oxel
