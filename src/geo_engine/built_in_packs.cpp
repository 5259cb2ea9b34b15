/*
 * Installs map packs from bundled documents instead of pack files. Seeding reads finished regions,
 * while a placeholder starts as a template that `settle_at` fills with the town's names and
 * position. Both then go through `install_built_in_pack`, which adds the records first and derives
 * the road edges from the intersections afterwards. The marks on packs and POIs are set last, on
 * the entries that are by then in the state.
 */
#include "geo_engine/built_in_packs.h"

#include "geo_engine/pack_document.h"
#include "geo_engine/pack_store.h"
#include "support/assets.h"

namespace oxel {
namespace {

// Lower limit for the length of an edge, so that intersections lying close together, or at the
// same point, still give 40 m.
constexpr std::uint32_t kMinStreetLengthM = 40;

struct Street {
  std::string edge_id;
  std::string from_id;
  std::string to_id;
  std::string street_name;
  Texts corner_poi_ids;
};
BOOST_DESCRIBE_STRUCT(Street, (), (edge_id, from_id, to_id, street_name, corner_poi_ids))

void build_road_edge(GeoEngineState& state, const Street& street, const std::string& cell) {
  // Adds one direction of the street. The suffix keeps the ids of the two directions apart, as
  // `edge_id` is the key for replacing. The street counts as a straight line, so it is entered and
  // left on the same bearing; the way back gets a bearing of its own, worked out from the other
  // end.
  const auto add = [&](const char* suffix, const GeoIntersection& from, const GeoIntersection& to) {
    const std::uint16_t bearing = initial_bearing_deg(from.position(), to.position());
    replace_or_append(state.road_edges, &RoadEdge::edge_id,
                      {.edge_id = street.edge_id + suffix,
                       .h3_res5 = cell,
                       .from_intersection_id = from.intersection_id,
                       .to_intersection_id = to.intersection_id,
                       .street_name = street.street_name,
                       .corner_poi_ids = street.corner_poi_ids,
                       .length_m = std::max(haversine_distance_m(from.position(), to.position()), kMinStreetLengthM),
                       .entry_bearing_deg = bearing,
                       .exit_bearing_deg = bearing});
  };
  // Both intersections must already be in the state, since `at` throws for an unknown id.
  const GeoIntersection& start = state.intersections.at(street.from_id);
  const GeoIntersection& end = state.intersections.at(street.to_id);
  add("_fwd", start, end);
  add("_rev", end, start);
}

MountedGeoPack& install_built_in_pack(GeoEngineState& state, const Json& document) {
  const auto pack = from_value<MountedGeoPack>(document.at("pack")).value();
  // Has to come before the streets, which look up their intersections in the state.
  install_pack_records(state, document, pack.h3_res5_id);
  for (const Json& street : document.at("streets"))
    build_road_edge(state, from_value<Street>(street).value(), pack.h3_res5_id);
  // Replaces a pack already mounted for this cell. The reference is to the entry in the map, so
  // what a caller changes through it changes the state.
  return state.mounted_packs[pack.h3_res5_id] = pack;
}

/// Fills the names into every text below `value` and moves every position by `origin`.
void settle_at(Json& value, const NamedValues& names, GeoPoint origin) {
  // Only values are filled in, not the keys of objects.
  if (value.is_string()) value = fill_named(value.get_ref<const std::string&>(), names);
  if (!value.is_structured()) return;
  // The position is shifted in place: an offset of 0.001 in a town at latitude 54.3 becomes
  // 54.301. An object with "lat" needs a numeric "lng" too. The recursion then meets both as plain
  // numbers and leaves them alone, so nothing is shifted twice.
  if (value.contains("lat")) {
    value["lat"] = origin.lat + value["lat"].get<double>();
    value["lng"] = origin.lng + value["lng"].get<double>();
  }
  for (Json& inner : value) settle_at(inner, names, origin);
}

}  // namespace

void seed_geo_state(GeoEngineState& state) {
  const Json regions = parse_json(asset("geo_engine/seed.json")).value();
  for (const Json& region : regions) {
    install_built_in_pack(state, region);
    // The flag is set on the installed record, so this must follow the installation; `at` throws
    // if the POI is not there.
    for (const Json& poi : region.at("pois")) state.pois.at(poi.at("poi_id").get<std::string>()).is_built_in = true;
  }
  state.current_h3_res12 = geo_cell_id(kHomePosition, CellResolution::Position);
}

std::string GeoTown::slug() const {
  const std::string lower = with_plain_letters(to_lower(name));
  std::string slug;
  // Works on whole characters, not bytes, so each other character gives exactly one "-".
  // Neighbouring ones are not merged: "Halle (Saale)" becomes "halle--saale-".
  for (const char32_t character : to_chars(lower))
    slug += is_ascii_alphanumeric(character) ? static_cast<char>(character) : '-';
  return slug;
}

std::string GeoTown::pack_path() const {
  return fmt::format("{}/geo-h3-{}-{}.kaac", kGeoPackDirectory, cell(), slug());
}

MountedGeoPack& provision_placeholder_pack(GeoEngineState& state, const GeoTown& town, std::uint64_t now_epoch_sec) {
  Json document = read_asset<Json>("geo_engine/placeholder_pack.json");
  const NamedValues names{{"city", town.name},
                          {"postcode", town.postal_code},
                          {"slug", town.slug()},
                          {"cell", town.cell()},
                          {"path", town.pack_path()}};
  // Must come before the installation, because the lengths and bearings of the edges are worked
  // out from the final coordinates. It also completes the ids by which the POIs are looked up
  // below.
  settle_at(document, names, town.position);

  MountedGeoPack& pack = install_built_in_pack(state, document);
  pack.last_access_epoch = now_epoch_sec;
  pack.is_placeholder = true;
  for (const Json& poi : document.at("pois")) state.pois.at(poi.at("poi_id").get<std::string>()).is_placeholder = true;
  return pack;
}

}  // namespace oxel
