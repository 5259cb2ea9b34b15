#pragma once

#include "geo_engine/geo_state.h"
#include "routing/router.h"
#include "support/guarded.h"

namespace oxel {

/// Everything under /api/geo/ (docs/api/geo.md).
void mount_geo_routes(Router& router, GuardedView<GeoEngineState> geo);

}  // namespace oxel
