#pragma once

/// What a group needs when each of its members takes a share, told as a story: "für die party kommen 150 gäste,
/// jeder trinkt 2 flaschen, eine kiste hat 20 flaschen, wie viele kisten", "in einen bus passen 50 leute, es kommen
/// 235 schüler, wie viele busse", "jeder gast isst 250 g fleisch, 18 gäste, wie viel kg", "jeder der 24 schüler zahlt
/// 12,50 euro, der bus kostet 240 euro, wie viel bleibt übrig". Each number's role comes from the words around it:
/// the heads, what one of them takes, what one container holds, the whole needed, a cost. The words are data in
/// assets/reading/supply_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct SupplyQuestion {
  /// In the verifier's notation: "150 * 2 / 20".
  std::string sum;
  /// As the reply shows it: "150 · 2 / 20".
  std::string shown;
  /// The unit of an amount asked for ("kg"), empty for a count.
  std::string unit;
  /// The containers asked for as typed ("kisten"), which are counted whole and rounded up.
  std::string containers;
  bool is_money = false;
  /// Where what one container holds is not told: one German sentence that asks for it, and no sum.
  std::string missing;
  Reading reading;
};

/// Nothing unless the message asks for containers, an amount or what money leaves, and every number in it takes one
/// of those roles.
std::optional<SupplyQuestion> supply_question_in(std::string_view message);

}  // namespace oxel
