#pragma once

/// The body mass index asked of several people, each told by a weight and a height: "ich wieg 68 kg bei 1,70, mein
/// mann 95 kg bei 1,88, welchen bmi haben wir beide". One person alone is the formula's; this reader takes two or more.
/// The words are data in assets/reading/body_mass_words.json.

#include <optional>
#include <string_view>
#include <vector>

#include "reading/reading.h"

namespace oxel {

struct BodyMeasures {
  double kilograms = 0;
  double metres = 0;
};

struct BodyMassQuestion {
  /// In the order typed.
  std::vector<BodyMeasures> people;
  Reading reading;
};

std::optional<BodyMassQuestion> body_mass_of_people(std::string_view message);

}  // namespace oxel
