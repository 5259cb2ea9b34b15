#pragma once

/// A formula turned round for one of its names, so that a size is worked out from a result: the radius of a circle
/// from its area, the speed from a kinetic energy, a leg of a right triangle from the hypotenuse and the other leg.

#include <optional>
#include <string>
#include <string_view>

#include "math_engine_v2/formula_tree.h"

namespace oxel {

/// `equation` with `target` alone on its left, in the notation it was read from: "V = 4 / 3 * pi * r^3" for r is
/// "r = (V / (4 / 3 * pi))^(1 / 3)". Each step undoes one operation, so the target must occur once. A root of an even
/// power is the positive one, as the size of a thing is. Nothing where the target occurs several times or under an
/// operation that has no single inverse here (a logarithm, an absolute value, an exponent).
std::optional<std::string> rearranged_for(const FormulaEquation& equation, std::string_view target);

/// The tree as text, bracketed wherever an operand is itself an operation.
std::string formula_text(const FormulaTree& tree);

}  // namespace oxel
