#pragma once

#include <optional>
#include <vector>

#include "math_engine_v2/report.h"

namespace oxel {

/// The computation graph shows the `hops`, and the plots show the `simulation`, or a parabola without one. Sliders,
/// cone and markers are fixed demonstration data.
VisualizationSuite build_visualization_suite(const std::vector<ChainHop>& hops,
                                             const std::optional<OdeSimulationReport>& simulation = {},
                                             const std::optional<DimensionedEntityBinding>& overlay = {});

}  // namespace oxel
