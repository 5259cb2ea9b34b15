#pragma once

/// How many portions of one amount another amount of its kind holds: "wie viele 0,2 l Gläser aus einer 1,5 Liter
/// Flasche" (the full glasses, 7), "wie viele 0,33 l Dosen für 5 Liter" (the cans it takes, 16).

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct PortionsAsked {
  /// In the verifier's notation, the whole over the portion: "1.5 l / 0.2 l".
  std::string sum;
  /// As the reply shows it: "1,5 l / 0,2 l".
  std::string shown;
  /// The whole portions: rounded down where full ones are asked, up where the portions that make the whole are.
  long whole = 0;
  bool rounded_up = false;
  Reading reading;
};

/// Nothing unless the message holds two amounts of one kind (a volume, a mass or a length) and nothing else it
/// counts with, asks how many, and says whether it asks for the full portions or for those that make the whole.
std::optional<PortionsAsked> portions_in(std::string_view message);

}  // namespace oxel
