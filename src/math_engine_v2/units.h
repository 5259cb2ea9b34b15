#pragma once

/// The formula engine's physical vocabulary. It knows every spelling that the verifier knows, and more.

#include <string_view>

#include "math_engine_v2/exponents.h"

namespace oxel {

/// The seven SI base units and the euro.
using DimensionVector = Exponents<8>;

struct UnitConversion {
  double scale = 1;
  /// Only degrees Celsius have one.
  double offset = 0;
  DimensionVector dimension{};

  double to_si(double value) const { return value * scale + offset; }
  double from_si(double value) const { return (value - offset) / scale; }
};

/// The text is trimmed and compared with case; an empty one is dimensionless. The error names an unknown unit.
Result<UnitConversion> parse_unit_symbol(std::string_view text);

DimensionName quantity_name_for_dimension(const DimensionVector& dimension);

}  // namespace oxel
