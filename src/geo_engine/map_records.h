#pragma once

/// What a map is made of. Members named "h3_res…" are cell ids of `grid.h`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geo_engine/geodesy.h"
#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// Packs are the home region (0) or foreign and evictable (2); the tier between is that of the overlays.
BOOST_DEFINE_ENUM_CLASS(GeoPackTier, Tier0PinnedStatic, Tier1VolatileStream, Tier2SlowChangingForeign)
constexpr auto json_spelling(GeoPackTier) { return Spelling::ScreamingSnake; }

struct MountedGeoPack {
  std::string container_id;
  std::string h3_res5_id;
  std::string region_slug;
  std::string region_title;
  std::string kaac_file_path;
  /// As the pack states it; never checked.
  std::string merkle_root;
  std::uint64_t size_bytes = 0;
  std::uint64_t access_count = 0;
  std::uint64_t last_access_epoch = 0;
  bool is_pinned = false;
  GeoPackTier tier = GeoPackTier::Tier2SlowChangingForeign;
  /// Made up for a region without map data. Not part of the JSON form.
  bool is_placeholder = false;

  void record_access(std::uint64_t now_epoch_sec) {
    ++access_count;
    last_access_epoch = now_epoch_sec;
  }
};
BOOST_DESCRIBE_STRUCT(MountedGeoPack, (),
                      (container_id, h3_res5_id, region_slug, region_title, kaac_file_path, merkle_root, size_bytes,
                       access_count, last_access_epoch, is_pinned, tier))

/// A city or district.
struct GeoHierarchyNode {
  std::string node_id;
  std::string level;
  std::string name;
  std::string h3_res5;
  std::string h3_res6;
  Texts aliases;
  std::optional<std::string> parent_id;
  std::optional<std::string> postal_code;
  double lat = 0;
  double lng = 0;
  std::uint64_t population = 0;
};

/// Days run from 0 (Monday) to 6; both minutes of the day still count as open.
struct GeoOpeningRule {
  std::vector<std::uint8_t> days;
  std::uint16_t open_min = 0;
  std::uint16_t close_min = 0;
};
BOOST_DESCRIBE_STRUCT(GeoOpeningRule, (), (days, open_min, close_min))

struct OpeningSchedule {
  /// Only shown; the other two members decide.
  std::string raw;
  bool always_open = false;
  std::vector<GeoOpeningRule> windows;
};
BOOST_DESCRIBE_STRUCT(OpeningSchedule, (), (raw, always_open, windows))

/// A point of interest.
struct GeoPoi {
  std::string poi_id;
  std::string name;
  std::string category;
  std::string street_address;
  double lat = 0;
  double lng = 0;
  std::string h3_res5;
  std::string h3_res8;
  std::string h3_res12;
  OpeningSchedule schedule;
  std::string phone;
  bool wheelchair = true;
  /// Came with a placeholder pack, which it may outlast. Not part of the JSON form.
  bool is_placeholder = false;
  /// Came with the regions built into the program, whose places, hours and emergency duties are examples. Not part of
  /// the JSON form.
  bool is_built_in = false;

  GeoPoint position() const { return {lat, lng}; }
};
BOOST_DESCRIBE_STRUCT(GeoPoi, (),
                      (poi_id, name, category, street_address, lat, lng, h3_res5, h3_res8, h3_res12, schedule, phone,
                       wheelchair))

struct GeoIntersection {
  std::string intersection_id;
  std::string label;
  std::string h3_res5;
  std::string h3_res8;
  std::string h3_res12;
  Texts street_names;
  Texts corner_poi_ids;
  double lat = 0;
  double lng = 0;

  GeoPoint position() const { return {lat, lng}; }
};

BOOST_DEFINE_ENUM_CLASS(RoutingMode, Pedestrian, Bicycle, Car, Drone3D)
constexpr auto json_spelling(RoutingMode) { return Spelling::ScreamingSnake; }

/// One direction of a street.
struct RoadEdge {
  static constexpr std::uint8_t kAllModes = 15;

  std::string edge_id;
  std::string h3_res5;
  std::string from_intersection_id;
  std::string to_intersection_id;
  std::string street_name;
  Texts corner_poi_ids;
  std::uint32_t length_m = 0;
  std::uint16_t entry_bearing_deg = 0;
  std::uint16_t exit_bearing_deg = 0;
  std::uint16_t min_altitude_m = 0;
  std::uint16_t max_altitude_m = 100;
  /// One bit for each `RoutingMode`.
  std::uint8_t allowed_modes_mask = kAllModes;

  bool allows(RoutingMode mode) const { return allowed_modes_mask >> variant_index(mode) & 1; }
};

/// A passing change to a POI or an edge, such as an emergency duty or road works.
struct VolatileOverlay {
  std::string overlay_id;
  std::string h3_res5;
  std::string target_id;
  std::string target_kind;
  std::string effect_type;
  std::string description;
  std::uint64_t valid_from_epoch = 0;
  std::uint64_t expires_at_epoch = 0;

  bool is_active_at(std::uint64_t now) const { return valid_from_epoch <= now && now < expires_at_epoch; }
  bool closes_edge_at(std::uint64_t now) const {
    return target_kind == "EDGE" && effect_type == "ROAD_CONSTRUCTION_CLOSED" && is_active_at(now);
  }
};

}  // namespace oxel
