#pragma once

/// Several equal things and the sizes of one of them: "3 fenster je 1,2 m breit und 1,5 m hoch, wie viel glas",
/// "4 bretter je 2 m lang, 20 cm breit", "5 kisten, jede 40 x 30 x 20 cm, wie viel liter". Two sides make an area,
/// three a volume, and the count multiplies it. The words are data in assets/reading/equal_piece_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct EqualPieces {
  /// In the verifier's notation, the sides in one unit of length: "3 * 1.2 * 1.5".
  std::string sum;
  /// The unit of the result: "m²", or the one asked for ("l", "cm²").
  std::string unit;
  Reading reading;
};

/// Nothing unless every number of the message is the count or a side of one thing, the sides are lengths, two or
/// three of them, and nothing else is asked of them (a price, a frame, a weight).
std::optional<EqualPieces> equal_pieces_in(std::string_view message);

}  // namespace oxel
