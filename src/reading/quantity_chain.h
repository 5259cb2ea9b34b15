#pragma once

/// Stories whose answer is a chain of quantities: "5 personen, je 400 g spargel, das kilo 12,90, was kostet das",
/// "pool 4 m lang, 3 m breit, 1,2 m hoch, wasser 4,20 € pro m³", "8.500 schritte am tag, ein schritt 70 cm, km in der
/// woche", "3 tabletten am tag, packung 100 stück, wie viele tage reicht die". Each number carries a unit (of the unit
/// table, a period of the calendar, or the thing it counts), maybe per another; words such as "zweimal" and "hin und
/// zurück" are factors, and "von 20 auf 80 %" the change between two values. The answer multiplies and divides every
/// quantity once so that their units give the unit asked. The words are data in
/// assets/reading/quantity_chain_words.json.

#include <optional>
#include <string>
#include <string_view>

#include "reading/reading.h"

namespace oxel {

struct QuantityChain {
  /// In the verifier's notation: "5 * 400 * 12.90 / 1000".
  std::string sum;
  /// The unit of the result as the reply shows it ("l", "km pro Woche", "Platten"); empty for money.
  std::string unit;
  bool is_money = false;
  /// Whether the result counts whole things, rounded up to those needed ("113 Platten"), or whole periods that a
  /// supply lasts, rounded down ("33 Tage").
  enum class Whole { No, Up, Down };
  Whole whole = Whole::No;
  Reading reading;
};

/// Nothing unless every number of the message is one quantity of the chain, the message asks for a unit, and exactly
/// one way of multiplying and dividing all of the quantities gives that unit.
std::optional<QuantityChain> quantity_chain_in(std::string_view message);

}  // namespace oxel
