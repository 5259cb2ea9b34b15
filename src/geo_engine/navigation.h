#pragma once

#include "geo_engine/geo_reports.h"
#include "geo_engine/poi_search.h"

namespace oxel {

/// The way to the nearest open place of the kind that `query` asks for (to the nearest when all are closed), in the
/// region that it names or else the user's own. Counts as a use of that region's pack.
///
/// Nothing while the location vault is locked, and for a region without a POI or an intersection to start from.
std::optional<GeoRouteReport> route_to_nearest_poi(GeoEngineState& state, std::string_view query, GeoMoment moment);

}  // namespace oxel
