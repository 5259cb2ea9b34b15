/*
 * Works out from the words of a question which region and kind of place it means, lists the
 * matching places by distance, and tells whether one is open at a given moment. The functions do
 * not call one another; a caller passes the cell and category found by the first two on to
 * `poi_candidates`. None changes the state, and the candidates point into it, so they must not
 * outlive its POIs.
 */
#include "geo_engine/poi_search.h"

#include "geo_engine/cities.h"
#include "support/assets.h"

namespace oxel {
namespace {

constexpr std::string_view kMunichWords[] = {"münchen",     "muenchen",        "munich", "minga",
                                             "marienplatz", "viktualienmarkt", "80331"};
constexpr std::string_view kDortmundWords[] = {"dortmund",     "reinoldi", "westenhellweg", "hansaplatz",
                                               "kreuzviertel", "44135",    "44137",         "44139"};

// One matching window is enough, and both its ends count: a window from 480 to 1140 is open at
// 19:00 but not at 19:01.
bool is_scheduled_open(const OpeningSchedule& schedule, GeoMoment moment) {
  return schedule.always_open || std::ranges::any_of(schedule.windows, [moment](const GeoOpeningRule& window) {
           return std::ranges::count(window.days, moment.weekday) > 0 && window.open_min <= moment.minute_of_day &&
                  moment.minute_of_day <= window.close_min;
         });
}

}  // namespace

std::optional<std::string> region_cell_for_text(const GeoEngineState& state, std::string_view text) {
  if (contains_any(text, kMunichWords)) return std::string(kMunichCell);
  if (contains_any(text, kDortmundWords)) return std::string(kDortmundCell);
  // The first match in the order of the container wins. Names are lowered here because the text
  // already is.
  for (const auto& [id, node] : state.hierarchy_nodes)
    if (names_place(text, to_lower(node.name)) || names_place(text, to_lower(node.postal_code.value_or(""))))
      return node.h3_res5;
  return std::nullopt;
}

const PoiCategory& route_category_for_query(std::string_view query) {
  // Read once, on the first call; being static, the list also keeps the returned references valid.
  static const auto categories = read_asset<std::vector<PoiCategory>>("geo_engine/categories.json");
  // When a query has words of two categories, the one that stands earlier in the asset wins.
  for (const PoiCategory& category : categories)
    if (contains_any(query, category.words)) return category;
  return categories.front();
}

PoiOpenStatus poi_open_status(const GeoEngineState& state, const GeoPoi& poi, GeoMoment moment) {
  // The first active overlay with one of the two effects below decides. One with another effect is
  // passed over, and without a decision the schedule holds.
  for (const VolatileOverlay& overlay : state.volatile_overlays) {
    if (overlay.target_id != poi.poi_id || overlay.target_kind != "POI" || !overlay.is_active_at(moment.now_epoch_sec))
      continue;
    if (overlay.effect_type == "TEMP_CLOSED")
      return {false, fmt::format("VORÜBERGEHEND GESCHLOSSEN ({})", overlay.description)};
    if (overlay.effect_type == "EMERGENCY_DUTY_OPEN")
      return {true, fmt::format("NOTDIENST GEÖFFNET ({})", overlay.description)};
  }
  const bool is_open = is_scheduled_open(poi.schedule, moment);
  return {is_open, fmt::format("{} ({})", is_open ? "REGULÄR GEÖFFNET" : "GESCHLOSSEN", poi.schedule.raw)};
}

std::vector<PoiCandidate> poi_candidates(const GeoEngineState& state, std::string_view cell, std::string_view category,
                                         GeoPoint from) {
  auto pois = records_in_region(state.pois, cell);
  // Settled for the region as a whole before filtering, so the list is either purely of the
  // category or holds every POI.
  const bool has_category = std::ranges::find(pois, category, &GeoPoi::category) != pois.end();
  std::vector<PoiCandidate> candidates;
  for (const GeoPoi& poi : pois)
    if (!has_category || poi.category == category)
      candidates.push_back({&poi, haversine_distance_m(from, poi.position())});
  // Distances are whole metres, so ties occur; the stable sort leaves them in the order of the
  // state.
  std::ranges::stable_sort(candidates, {}, &PoiCandidate::distance_m);
  return candidates;
}

}  // namespace oxel
