#pragma once

/// The verifier's physical vocabulary. It is smaller than the formula engine's on purpose: every symbol in it stops
/// being a variable behind a number, so that "3 a" and "2 l" would no longer be products.

#include <optional>
#include <string>
#include <string_view>

#include "math_engine_v2/exponents.h"

namespace oxel {

/// The exponents of m, kg, s and A.
using SiDimension = Exponents<4>;

struct ParsedUnitSpec {
  double scale_to_si = 1;
  SiDimension dimension{};
};

/// The text is trimmed and compared with case; an empty one is dimensionless.
std::optional<ParsedUnitSpec> parse_unit_spec(std::string_view text);

/// The unit symbol of a dimensionless quantity is empty.
DimensionName si_dimension_labels(const SiDimension& dimension);

/// "[m·s^-1]", or "[1] (dimensionslos)".
std::string format_dimension_label(const SiDimension& dimension);

}  // namespace oxel
