#pragma once

#include <string>

#include "math_engine_v2/formula_catalogue.h"
#include "math_engine_v2/report.h"
#include "support/result.h"

namespace oxel {

/// Every further tolerance doubles the corners that have to be solved.
inline constexpr std::size_t kMaxTolerancedBindings = 8;

/// Whether to hold the worst case against the limit for the voltage drop on a cable.
enum class NormCheck { Off, On };

struct CatalogSolution {
  /// In the unit that the formula gives for the target; in SI units when it gives none.
  UncertainResult result;
  /// For display only.
  std::string rearranged_equation;
  /// By how much the sides differ at the nominal solution, in SI units.
  double reverse_verification_delta = 0;
};

/// Solves `formula` for `target` and propagates the tolerances of the `bindings` (see `parse_measurement`): to first
/// order into a standard deviation, and over all corners into a worst-case interval. Corners without a solution do not
/// count.
Result<CatalogSolution> solve_catalog_formula(const FormulaCatalogEntry& formula, const std::string& target,
                                              const SymbolTexts& bindings, NormCheck norm_check = NormCheck::Off);

}  // namespace oxel
