#pragma once

/// An amount as a part of one unit of its kind: "45 minuten sind welcher bruchteil von einer stunde", "welcher teil
/// eines kilos sind 250 g". The words are data in assets/reading/operation_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct PartOfUnit {
  /// In the verifier's notation, the amount over one unit in the amount's unit: "45 / 60".
  std::string sum;
  Reading reading;
};

/// Nothing unless the message asks which part the one amount it holds is of one unit of the same kind.
std::optional<PartOfUnit> part_of_unit_in(std::string_view message);

}  // namespace oxel
