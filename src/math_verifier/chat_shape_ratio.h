#pragma once

/// Two round tins, pizzas or balls compared by their sizes: "wie viel Prozent größer ist eine 28er Pizza als eine
/// 24er", "Rezept für eine 20er Springform mit 200 g Mehl, wie viel für eine 26er". Their areas go with the square of
/// the diameters (the volumes of balls with the cube), so a recipe is scaled by that and not by the diameters.

#include <optional>
#include <string>
#include <string_view>

namespace oxel {

struct ShapeRatio {
  /// In the verifier's notation: "200 * (26 / 20)^2".
  std::string sum;
  /// As the reply shows it: "200 g · (26 cm / 20 cm)²".
  std::string shown;
  /// The unit of the result: "%" (the sum gives the percent), "g", or empty for a factor.
  std::string unit;
};

/// Expects the message in the verifier's notation (decimal points). Nothing unless it names a round thing with two
/// sizes of the same kind, asks how they compare, and holds no number beyond those and one amount to scale.
std::optional<ShapeRatio> shape_ratio_asked(std::string_view message);

/// Round things bought by the piece, compared by their whole area: "eine Pizza mit 32 cm oder zwei mit 24 cm".
struct RoundAreas {
  /// In the verifier's notation, each choice's area in cm²: "2 * pi * (24 / 2)^2".
  std::string first, second;
  /// As the reply shows them: "2 · π · (24 cm / 2)²".
  std::string first_shown, second_shown;
  /// The choice by its pieces: "2 × 24 cm".
  std::string first_label, second_label;
};

/// Expects the message in the verifier's notation. Nothing unless it names a round thing, two diameters in cm, each
/// with the count of pieces before it in words (one of them more than one), asks which is more, and holds no other
/// number.
std::optional<RoundAreas> round_areas_compared(std::string_view message);

/// Expects the message in the verifier's notation. "L-förmiges Zimmer, ein Teil 4 m x 3 m, der andere 2 m x 2,5 m, wie
/// viel qm": the area of a floor of several rectangles, each typed as its two sides with "x", in one unit of length.
/// Nothing unless there are two rectangles or more, an area is asked, and every number of the message is a side.
std::optional<ShapeRatio> rectangles_area_asked(std::string_view message);

}  // namespace oxel
