#pragma once

/// Deciding where the user is. All of it also works while the location vault is locked.

#include "geo_engine/cities.h"
#include "geo_engine/geo_reports.h"
#include "support/clock.h"

namespace oxel {

/// What is given holds over the city table.
struct LocationChoice {
  /// A name or a postcode; the home city when blank.
  std::string city_text;
  std::optional<std::string> postal_code;
  std::optional<double> lat;
  std::optional<double> lng;
  LocationSource source = LocationSource::AppManualPin;
  /// Protects the region's pack from eviction.
  bool pin_as_home = false;
};

/// Moves the user to the nearest intersection, sees to it that a pack covers the region (from its file, as already
/// mounted, or a placeholder) and answers the parked question. A city that is not in the table needs both
/// coordinates; without them it is not resolved.
GeoLocationResolution set_active_location(GeoEngineState& state, const LocationChoice& choice,
                                          std::uint64_t now_epoch_sec);

/// The same for the city behind `hint`, which is an address, a name or a postcode. Only with a blank hint does it ask
/// a public service about this machine's address, which takes up to two seconds.
GeoLocationResolution detect_location_by_ip(GeoEngineState& state, std::string_view hint, std::uint64_t now_epoch_sec);

/// Makes the next local question in chat ask where the user is. The last position and a parked question stay.
void reset_location_unknown(GeoEngineState& state);

}  // namespace oxel
