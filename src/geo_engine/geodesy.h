#pragma once

/// Distances and directions on a spherical earth.

#include <cstdint>

namespace oxel {

inline constexpr double kRadiansPerDegree = 0.017453292519943295;

/// In degrees.
struct GeoPoint {
  double lat = 0;
  double lng = 0;
};

/// Along the great circle, in whole metres; 0 when a coordinate is no number.
std::uint32_t haversine_distance_m(GeoPoint from, GeoPoint to);

/// The direction in which that great circle sets out: 0 to 359, clockwise from north.
std::uint16_t initial_bearing_deg(GeoPoint from, GeoPoint to);

/// How far one has to turn clockwise to get from one bearing to the other: 0 to 359.
constexpr std::uint16_t clockwise_turn_deg(std::uint16_t from, std::uint16_t to) {
  return (to % 360 - from % 360 + 360) % 360;
}

}  // namespace oxel
