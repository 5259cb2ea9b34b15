#pragma once

/// Which region and which kind of place a question means, and which such places there are.

#include "geo_engine/geo_state.h"
#include "support/clock.h"

namespace oxel {

/// Opening hours go by weekday and minute, overlays by the epoch second; nothing ties the two together.
/// A question that names no time, as none in chat does, is asked on Sunday at 20:15.
struct GeoMoment {
  std::uint8_t weekday = 6;
  std::uint16_t minute_of_day = 20 * 60 + 15;
  std::uint64_t now_epoch_sec = kFixedClockEpochSec;
};

struct PoiCategory {
  std::string category;
  std::string icon_name;
  Texts words;
};
BOOST_DESCRIBE_STRUCT(PoiCategory, (), (category, icon_name, words))

struct PoiOpenStatus {
  bool is_open = false;
  std::string status_text;
};

/// Points into the state.
struct PoiCandidate {
  const GeoPoi* poi = nullptr;
  /// As the crow flies.
  std::uint32_t distance_m = 0;
};

/// The region that the lower-case `text` names: München, else Dortmund, else a place of the mounted maps.
std::optional<std::string> region_cell_for_text(const GeoEngineState& state, std::string_view text);

/// The first category of `assets/geo_engine/categories.json` with a word in the lower-case `query`, else pharmacies.
const PoiCategory& route_category_for_query(std::string_view query);

/// An active closure or emergency duty holds over the schedule.
PoiOpenStatus poi_open_status(const GeoEngineState& state, const GeoPoi& poi, GeoMoment moment);

/// The region's POIs of that category, the nearest first; all of its POIs when it has none of that category.
std::vector<PoiCandidate> poi_candidates(const GeoEngineState& state, std::string_view cell, std::string_view category,
                                         GeoPoint from);

}  // namespace oxel
