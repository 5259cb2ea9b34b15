#pragma once

/// From an IP address to a city.

#include <optional>

#include "geo_engine/cities.h"

namespace oxel {

struct IpLocation {
  std::string ip;
  GeoCityEntry city;
};

/// Without the network: a hint that names a known city, or an address in 89/8 or 91/8, which stands for München.
/// A hint that is no address gets one made up from the city's coordinates.
std::optional<IpLocation> locate_ip_hint(std::string_view hint);

/// Asks a public service, through curl. Nothing unless it names a known city, or another with its coordinates.
std::optional<IpLocation> look_up_own_ip();

}  // namespace oxel
