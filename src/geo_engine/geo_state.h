#pragma once

#include <array>
#include <functional>
#include <map>
#include <ranges>

#include "geo_engine/cities.h"
#include "geo_engine/grid.h"
#include "geo_engine/map_records.h"
#include "support/json.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(LocationSource, Unknown, DefaultHomePinned, IpGeolocationCoarse, AppManualPin,
                        ChatInteractiveAnswer, SensorDeadReckoning, VisualLandmarkFix)
constexpr auto json_spelling(LocationSource) { return Spelling::ScreamingSnake; }

// Where the user is until told otherwise.
inline constexpr std::string_view kHomeCity = "Dortmund";
inline constexpr std::string_view kHomePostalCode = "44135";
inline constexpr std::string_view kHomeIntersection = "int_do_reinoldi";
inline constexpr GeoPoint kHomePosition{51.5147, 7.4673};

/// Wherever the engine takes the first of several, it is the one with the smallest id.
template <class T>
using ByGeoId = std::map<std::string, T, std::less<>>;

/// The user's whereabouts and the maps of all regions, side by side. None of it is ever written to disk.
struct GeoEngineState {
  std::string current_h3_res5{kDortmundCell};
  std::string current_intersection_id{kHomeIntersection};
  std::string current_h3_res12;
  std::string current_city_name{kHomeCity};
  std::optional<std::string> current_postal_code{kHomePostalCode};
  double current_lat = kHomePosition.lat;
  double current_lng = kHomePosition.lng;
  std::optional<std::string> detected_ip;
  /// A question that waits for the location to be known.
  std::optional<std::string> pending_geo_query;
  /// A town that the user named in passing ("komme aus Kiel", "hier in Jena ist es laut"): where they are taken to be
  /// when a later question for a place names none and no location was chosen. A place of no known name has no
  /// coordinates.
  std::optional<GeoCityEntry> town_in_passing;
  /// A town that the user is going to ("fahr morgen nach Kiel", "wir ziehen nach München"): a later question for a
  /// place that names none is answered there, without moving the location. A place of no known name has no coordinates.
  std::optional<GeoCityEntry> town_ahead;
  /// The town that the user spoke of last, whoever is there ("meine Eltern wohnen in Kiel"): "gibt es da …" asks there.
  std::optional<GeoCityEntry> town_spoken_of;
  LocationSource location_source = LocationSource::DefaultHomePinned;

  /// By the cell of their region. Evicting a pack leaves the records that it brought.
  ByGeoId<MountedGeoPack> mounted_packs;
  ByGeoId<GeoHierarchyNode> hierarchy_nodes;
  ByGeoId<GeoPoi> pois;
  ByGeoId<GeoIntersection> intersections;
  std::vector<RoadEdge> road_edges;
  std::vector<VolatileOverlay> volatile_overlays;
  /// The regions in reach that had no pack at the last `refresh_prefetch_queue`.
  Texts prefetch_queue_h3_res5;

  /// Encrypts nothing; it only shows whether it has been wiped.
  std::array<std::uint8_t, 8> ephemeral_key{1, 2, 3, 4, 5, 6, 7, 8};
  /// No routes are given while this is set, and nothing clears it.
  bool vault_locked_by_anti_tamper = false;
};

/// Null when there is none.
auto* find_by_geo_id(auto& records, std::string_view id) {
  const auto found = records.find(id);
  return found == records.end() ? nullptr : &found->second;
}

/// The nodes, POIs or intersections of one region, by ascending id.
template <class T>
auto records_in_region(const ByGeoId<T>& records, std::string_view cell) {
  return std::views::values(records) | std::views::filter([cell](const T& record) { return record.h3_res5 == cell; });
}

/// Null when the region has no intersection.
const GeoIntersection* nearest_intersection(const GeoEngineState& state, std::string_view cell, GeoPoint point);

void refresh_prefetch_queue(GeoEngineState& state);
std::uint64_t sum_mounted_pack_bytes(const GeoEngineState& state);

/// Wipes the key and the fine position, and refuses routes until the process ends.
void lock_location_vault(GeoEngineState& state);
bool is_ephemeral_key_zeroized(const GeoEngineState& state);

/// The location and the packs, without the maps.
Json geo_state_to_value(const GeoEngineState& state);

}  // namespace oxel
