#pragma once

#include "math_engine_v2/report.h"

namespace oxel {

/// Draws 10,000 normally distributed samples of `value` and says how many stay within `threshold`. A value without a
/// tolerance is given 6 %. The generator is seeded with the bits of the nominal value, so a run can be repeated.
MonteCarloRiskReport analyse_monte_carlo_risk(const UncertainResult& value, double threshold);

}  // namespace oxel
