#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "math_verifier/polynomial.h"

namespace oxel {

using BoundQuantities = std::map<std::string, BoundQuantity>;

/// One side of an equation as a polynomial in `target`, with finite coefficients; the error is a German sentence.
///
///     sum      = product {("+" | "-") product}
///     product  = power {("*" | "/") power}
///     power    = signs primary ["^" signs primary]      -3^2 is -9; 2^3^2 needs brackets
///     primary  = number [unit] | function "(" sum ")" | name | "(" sum ")"
///
/// A name is the target, else a bound quantity, else a constant.
Result<DimensionedPolynomial> evaluate_verifier_expression(std::string_view text, std::string_view target,
                                                           const BoundQuantities& environment = {});

/// c, g, e and π.
std::optional<BoundQuantity> math_constant(std::string_view name);

}  // namespace oxel
