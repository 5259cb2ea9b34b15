/*
 * Corrects the current position in the shared GeoEngineState from camera texts or a compass
 * heading, and plans detours around a blocked cell. The two position fixes choose a target first,
 * then both go through place_at, which writes the new position and refreshes the prefetch queue.
 * Their reports read the position back from the state afterwards, so a fix that finds nothing
 * reports the unchanged position. The detour works on its arguments alone and touches no state.
 */
#include "geo_engine/sensor_fixes.h"

#include "geo_engine/cities.h"
#include "geo_engine/texts.h"

namespace oxel {
namespace {

constexpr std::size_t kMaxObservations = 64;
// Caps the reported confidence, since the score grows with the number of matches: two streets and
// one shop give 0.45 + 0.45 + 0.55 = 1.45, which is reported as 0.99.
constexpr double kMaxConfidence = 0.99;

/// What of one intersection the camera has seen.
struct Sighting {
  // Points into state.intersections, so that map must keep the entry for as long as the sighting
  // is used.
  const GeoIntersection* corner = nullptr;
  Texts streets;
  Texts pois;

  double score() const { return 0.55 * static_cast<double>(pois.size()) + 0.45 * static_cast<double>(streets.size()); }
};

// Blank texts go before the limit is applied, so they use up none of the 64 places. They must go
// in any case, because an empty text is contained in every name and would match everywhere.
Texts normalized(const Texts& observed) {
  Texts texts;
  for (const std::string& text :
       observed | std::views::filter(std::not_fn(is_blank)) | std::views::take(kMaxObservations))
    texts.push_back(to_lower(first_chars(trim(text), kMaxPlaceNameChars)));
  return texts;
}

/// A sign may be read in part, or together with what stands around it.
bool reads_like(std::string_view observed, std::string_view name) {
  // `observed` must already be in lower case, as normalized leaves it; the name is lowered here.
  // Both "haupt" and "hauptstraße 12" match "Hauptstraße". An empty name is refused because every
  // text contains it.
  const std::string lower = to_lower(name);
  return !lower.empty() && (lower.contains(observed) || observed.contains(lower));
}

Sighting sight(const GeoEngineState& state, const GeoIntersection& corner, const Texts& signs, const Texts& shops) {
  Sighting sighting{&corner};
  for (const std::string& sign : signs)
    for (const std::string& street : corner.street_names)
      if (reads_like(sign, street)) sighting.streets.push_back(street);
  // Corner ids without an entry in state.pois are skipped. A shop text may also match the
  // category, but there it has to be part of the category and not the other way round. Two texts
  // that fit the same shop add its name twice, and both count in the score.
  for (const std::string& shop : shops)
    for (const std::string& id : corner.corner_poi_ids)
      if (const GeoPoi* poi = find_by_geo_id(state.pois, id))
        if (reads_like(shop, poi->name) || to_lower(poi->category).contains(shop)) sighting.pois.push_back(poi->name);
  return sighting;
}

/// An edge may lead to an intersection that no map describes; the cells then stay.
void place_at(GeoEngineState& state, const std::string& intersection_id) {
  state.current_intersection_id = intersection_id;
  if (const GeoIntersection* corner = find_by_geo_id(state.intersections, intersection_id)) {
    state.current_h3_res12 = corner->h3_res12;
    state.current_h3_res5 = corner->h3_res5;
  }
  // Comes last, so that the refresh sees the new intersection together with its cells.
  refresh_prefetch_queue(state);
}

}  // namespace

VisualCheckpointReport match_visual_checkpoint(GeoEngineState& state, const Texts& street_signs,
                                               const Texts& poi_names) {
  const Texts signs = normalized(street_signs);
  const Texts shops = normalized(poi_names);
  Sighting best;
  // A new sighting must beat the best strictly. The empty start scores 0, so a corner without a
  // match never wins, and of equal scores the first in map order stays.
  for (const auto& [id, corner] : state.intersections)
    if (Sighting sighting = sight(state, corner, signs, shops); sighting.score() > best.score())
      best = std::move(sighting);

  const GeoIntersection* corner = best.corner;
  // Taken before the report moves the lists out of `best`, because score() counts their entries.
  const double confidence = std::min(best.score(), kMaxConfidence);
  if (corner) place_at(state, corner->intersection_id);
  return {.recalibrated = corner != nullptr,
          .matched_intersection_id = state.current_intersection_id,
          .matched_intersection_label = corner ? corner->label : "Keine eindeutige Kreuzung erkannt",
          .fixed_h3_res12 = state.current_h3_res12,
          .fixed_h3_res5 = state.current_h3_res5,
          .matched_street_signs = std::move(best.streets),
          .matched_corner_pois = std::move(best.pois),
          .confidence = confidence,
          .prose_confirmation =
              corner ? kGeoTexts.fill("checkpoint.matched", 100 * confidence, corner->label, corner->h3_res12)
                     : kGeoTexts.text("checkpoint.unmatched")};
}

DeadReckoningReport snap_dead_reckoning(GeoEngineState& state, std::uint16_t heading_deg, std::uint32_t distance_m) {
  // A copy, because place_at overwrites the current intersection while the report still needs the
  // old one.
  const std::string previous = state.current_intersection_id;
  const auto deviation = [heading_deg](const RoadEdge& edge) {
    // The smaller of the turns in both directions, so north is no seam: heading 350 and bearing 10
    // differ by 20 degrees, not 340.
    return std::min(clockwise_turn_deg(heading_deg, edge.entry_bearing_deg),
                    clockwise_turn_deg(edge.entry_bearing_deg, heading_deg));
  };
  const RoadEdge* street = nullptr;
  // Of equally close streets the first in road_edges wins. There is no upper limit on the
  // deviation, so a single exit is taken whatever the heading. Without an exit the position stays
  // and the report gives the heading back as the bearing, with an error of 0.
  for (const RoadEdge& edge : state.road_edges)
    if (edge.from_intersection_id == previous && (!street || deviation(edge) < deviation(*street))) street = &edge;

  if (street) place_at(state, street->to_intersection_id);
  return {.previous_intersection_id = previous,
          .snapped_intersection_id = state.current_intersection_id,
          .snapped_street_name = street ? street->street_name : "Unverändert",
          .snapped_h3_res12 = state.current_h3_res12,
          .input_heading_deg = heading_deg,
          .matched_edge_bearing_deg = street ? street->entry_bearing_deg : heading_deg,
          .angular_error_corrected_deg = street ? deviation(*street) : std::uint16_t{0},
          .distance_walked_m = distance_m,
          .imu_drift_eliminated = street != nullptr};
}

Result<DroneBypassReport> plan_drone_bypass(std::string blocked_cell, std::string reentry_cell) {
  const std::optional<std::uint64_t> blocked = parse_cell_id(blocked_cell);
  if (!blocked) return fail("blocked_h3_res12 is not a hexadecimal cell id");
  // Flipping bit 1, or bits 1 and 2, of the id gives two waypoints that differ from the blocked
  // cell and from each other: a last hex digit of 8 becomes a and e. The number was parsed before
  // the text is moved away.
  return DroneBypassReport{.blocked_h3_res12 = std::move(blocked_cell),
                           .bypass_waypoints_h3_res12 = {cell_id_text(*blocked ^ 2), cell_id_text(*blocked ^ 6)},
                           .corridor_reentry_h3_res12 = std::move(reentry_cell)};
}

}  // namespace oxel
