#pragma once

#include "math_engine_v2/report.h"

namespace oxel {

/// The temperature in a house through eight hours of a frosty night with the heating turned down.
OdeSimulationReport simulate_house_cooling();

}  // namespace oxel
