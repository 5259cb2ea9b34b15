#pragma once

/// A way, told in German for someone on foot.

#include "geo_engine/walking_path.h"

namespace oxel {

struct RouteManeuvers {
  Texts maneuver_steps;
  std::uint16_t compass_bearing_deg = 0;
  /// The first real turn.
  std::string turn_command;
  std::uint32_t distance_meters = 0;
  std::uint32_t eta_minutes = 0;
};

/// "Norden", "Nordosten" and so on.
std::string_view compass_word(std::uint16_t bearing_deg);

/// "links abbiegen" and so on, for a clockwise turn of 0 to 359 degrees.
std::string_view turn_word(std::uint16_t turn_deg);

/// One numbered step for each edge of `path`; without a path, the straight line from `start` to `destination`.
RouteManeuvers build_route_maneuvers(const GeoEngineState& state, const WalkingPath& path, const GeoIntersection& start,
                                     const GeoPoi& destination);

}  // namespace oxel
