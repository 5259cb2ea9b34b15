/*
 * Turns the JSON document of a geo pack into records of the shared `GeoEngineState`. The manifest
 * is mounted first, because its cell is then handed on as the region of edges and overlays that
 * name none. Each reader builds one record and fills the gaps with defaults, while the installing
 * functions look after ids. The records of all packs lie in the same containers, so an id in a
 * later pack meets those of earlier packs and not just its own.
 */
#include "geo_engine/pack_document.h"

#include <unordered_set>

#include "support/clock.h"
#include "support/files.h"

namespace oxel {
namespace {

using enum CellResolution;

// The least size that a pack is entered with, so that even a tiny file weighs something when
// eviction adds up the bytes.
constexpr std::uint64_t kMinPackBytes = 120'000;
// Taken when the pack path yields no file size, as when there is only a sidecar beside it.
constexpr std::uint64_t kSidecarOnlyPackBytes = 250'000'000;
// Eviction multiplies nearness by the access count, so a newly mounted pack starts out worth ten
// times as much as an equally distant one with a count of 1.
constexpr std::uint64_t kFreshAccessCount = 10;

// An empty string counts as missing, so it becomes neither the key of a record nor a parent id or
// postal code. A value that is no text passes through the comparison as the empty optional that it
// already is.
std::optional<std::string> non_empty_text(JsonView value) {
  std::optional<std::string> text = value.text();
  return text == "" ? std::nullopt : text;
}

// A member that holds no array gives an empty list.
Texts text_list(JsonView value) { return string_items_of_json_array(value.elements()); }

// Rounds before the cast, which would otherwise cut off the fraction: a length of 87.5 becomes 88.
// The saturating cast matters because a plain cast of a real number outside the range of `T` is
// undefined.
template <std::integral T>
T rounded(JsonView value, double fallback) {
  return saturating_cast<T>(std::round(value.real().value_or(fallback)));
}

// Each coordinate falls back on its own: an item with only a "lat" of 48.1 keeps it and gets
// 7.4653 as its longitude. Cells derived from the position follow from such defaults too.
GeoPoint position_of(JsonView item) {
  return {item["lat"].real().value_or(51.5136), item["lng"].real().value_or(7.4653)};
}

/// The item's own "h3_res…" member, or else the cell of its position.
std::string cell_of(JsonView item, CellResolution resolution) {
  // The number behind the enumerator completes the member name, so a resolution of 8 reads
  // "h3_res8".
  return item[fmt::format("h3_res{}", std::to_underlying(resolution))].text_or(
      geo_cell_id(position_of(item), resolution));
}

// The Dortmund cell, or a storage tier containing "TIER_0", makes a home pack. That decides the
// tier and the default for pinning. An explicit "is_pinned" of false does not change the tier, and
// since eviction takes only tier 2 packs, such a home pack stays mounted all the same.
MountedGeoPack read_manifest(JsonView manifest, const std::string& pack_path) {
  const std::string cell = manifest["h3_res5_id"].text_or(kDortmundCell);
  const std::string slug = manifest["region_slug"].text_or("region");
  const bool is_home = cell == kDortmundCell || manifest["storage_tier"].text_or("").contains("TIER_0");
  // A file of 50,000 bytes is entered with 120,000, and a path without a readable size with
  // 250,000,000.
  return {.container_id = manifest["container_id"].text_or("kaac_geo_dynamic"),
          .h3_res5_id = cell,
          .region_slug = slug,
          .region_title = manifest.first_of("title", "region_title").text_or(slug),
          .kaac_file_path = pack_path,
          .merkle_root = manifest["merkle_root"].text_or("blake3_geo_dynamic"),
          .size_bytes = std::max(size_of_file(pack_path).value_or(kSidecarOnlyPackBytes), kMinPackBytes),
          .access_count = kFreshAccessCount,
          .last_access_epoch = kFixedClockEpochSec,
          .is_pinned = manifest["is_pinned"].flag().value_or(is_home),
          .tier = is_home ? GeoPackTier::Tier0PinnedStatic : GeoPackTier::Tier2SlowChangingForeign};
}

// A node without a name is called by its id, and `region_cell_for_text` then looks for that id in
// questions.
GeoHierarchyNode read_node(JsonView item, const std::string& id) {
  const auto [lat, lng] = position_of(item);
  return {.node_id = id,
          .level = item["level"].text_or("CITY"),
          .name = item["name"].text_or(id),
          .h3_res5 = cell_of(item, Region),
          .h3_res6 = cell_of(item, Place),
          .aliases = text_list(item["aliases"]),
          .parent_id = non_empty_text(item["parent_id"]),
          .postal_code = non_empty_text(item["postal_code"]),
          .lat = lat,
          .lng = lng,
          .population = item["population"].count().value_or(0)};
}

// Times are minutes after midnight; the defaults are 480 and 1140, that is 08:00 to 19:00.
GeoOpeningRule read_opening_rule(JsonView item) {
  GeoOpeningRule rule{.open_min = static_cast<std::uint16_t>(item["open_min"].count().value_or(8 * 60)),
                      .close_min = static_cast<std::uint16_t>(item["close_min"].count().value_or(19 * 60))};
  // Monday to Saturday, with 0 as Monday, stand in only when "days" is no array. An empty array
  // adds no day, so its window matches on none.
  if (!item["days"].is_array()) rule.days = {0, 1, 2, 3, 4, 5};
  for (const JsonView day : item["days"].elements())
    if (const auto number = day.count()) rule.days.push_back(static_cast<std::uint8_t>(*number));
  return rule;
}

// The raw text is compared with "24/7" and otherwise only kept for display; the windows come from
// "opening_rules".
OpeningSchedule read_schedule(JsonView poi) {
  OpeningSchedule schedule{.raw = poi.first_of("opening_hours_raw", "opening_hours").text_or("Mo-Sa 08:00-20:00")};
  schedule.always_open = trim(schedule.raw) == "24/7";
  for (const JsonView rule : poi["opening_rules"].elements()) {
    // One rule with the flag opens the whole schedule for good, and a later rule cannot take that
    // back. Its window is stored as well but no longer matters, since `is_scheduled_open` asks for
    // `always_open` first.
    schedule.always_open |= rule["always_open"].flag().value_or(false);
    schedule.windows.push_back(read_opening_rule(rule));
  }
  // Reading an empty view yields a rule made of defaults alone, so a place without rules is open
  // from 08:00 to 19:00, Monday to Saturday.
  if (schedule.windows.empty() && !schedule.always_open) schedule.windows.push_back(read_opening_rule({}));
  return schedule;
}

GeoPoi read_poi(JsonView item, const std::string& id) {
  const auto [lat, lng] = position_of(item);
  return {.poi_id = id,
          .name = item["name"].text_or(id),
          .category = item["category"].text_or("pharmacy"),
          .street_address = item["street_address"].text_or(""),
          .lat = lat,
          .lng = lng,
          .h3_res5 = cell_of(item, Region),
          .h3_res8 = cell_of(item, Neighbourhood),
          .h3_res12 = cell_of(item, Position),
          .schedule = read_schedule(item),
          .phone = item["phone"].text_or(""),
          .wheelchair = item["wheelchair"].flag().value_or(true)};
}

// The corner ids are taken as they stand and not looked up, so the sections of a pack may be
// installed in any order.
GeoIntersection read_intersection(JsonView item, const std::string& id) {
  const auto [lat, lng] = position_of(item);
  return {.intersection_id = id,
          .label = item["label"].text_or("Kreuzung"),
          .h3_res5 = cell_of(item, Region),
          .h3_res8 = cell_of(item, Neighbourhood),
          .h3_res12 = cell_of(item, Position),
          .street_names = text_list(item["street_names"]),
          .corner_poi_ids = text_list(item["corner_poi_ids"]),
          .lat = lat,
          .lng = lng};
}

// An edge has no position from which `cell_of` could derive its region, so the caller has to
// supply the cell for edges that name none.
RoadEdge read_edge(JsonView item, const std::string& id, std::string_view cell) {
  return {.edge_id = id,
          .h3_res5 = item["h3_res5"].text_or(cell),
          .from_intersection_id = item["from_intersection_id"].text_or(""),
          .to_intersection_id = item["to_intersection_id"].text_or(""),
          .street_name = item["street_name"].text_or("Straße"),
          .corner_poi_ids = text_list(item["corner_poi_ids"]),
          .length_m = rounded<std::uint32_t>(item["length_m"], 100),
          .entry_bearing_deg = rounded<std::uint16_t>(item["entry_bearing_deg"], 0),
          .exit_bearing_deg = rounded<std::uint16_t>(item["exit_bearing_deg"], 0),
          .min_altitude_m = saturating_cast<std::uint16_t>(item["min_altitude_m"].real().value_or(0)),
          .max_altitude_m = saturating_cast<std::uint16_t>(item["max_altitude_m"].real().value_or(100)),
          .allowed_modes_mask =
              static_cast<std::uint8_t>(item["allowed_modes_mask"].count().value_or(RoadEdge::kAllModes))};
}

// `T` is deduced from both the container and the reader, so a reader for another record type does
// not compile. The reader gets an id that has already been checked, which is also the key.
template <class T>
void install_section(ByGeoId<T>& records, JsonView section, std::string_view id_member,
                     T (*read)(JsonView, const std::string&)) {
  for (const JsonView item : section.elements())
    if (const auto id = non_empty_text(item[id_member])) records.insert_or_assign(*id, read(item, *id));
}

// Edges lie in a vector without a key, so the known ids are gathered once per call instead of
// searching the vector for each item. `insert` reports false for a known id, which stops repeats
// within the section as well as a second loading of the same pack.
void install_edges(std::vector<RoadEdge>& edges, JsonView section, std::string_view cell) {
  std::unordered_set<std::string> taken;
  for (const RoadEdge& edge : edges) taken.insert(edge.edge_id);
  for (const JsonView item : section.elements())
    if (const auto id = non_empty_text(item["edge_id"]); id && taken.insert(*id).second)
      edges.push_back(read_edge(item, *id, cell));
}

}  // namespace

std::string install_geo_pack_json(GeoEngineState& state, JsonView document, const std::string& pack_path) {
  const JsonView manifest = document["manifest"];
  // A document without a "manifest" member is read as its own manifest, so the same members may
  // stand at its top level.
  const MountedGeoPack pack = read_manifest(manifest.present() ? manifest : document, pack_path);
  // The whole entry is replaced, so loading a pack again also sets its access count back to 10.
  state.mounted_packs.insert_or_assign(pack.h3_res5_id, pack);
  install_pack_records(state, document, pack.h3_res5_id);
  return pack.container_id;
}

void install_pack_records(GeoEngineState& state, JsonView document, std::string_view cell) {
  install_section(state.hierarchy_nodes, document["hierarchy"], "node_id", read_node);
  install_section(state.pois, document["pois"], "poi_id", read_poi);
  install_section(state.intersections, document["intersections"], "intersection_id", read_intersection);
  install_edges(state.road_edges, document["edges"], cell);
  for (const JsonView item : document["volatile_overlays"].elements()) install_volatile_overlay(state, item, cell);
}

void install_volatile_overlay(GeoEngineState& state, JsonView item, std::string_view default_cell) {
  const std::optional<std::string> id = non_empty_text(item["overlay_id"]);
  if (!id) return;
  // Without times the overlay is valid from 1,700,000,000 to 1,950,000,000, and a sweep removes it
  // once its clock reaches the latter. Replacing by id keeps the old place in the list, which
  // counts because `poi_open_status` takes the first overlay that applies.
  replace_or_append(state.volatile_overlays, &VolatileOverlay::overlay_id,
                    {.overlay_id = *id,
                     .h3_res5 = item["h3_res5"].text_or(default_cell),
                     .target_id = item["target_id"].text_or(""),
                     .target_kind = item["target_kind"].text_or("POI"),
                     .effect_type = item["effect_type"].text_or("EMERGENCY_DUTY_OPEN"),
                     .description = item["description"].text_or(""),
                     .valid_from_epoch = item["valid_from_epoch"].count().value_or(1'700'000'000),
                     .expires_at_epoch = item["expires_at_epoch"].count().value_or(1'950'000'000)});
}

}  // namespace oxel
