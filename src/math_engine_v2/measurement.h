#pragma once

#include <string_view>

#include "support/result.h"

namespace oxel {

/// A value and how far it may be off, both in SI units.
struct TolerancedValue {
  double nominal = 0;
  double tolerance = 0;
};

/// Whether `text` holds "±" or "+-".
bool states_tolerance(std::string_view text);

/// Reads a number with an optional unit and an optional tolerance: "2.5 mm^2", "230,5 V", "1 000 W", "1e3 W",
/// "16 A ± 5 %", "25 m +- 0.5", "230 V ± 5 mV", "25 ± 1 cm". Fails on anything that it cannot read in full.
Result<TolerancedValue> parse_measurement(std::string_view text);

}  // namespace oxel
