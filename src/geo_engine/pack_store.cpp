/*
 * Fills the state from the built-in regions and a pack directory, and removes what has expired or
 * exceeds the size budget. The built-in data goes in first, so packs from files can replace it,
 * and the overlay file of the directory goes last, so it can replace overlays that came with
 * packs. Loading checks no budget; that happens only when `evict_geo_packs` is called.
 */
#include "geo_engine/pack_store.h"

#include <climits>

#include "geo_engine/built_in_packs.h"
#include "geo_engine/pack_document.h"
#include "geo_engine/pack_file.h"
#include "support/environment.h"
#include "support/files.h"

namespace oxel {
namespace {

// 1.8 and 1.2 times 2^30, rounded. The gap between the marks keeps the next small pack from
// setting off another eviction at once.
constexpr std::uint64_t kHighWaterBytes = 1'932'735'283;
constexpr std::uint64_t kLowWaterBytes = 1'288'490'189;

// The ending leaves out sidecars, which `load_geo_pack` finds through their pack. A sidecar
// without its ".kaac" file is therefore not picked up by a scan.
bool is_pack_name(std::string_view name) {
  return name.starts_with("geo-h3-") && name.ends_with(".kaac") && is_valid_utf8(name);
}

void load_directory(GeoEngineState& state, const Path& directory) {
  for (const Path& path : list_directory(directory).value_or(std::vector<Path>())) {
    if (!is_pack_name(path.filename().native())) continue;
    if (const Result<std::string> loaded = load_geo_pack(state, path); !loaded) warn(loaded.error());
  }
  // A missing or malformed file becomes null, which has no overlays to install.
  const Json file = parse_json(read_file(directory / "volatile_overlays.json").value_or("")).value_or(nullptr);
  for (const JsonView item : JsonView(file)["overlays"].elements())
    install_volatile_overlay(state, item, kDortmundCell);
}

/// The cells of the packs that may go, the least valuable first.
Texts eviction_order(const GeoEngineState& state) {
  std::multimap<double, std::string> by_value;
  for (const auto& [cell, pack] : state.mounted_packs) {
    if (pack.is_pinned || pack.tier != GeoPackTier::Tier2SlowChangingForeign) continue;
    // The value is the access count divided by the distance plus one; the one avoids a division by
    // zero in the user's own cell. A pack at distance 4 with 10 uses is worth 2, one at distance 1
    // with 3 uses 1.5, so the nearer one goes first here.
    const double nearness = 1 / (geo_cell_distance(cell, state.current_h3_res5) + 1.0);
    // A count of 0 is raised to 1, or distance would no longer matter. The multimap sorts upwards
    // and keeps packs of equal value.
    by_value.emplace(nearness * std::max(static_cast<double>(pack.access_count), 1.0), cell);
  }
  const auto cells = std::views::values(by_value);
  return {cells.begin(), cells.end()};
}

}  // namespace

GeoEngineState build_geo_state() {
  GeoEngineState state;
  seed_geo_state(state);
  reload_geo_packs(state, std::string(kGeoPackDirectory));
  return state;
}

GeoReloadReport reload_geo_packs(GeoEngineState& state, const std::string& directory) {
  // A path that is too long or no folder loads nothing, yet the report still gives the totals.
  if (directory.size() < PATH_MAX && is_folder(directory)) load_directory(state, directory);
  refresh_prefetch_queue(state);
  const auto cells = std::views::keys(state.mounted_packs);
  return {.directory_scanned = directory,
          .mounted_packs_count = cells.size(),
          .mounted_pack_ids = Texts(cells.begin(), cells.end()),
          .total_hierarchy_nodes = state.hierarchy_nodes.size(),
          .total_pois = state.pois.size(),
          .total_intersections = state.intersections.size(),
          .total_road_edges = state.road_edges.size(),
          .active_volatile_overlays = state.volatile_overlays.size()};
}

GeoEvictionReport evict_geo_packs(GeoEngineState& state, std::uint64_t now_epoch_sec) {
  GeoEvictionReport report;
  report.initial_bytes = report.final_bytes = sum_mounted_pack_bytes(state);
  report.high_water_exceeded = report.initial_bytes > kHighWaterBytes;
  // Runs below the high mark too, and an overlay that expires exactly now is removed.
  report.swept_tier1_volatile_count = std::erase_if(state.volatile_overlays, [=](const VolatileOverlay& overlay) {
    return overlay.expires_at_epoch <= now_epoch_sec;
  });
  for (const auto& [cell, pack] : state.mounted_packs)
    if (pack.is_pinned || pack.tier == GeoPackTier::Tier0PinnedStatic)
      report.pinned_tier0_packs_protected.push_back(cell);
  if (!report.high_water_exceeded) return report;

  // The order holds copies of the cells, so taking packs out of the map does not disturb the loop.
  for (const std::string& cell : eviction_order(state)) {
    // Checked before each removal: from 2,000,000,000 bytes in packs of 250,000,000, three go and
    // 1,250,000,000 remain. When the candidates run out first, more than the low mark stays.
    if (report.final_bytes < kLowWaterBytes) break;
    report.final_bytes = saturating_sub(report.final_bytes, state.mounted_packs.extract(cell).mapped().size_bytes);
    report.evicted_tier2_packs.push_back(cell);
  }
  return report;
}

}  // namespace oxel
