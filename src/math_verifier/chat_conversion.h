#pragma once

/// Quantities with units in a person's own words: conversions ("5 Meilen in km", "wie viele Minuten hat eine Woche"),
/// areas and volumes from lengths ("3 m lang und 1,5 m breit") and a speed from a distance and a time.

#include <optional>
#include <string>
#include <string_view>

#include "reading/amounts.h"
#include "reading/units.h"

namespace oxel {

/// A result in the unit asked for, or the one sentence that says what could not be read.
struct UnitAnswer {
  /// What was computed, for the report: "90 km/h in m/s", "3 m · 1.5 m".
  std::string expression;
  /// As typed, in its units: "90 km/h", "3 m · 1,5 m".
  std::string question;
  Fraction value;
  const ChatUnit* unit = nullptr;
  /// The unit of the amount converted, where the answer is a conversion.
  const ChatUnit* given = nullptr;
  /// "in Fuß und Zoll": a smaller unit of the same kind asked beside `unit`, in which what is left over is given.
  const ChatUnit* smaller = nullptr;
  std::optional<std::string> diagnosis;
  /// What the reply says of how the message was read: "Die Maße ohne Einheit habe ich in m gelesen …".
  std::string note;
};

/// Expects the message in the verifier's notation (decimal points). Nothing when it asks for none of these.
std::optional<UnitAnswer> unit_answer_from_chat_text(std::string_view message);

/// "🧮 **5 mi = 8,04672 km** (SI: 8046,72 m)": what was asked, and the value in `unit`, with SI beside it where
/// `unit` is not the SI unit.
std::string result_line(std::string_view asked, const Fraction& value, const ChatUnit& unit);

/// "🧮 **5 mi = 8,04672 km** (SI: 8046,72 m)", or the diagnosis; with the note of the unit given or asked where its
/// name leaves open which of two it is ("2 Pfund in Gramm", "500 MB in GB").
std::string unit_answer_reply(const UnitAnswer& answer);

/// "4 x 5 m", "3 m mal 7 m", "30 x 20 x 15 cm": the lengths multiplied, the first taking the unit of the next where
/// it has none, in the order of the message.
std::vector<Amount> lengths_multiplied(const AmountWords& words);

}  // namespace oxel
