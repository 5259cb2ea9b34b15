/*
 * Works out distance and initial direction between two points with the haversine and bearing
 * formulas. Inputs are in degrees, and the results are rounded to whole metres and whole degrees.
 */
#include "geo_engine/geodesy.h"

#include <algorithm>
#include <cmath>

#include "support/numbers.h"

namespace oxel {
namespace {

constexpr double kEarthRadiusM = 6371008.8;
constexpr double kDegreesPerRadian = 57.29577951308232;

double radians(double degrees) { return degrees * kRadiansPerDegree; }

double haversine(double degrees) {
  const double sine = std::sin(radians(degrees) / 2);
  return sine * sine;
}

}  // namespace

std::uint32_t haversine_distance_m(GeoPoint from, GeoPoint to) {
  // A longitude gap across the 180° meridian needs no special case, since the squared sine repeats
  // every 360°: a gap of 359° counts like one of 1°.
  const double a = haversine(to.lat - from.lat) +
                   std::cos(radians(from.lat)) * std::cos(radians(to.lat)) * haversine(to.lng - from.lng);
  // For points on opposite sides of the earth, rounding can push `a` just above 1; the limit keeps
  // the root from becoming NaN. One degree of latitude comes out as 111195 m.
  const double arc = 2 * std::atan2(std::sqrt(a), std::sqrt(std::max(1 - a, 0.0)));
  return saturating_cast<std::uint32_t>(std::round(arc * kEarthRadiusM));
}

std::uint16_t initial_bearing_deg(GeoPoint from, GeoPoint to) {
  const double from_lat = radians(from.lat);
  const double to_lat = radians(to.lat);
  const double lng_gap = radians(to.lng - from.lng);
  const double east = std::sin(lng_gap) * std::cos(to_lat);
  const double north =
      std::cos(from_lat) * std::sin(to_lat) - std::sin(from_lat) * std::cos(to_lat) * std::cos(lng_gap);
  // `atan2` gives -180 to 180, with 0 for north and 90 for east. Adding 360 before the remainder
  // turns -90 into 270.
  const double degrees = std::fmod(std::atan2(east, north) * kDegreesPerRadian + 360, 360);
  // Rounding can still yield 360, for instance from 359.7; the last remainder makes that 0.
  return saturating_cast<std::uint16_t>(std::round(degrees)) % 360;
}

}  // namespace oxel
