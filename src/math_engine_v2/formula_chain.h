#pragma once

#include <string>
#include <vector>

#include "math_engine_v2/formula_catalogue.h"
#include "math_engine_v2/report.h"
#include "support/result.h"

namespace oxel {

/// Derives `target` from the `given` measurements by solving, one after the other, the formulas that lack exactly one
/// variable. A derived value is handed on with its relative tolerance, as if it were an independent measurement.
///
/// The chain holds only the hops that the target depends on, and its last hop solves the target. Fails when the target
/// cannot be reached, or is given already.
Result<std::vector<ChainHop>> solve_formula_chain(const FormulaList& formulas, const SymbolTexts& given,
                                                  const std::string& target);

}  // namespace oxel
