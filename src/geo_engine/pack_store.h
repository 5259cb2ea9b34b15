#pragma once

/// Keeping the set of mounted packs current and within its budget.

#include "geo_engine/geo_state.h"

namespace oxel {

/// Relative to the working directory.
inline constexpr std::string_view kGeoPackDirectory = "data/kaac_containers/geo";

/// Totals of the whole state, not of what one reload added.
struct GeoReloadReport {
  std::string directory_scanned;
  std::uint64_t mounted_packs_count = 0;
  Texts mounted_pack_ids;
  std::uint64_t total_hierarchy_nodes = 0;
  std::uint64_t total_pois = 0;
  std::uint64_t total_intersections = 0;
  std::uint64_t total_road_edges = 0;
  /// Expired ones count until an eviction sweeps them.
  std::uint64_t active_volatile_overlays = 0;
};
BOOST_DESCRIBE_STRUCT(GeoReloadReport, (),
                      (directory_scanned, mounted_packs_count, mounted_pack_ids, total_hierarchy_nodes, total_pois,
                       total_intersections, total_road_edges, active_volatile_overlays))

struct GeoEvictionReport {
  std::uint64_t initial_bytes = 0;
  std::uint64_t final_bytes = 0;
  bool high_water_exceeded = false;
  std::uint64_t swept_tier1_volatile_count = 0;
  Texts evicted_tier2_packs;
  Texts pinned_tier0_packs_protected;
};
BOOST_DESCRIBE_STRUCT(GeoEvictionReport, (),
                      (initial_bytes, final_bytes, high_water_exceeded, swept_tier1_volatile_count, evicted_tier2_packs,
                       pinned_tier0_packs_protected))

/// The state at start-up: the built-in regions and whatever lies in `kGeoPackDirectory`.
GeoEngineState build_geo_state();

/// Loads every "geo-h3-*.kaac" of the directory by name, then its "volatile_overlays.json". A pack that cannot be read
/// is skipped with a warning.
GeoReloadReport reload_geo_packs(GeoEngineState& state, const std::string& directory);

/// Sweeps expired overlays. Above 1.8 GiB it unmounts unpinned foreign packs, the far and rarely used first, until less
/// than 1.2 GiB is left.
GeoEvictionReport evict_geo_packs(GeoEngineState& state, std::uint64_t now_epoch_sec);

}  // namespace oxel
