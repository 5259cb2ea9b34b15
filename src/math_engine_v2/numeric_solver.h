#pragma once

#include <string>

#include "math_engine_v2/formula_tree.h"

namespace oxel {

struct NumericSolution {
  double value = 0;
  /// Left side minus right side at `value`.
  double residual = 0;
};

/// Solves for `target` without rearranging: in one step where the equation is linear or reciprocal in it, otherwise by
/// a secant iteration that prefers positive roots. A value that `values` holds for the target is ignored.
///
/// The solution is finite and confirmed by substitution; an iteration that merely drifts toward a small residual fails.
Result<NumericSolution> solve_numeric_for_variable(const FormulaEquation& equation, const std::string& target,
                                                   FormulaValues values);

}  // namespace oxel
