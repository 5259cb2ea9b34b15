/*
 * Answers questions about the shared location state and changes the parts of it that belong
 * together. The prefetch queue is derived from the current region and the mounted packs, so it
 * goes stale when either changes, until `refresh_prefetch_queue` runs again. `geo_state_to_value`
 * works out its counts and sums anew at each call, and reports whether the key has been wiped but
 * not the key itself.
 */
#include "geo_engine/geo_state.h"

namespace oxel {
namespace {

Json mounted_packs_to_value(const ByGeoId<MountedGeoPack>& packs) {
  Json list = to_value(std::views::values(packs));
  // These members are bookkeeping and are removed from the copy only; the packs in the state keep
  // them.
  for (Json& pack : list)
    for (const char* internal : {"merkle_root", "access_count", "last_access_epoch"}) pack.erase(internal);
  return list;
}

}  // namespace

const GeoIntersection* nearest_intersection(const GeoEngineState& state, std::string_view cell, GeoPoint point) {
  auto candidates = records_in_region(state.intersections, cell);
  // Distances are compared in whole metres, so corners that differ by less can tie. `min_element`
  // then returns the first, which is the one with the smallest id.
  const auto nearest = std::ranges::min_element(candidates, {}, [point](const GeoIntersection& corner) {
    return haversine_distance_m(point, corner.position());
  });
  // The view is local, but its elements are those in `state.intersections`, so the pointer
  // outlives this function and holds as long as that record exists.
  return nearest == candidates.end() ? nullptr : &*nearest;
}

void refresh_prefetch_queue(GeoEngineState& state) {
  // The ring begins with the current region itself, so this region is queued too when it has no
  // pack.
  state.prefetch_queue_h3_res5 = k_ring_1_cells(state.current_h3_res5);
  std::erase_if(state.prefetch_queue_h3_res5,
                [&](const std::string& cell) { return state.mounted_packs.contains(cell); });
}

std::uint64_t sum_mounted_pack_bytes(const GeoEngineState& state) {
  std::uint64_t sum = 0;
  // Saturating, so that huge sizes stop at the largest value instead of wrapping round to a small
  // sum.
  for (const auto& [cell, pack] : state.mounted_packs) sum = saturating_add(sum, pack.size_bytes);
  return sum;
}

void lock_location_vault(GeoEngineState& state) {
  state.ephemeral_key.fill(0);
  state.current_h3_res12.clear();
  state.vault_locked_by_anti_tamper = true;
}

bool is_ephemeral_key_zeroized(const GeoEngineState& state) {
  return std::ranges::all_of(state.ephemeral_key, std::logical_not());
}

Json geo_state_to_value(const GeoEngineState& state) {
  return {{"current_city_name", state.current_city_name},
          {"current_h3_res12", state.current_h3_res12},
          {"current_h3_res5", state.current_h3_res5},
          {"current_intersection_id", state.current_intersection_id},
          {"current_lat", state.current_lat},
          {"current_lng", state.current_lng},
          {"current_postal_code", state.current_postal_code},
          {"detected_ip", state.detected_ip},
          {"ephemeral_key_zeroized", is_ephemeral_key_zeroized(state)},
          {"location_source", state.location_source},
          {"mounted_packs", mounted_packs_to_value(state.mounted_packs)},
          {"mounted_packs_count", state.mounted_packs.size()},
          {"pending_geo_query", state.pending_geo_query},
          {"prefetch_queue_h3_res5", state.prefetch_queue_h3_res5},
          {"total_mounted_bytes", sum_mounted_pack_bytes(state)},
          {"vault_locked_by_anti_tamper", state.vault_locked_by_anti_tamper},
          {"volatile_overlays_count", state.volatile_overlays.size()}};
}

}  // namespace oxel
