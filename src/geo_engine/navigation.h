#pragma once

#include "geo_engine/geo_reports.h"
#include "geo_engine/poi_search.h"

namespace oxel {

/// The crossing of the region `cell` that `query` names after "vom" or "von" by a street or square of its label: "vom
/// alten markt" is "Alter Markt / Westenhellweg", "vom Färbergraben" "Neuhauser Straße / Färbergraben"; nothing when
/// the query names none there.
const GeoIntersection* crossing_named_in(const GeoEngineState& state, std::string_view cell, std::string_view query);

/// The way to the nearest open place of the kind that `query` asks for (to the nearest when all are closed), in the
/// region that it names or else the user's own. It starts at a crossing that the query names (`crossing_named_in`),
/// else where the user stands. Counts as a use of that region's pack.
///
/// Nothing while the location vault is locked, and for a region without a POI or an intersection to start from.
std::optional<GeoRouteReport> route_to_nearest_poi(GeoEngineState& state, std::string_view query, GeoMoment moment);

/// The way to the place of the map that `query` names by its own name ("route zur Adler-Apotheke", "wie komm ich vom
/// Alten Markt zur Reinoldikirche"), open or not, in the region that the query names or else the user's own. It starts
/// at a crossing that the query names after "vom" or "von", else where `route_to_nearest_poi` starts. A word names a
/// place when it stands in no other place's name of the region; the address behind "am" or "an" is no part of the
/// name. Counts as a use of that region's pack.
///
/// Nothing when the query names no place of the region, and where `route_to_nearest_poi` gives nothing.
std::optional<GeoRouteReport> route_to_named_poi(GeoEngineState& state, std::string_view query, GeoMoment moment);

/// A place that `query` names by its own name, as `route_to_named_poi` reads names, on the map of a region other than
/// the user's: the Löwen-Apotheke of Dortmund asked for from München. Nothing where the user's own region has a place
/// of that name, or no other region has one.
struct PlaceElsewhere {
  std::string name;
  /// As `GeoRouteReport::query_resolved_region` names it.
  std::string region;
};
std::optional<PlaceElsewhere> place_named_elsewhere(const GeoEngineState& state, std::string_view query);

}  // namespace oxel
