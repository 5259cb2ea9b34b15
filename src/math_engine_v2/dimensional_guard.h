#pragma once

#include <string_view>

#include "math_engine_v2/formula_tree.h"
#include "math_engine_v2/report.h"
#include "math_engine_v2/units.h"

namespace oxel {

/// The dimension of a formula, given the unit texts of its variables. Names without a unit are dimensionless, except
/// for the constant g. Fails on a sum of unlike dimensions, and on a power or root that has no whole dimension.
Result<DimensionVector> expression_dimension(const FormulaTree& tree, const SymbolTexts& units);

/// Passes when both sides of `equation` have the same dimension. Every problem, such as an unknown unit or a formula
/// that cannot be read, is a report that has not passed.
DimensionalGuardReport check_dimensional_homogeneity(std::string_view equation, const SymbolTexts& units);

}  // namespace oxel
