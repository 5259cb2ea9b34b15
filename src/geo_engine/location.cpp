/*
 * Moves the user's position in the shared engine state and reports where that leaves them. Every
 * move goes through `set_active_location`, which settles the town, gets a pack for the region,
 * stores the new position and only then answers the parked question from there. Detection by
 * address finds a city first, takes the same path and then replaces the summary. When no town can
 * be settled, nothing moves and the report describes the old position with an explanation. Pinning
 * and the placeholder test read the current region from the state, so they depend on this order.
 */
#include "geo_engine/location.h"

#include "geo_engine/built_in_packs.h"
#include "geo_engine/ip_lookup.h"
#include "geo_engine/navigation.h"
#include "geo_engine/pack_file.h"
#include "geo_engine/texts.h"

namespace oxel {
namespace {

constexpr std::string_view kUnnamedIntersection = "Zentrum";

struct PackInUse {
  std::string container_id;
  std::string file_path;
  bool is_new = false;
};

std::string shortened(std::string_view name) { return std::string(first_chars(name, kMaxPlaceNameChars)); }

std::optional<GeoTown> town_of(const LocationChoice& choice) {
  const std::string_view text = non_blank_or(trim(choice.city_text), kHomeCity);
  const GeoCityEntry* city = match_city_alias(to_lower(text));
  // Past this test there is a table entry or both coordinates, so the fallbacks below never reach
  // into a missing city. A known city may take one coordinate from the choice and the other from
  // the table.
  if (!city && !(choice.lat && choice.lng)) return std::nullopt;
  return GeoTown{
      .name = city ? city->name : shortened(text),
      .postal_code = shortened(choice.postal_code.value_or(city ? city->postal_code : std::string(kHomePostalCode))),
      .position = {choice.lat ? *choice.lat : city->lat, choice.lng ? *choice.lng : city->lng}};
}

PackInUse provide_pack(GeoEngineState& state, const GeoTown& town, std::uint64_t now_epoch_sec) {
  MountedGeoPack* pack = find_by_geo_id(state.mounted_packs, town.cell());
  // Noted before the load, so it tells whether the region was still unmounted when the call began.
  const bool is_new = pack == nullptr;
  // The file is tried even for a mounted region and wins if it loads. If it does not, a mounted
  // pack stays in use and counts one more access, while a new region gets a placeholder.
  if (const Result<std::string> loaded = load_geo_pack(state, town.pack_path()))
    return {*loaded, town.pack_path(), is_new};
  if (is_new)
    pack = &provision_placeholder_pack(state, town, now_epoch_sec);
  else
    pack->record_access(now_epoch_sec);
  return {pack->container_id, pack->kaac_file_path, is_new};
}

/// Returns the label of the intersection at which the user now stands.
std::string move_to(GeoEngineState& state, const GeoTown& town) {
  const GeoIntersection* start = nearest_intersection(state, town.cell(), town.position);
  // Without a nearest intersection the move still goes through: with the id of the home
  // intersection, a cell computed from the town's coordinates and the label "Zentrum".
  state.current_h3_res5 = town.cell();
  state.current_intersection_id = start ? start->intersection_id : kHomeIntersection;
  state.current_h3_res12 = start ? start->h3_res12 : geo_cell_id(town.position, CellResolution::Position);
  state.current_city_name = town.name;
  state.current_postal_code = town.postal_code;
  // These are the town's coordinates, not those of the intersection found.
  state.current_lat = town.position.lat;
  state.current_lng = town.position.lng;
  // Gets nothing but the state, so the new region has to be stored before this call.
  refresh_prefetch_queue(state);
  return start ? start->label : std::string(kUnnamedIntersection);
}

void pin_current_pack(GeoEngineState& state) {
  if (MountedGeoPack* pack = find_by_geo_id(state.mounted_packs, state.current_h3_res5)) {
    pack->is_pinned = true;
    pack->tier = GeoPackTier::Tier0PinnedStatic;
  }
}

bool stands_on_placeholder(const GeoEngineState& state) {
  const MountedGeoPack* pack = find_by_geo_id(state.mounted_packs, state.current_h3_res5);
  return pack && pack->is_placeholder;
}

std::string_view pack_origin(const GeoEngineState& state, const PackInUse& pack) {
  // Tested first, because a placeholder made during this call is new as well and would otherwise
  // be announced as downloaded.
  if (stands_on_placeholder(state)) return " (Platzhalter-Paket, keine echten Kartendaten)";
  return pack.is_new ? " (on-demand heruntergeladen & gemountet)" : " (lokal gemountet)";
}

GeoLocationResolution current_location(const GeoEngineState& state, std::string_view label, const PackInUse& pack) {
  return {.location_source = state.location_source,
          .detected_ip = state.detected_ip,
          .city_name = state.current_city_name,
          .postal_code = state.current_postal_code,
          .lat = state.current_lat,
          .lng = state.current_lng,
          .h3_res5 = state.current_h3_res5,
          .h3_res12 = state.current_h3_res12,
          .nearest_intersection_id = state.current_intersection_id,
          .nearest_intersection_label = std::string(label),
          .mounted_kaac_container_id = pack.container_id,
          .kaac_file_path = pack.file_path,
          .kaac_auto_provisioned = pack.is_new,
          .k_ring_1_prefetch_queue = state.prefetch_queue_h3_res5};
}

// Finds label and pack by the ids still in the state. If one is not there, the report carries
// "Zentrum" or empty pack fields.
GeoLocationResolution unresolved(const GeoEngineState& state, std::string explanation) {
  const GeoIntersection* corner = find_by_geo_id(state.intersections, state.current_intersection_id);
  const MountedGeoPack* pack = find_by_geo_id(state.mounted_packs, state.current_h3_res5);
  GeoLocationResolution result =
      current_location(state, corner ? corner->label : kUnnamedIntersection,
                       pack ? PackInUse{pack->container_id, pack->kaac_file_path} : PackInUse());
  result.prose_summary = std::move(explanation);
  return result;
}

}  // namespace

GeoLocationResolution set_active_location(GeoEngineState& state, const LocationChoice& choice,
                                          std::uint64_t now_epoch_sec) {
  const std::optional<GeoTown> town = town_of(choice);
  if (!town) return unresolved(state, kGeoTexts.fill("location.unknown_place", shortened(trim(choice.city_text))));

  const PackInUse pack = provide_pack(state, *town, now_epoch_sec);
  const std::string label = move_to(state, *town);
  state.location_source = choice.pin_as_home ? LocationSource::DefaultHomePinned : choice.source;
  // Finds the pack by the current region, so it has to follow `move_to`; any earlier, it would pin
  // the pack of the region just left.
  if (choice.pin_as_home) pin_current_pack(state);

  GeoLocationResolution result = current_location(state, label, pack);
  result.resolved = true;
  result.prose_summary = kGeoTexts.fill("location.set", town->name, town->postal_code, label, result.h3_res5,
                                        result.h3_res12, pack.container_id, pack_origin(state, pack));
  // The question leaves the state before it is routed, so it is tried once and is gone even if no
  // route is found.
  result.auto_executed_pending_query = std::exchange(state.pending_geo_query, std::nullopt);
  if (const auto& query = result.auto_executed_pending_query)
    result.auto_executed_route = route_to_nearest_poi(state, *query, {.now_epoch_sec = now_epoch_sec});
  return result;
}

GeoLocationResolution detect_location_by_ip(GeoEngineState& state, std::string_view hint, std::uint64_t now_epoch_sec) {
  const std::optional<IpLocation> found = is_blank(hint) ? look_up_own_ip() : locate_ip_hint(trim(hint));
  if (!found) return unresolved(state, kGeoTexts.text("location.unknown_ip"));

  // Stored before the move, because the report built there takes the address from the state.
  state.detected_ip = shortened(found->ip);
  // Both coordinates go along, so a city outside the table is resolved too.
  GeoLocationResolution result = set_active_location(state,
                                                     {found->city.name, found->city.postal_code, found->city.lat,
                                                      found->city.lng, LocationSource::IpGeolocationCoarse},
                                                     now_epoch_sec);
  result.prose_summary = kGeoTexts.fill(
      "location.by_ip", *state.detected_ip, result.city_name, result.postal_code.value_or(""), result.lat, result.lng,
      result.mounted_kaac_container_id, result.h3_res5, result.k_ring_1_prefetch_queue.size());
  if (stands_on_placeholder(state)) result.prose_summary += " " + kGeoTexts.text("placeholder_data");
  return result;
}

void reset_location_unknown(GeoEngineState& state) {
  state.location_source = LocationSource::Unknown;
  // A text for display in place of a name; the next `move_to` overwrites it.
  state.current_city_name = "Unbekannt (Standort-Rückfrage aktiv)";
  state.current_postal_code.reset();
  state.detected_ip.reset();
}

}  // namespace oxel
