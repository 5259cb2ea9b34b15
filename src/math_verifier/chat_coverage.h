#pragma once

/// What an area takes of something sold by the area it covers: "Boden 5 x 4 m, ein Paket Fliesen reicht für 1,5 m²,
/// wie viele Pakete", "3 Wände je 4 x 2,5 m, 1 Liter Farbe reicht für 8 m²", "Rasen 12 x 8 m, 25 g Samen pro m²",
/// "Fliesen 30 x 30 cm für einen Boden von 3 x 2,4 m", with a share for waste ("plus 10 % Verschnitt"). Packs and
/// pieces are bought whole, so their count is rounded up.

#include <optional>
#include <string>
#include <string_view>

namespace oxel {

struct CoverageSum {
  /// In the verifier's notation, the area in m²: "20 / 1.5".
  std::string sum;
  /// As the reply shows it: "5 m · 4 m / 1,5 m²".
  std::string shown;
  /// The numbers of the message that the sum was read from, in the verifier's notation, with the units of those that
  /// have one: "4.2 m 3.5 m 2.22 m² 10".
  std::string read;
  /// The unit of the result, empty for a count.
  std::string unit;
  /// Whether the result is a count of packs or pieces, to be rounded up to a whole one.
  bool whole = false;
};

/// Expects the message in the verifier's notation (decimal points). Nothing unless every number of the message is a
/// side of the area, what covers it, a share for waste or how many areas of the size there are.
std::optional<CoverageSum> coverage_asked(std::string_view message);

}  // namespace oxel
