/*
 * Connects the geo engine to its HTTP paths. A handler reads the members of the JSON body, puts
 * defaults for what is missing, calls the engine and turns the result into a JSON reply. Handlers
 * that need the state are wrapped by `mount_geo_routes`, which holds the lock until the reply is
 * built, so a reply does not mix the state before and after another request.
 */
#include "geo_engine/routes.h"

#include <ranges>

#include "geo_engine/location.h"
#include "geo_engine/navigation.h"
#include "geo_engine/pack_store.h"
#include "geo_engine/sensor_fixes.h"
#include "geo_engine/texts.h"

namespace oxel {
namespace {

// Later than the fixed clock, so an eviction without a time of its own also sweeps overlays that
// expire within the 5000 seconds after it.
constexpr std::uint64_t kDefaultEvictionEpochSec = kFixedClockEpochSec + 5000;

// Without a time the request is answered as of the fixed clock, not the system's, so overlays
// apply the same way whenever it is sent.
std::uint64_t now_of(JsonView body) { return body["now_epoch_sec"].count().value_or(kFixedClockEpochSec); }

AppShellResponse show_state(GeoEngineState& state, JsonView) { return json_reply(geo_state_to_value(state)); }

AppShellResponse reload(GeoEngineState& state, JsonView body) {
  return json_reply(reload_geo_packs(state, body["dir_path"].text_or(kGeoPackDirectory)));
}

AppShellResponse evict(GeoEngineState& state, JsonView body) {
  return json_reply(evict_geo_packs(state, body["now_epoch_sec"].count().value_or(kDefaultEvictionEpochSec)));
}

// The coordinates and the postal code have no default here: they are passed on as absent, so
// `set_active_location` can tell them from given ones.
AppShellResponse set_location(GeoEngineState& state, JsonView body) {
  const LocationChoice choice{.city_text = body.first_of("city_or_plz", "city").text_or(kHomeCity),
                              .postal_code = body["postal_code"].text(),
                              .lat = body["lat"].real(),
                              .lng = body["lng"].real(),
                              .source = LocationSource::AppManualPin,
                              .pin_as_home = body["pin_as_home"].flag().value_or(false)};
  return json_reply(set_active_location(state, choice, now_of(body)));
}

// The hint comes from the body alone; the address of the connection is not consulted.
AppShellResponse detect_location(GeoEngineState& state, JsonView body) {
  const std::string hint = body.first_of("ip_or_hint", "ip", "city_hint").text_or("");
  return json_reply(detect_location_by_ip(state, hint, now_of(body)));
}

AppShellResponse reset_location(GeoEngineState& state, JsonView) {
  reset_location_unknown(state);
  // Built after the reset, so the name and source are the new ones.
  return json_reply(Json{{"current_city_name", state.current_city_name},
                         {"location_source", state.location_source},
                         {"message", kGeoTexts.text("location.reset")},
                         {"status", "OK"}});
}

// The route functions learn the region only from the query text, so it is put in front unless the
// query has it already, in whatever case. "München" and "Apotheke" give "München Apotheke", while
// "Apotheke in münchen" stays as it is. An empty region is contained in any query and adds
// nothing.
std::string routing_text(JsonView body) {
  const std::string region(first_chars(body["region"].text_or("dortmund"), kMaxPlaceNameChars));
  const std::string query = body["query"].text_or("Apotheke Notdienst");
  return to_lower(query).contains(to_lower(region)) ? query : region + " " + query;
}

AppShellResponse route(GeoEngineState& state, JsonView body) {
  // Weekday and minute fall back separately: a body with only a "weekday" of 2 asks about
  // Wednesday at 20:15. The epoch second does not move them and matters for overlays alone.
  GeoMoment moment{.now_epoch_sec = now_of(body)};
  moment.weekday = static_cast<std::uint8_t>(body["weekday"].count().value_or(moment.weekday));
  moment.minute_of_day = static_cast<std::uint16_t>(body["minute_of_day"].count().value_or(moment.minute_of_day));
  const std::optional<GeoRouteReport> report = route_to_nearest_poi(state, routing_text(body), moment);
  return report ? json_reply(*report) : error_reply("No route found or vault locked", 404);
}

/// Only the first few count, so a list of millions is not copied.
Texts observed_texts(JsonView list) {
  constexpr int kMostItemsRead = 1024;
  Texts texts;
  // The limit counts items and not texts, so numbers or nulls at the front use up places as well.
  for (const JsonView item : list.elements() | std::views::take(kMostItemsRead))
    if (const auto text = item.text()) texts.push_back(*text);
  return texts;
}

AppShellResponse visual_checkpoint(GeoEngineState& state, JsonView body) {
  const Texts signs = observed_texts(body["observed_street_signs"]);
  const Texts pois = observed_texts(body.first_of("observed_poi_names", "observed_pois"));
  return json_reply(match_visual_checkpoint(state, signs, pois));
}

// Without any members this is 25 steps of 0.78 m, 19.5 m, rounded to 20.
std::uint64_t walked_distance_from_steps(JsonView body) {
  const auto steps = static_cast<double>(body["steps"].count().value_or(25));
  return saturating_cast<std::uint64_t>(std::round(steps * body["stride_length_m"].real().value_or(0.78)));
}

AppShellResponse dead_reckoning(GeoEngineState& state, JsonView body) {
  const double heading = body.first_of("compass_heading_deg", "heading_deg").real().value_or(205);
  // A given distance wins over the steps, which serve only as its fallback.
  const std::uint64_t distance_m = body["distance_m"].count().value_or(walked_distance_from_steps(body));
  return json_reply(
      snap_dead_reckoning(state, saturating_cast<std::uint16_t>(heading), static_cast<std::uint32_t>(distance_m)));
}

// Needs only the two cells of the request and no state, so it is mounted without the lock.
AppShellResponse drone_bypass(const Request& request) {
  const JsonView body = request.body();
  return json_reply(plan_drone_bypass(body["blocked_h3_res12"].text_or("8c1fa3832c86b4c"),
                                      body["corridor_reentry_h3_res12"].text_or("8c1fa3832c86b40")));
}

AppShellResponse anti_tamper(GeoEngineState& state, JsonView body) {
  // Has to come before the reply, which reads both flags back from the state. From then on
  // `route_to_nearest_poi` gives nothing while the vault stays locked, and the route path answers
  // 404. The reason is only echoed and not handed to the vault.
  lock_location_vault(state);
  return json_reply(Json{{"ephemeral_key_zeroized", is_ephemeral_key_zeroized(state)},
                         {"reason", body["reason"].text_or("OFFLINE_TTL_EXCEEDED_OR_TAMPER_SIGNAL")},
                         {"vault_locked_by_anti_tamper", state.vault_locked_by_anti_tamper}});
}

}  // namespace

void mount_geo_routes(Router& router, GuardedView<GeoEngineState> geo) {
  // The view is captured by value, since the handlers are called long after this function has
  // returned.
  const auto locked = [geo](AppShellResponse (*handle)(GeoEngineState&, JsonView)) -> Router::Handler {
    // The temporary made by `lock()` lives until the end of the full expression, so the lock
    // covers the whole call of the handler.
    return [geo, handle](const Request& request) { return handle(*geo.lock(), request.body()); };
  };
  router.get("/api/geo/state", locked(show_state));
  router.post("/api/geo/kaac/reload", locked(reload));
  router.post("/api/geo/evict", locked(evict));
  router.post("/api/geo/location/set", locked(set_location));
  router.post("/api/geo/location/detect-ip", locked(detect_location));
  router.post("/api/geo/location/reset-unknown", locked(reset_location));
  router.post("/api/geo/route", locked(route));
  router.post("/api/geo/visual-checkpoint", locked(visual_checkpoint));
  router.post("/api/geo/dead-reckoning", locked(dead_reckoning));
  router.post("/api/geo/drone-bypass", drone_bypass);
  router.post("/api/geo/anti-tamper", locked(anti_tamper));
}

}  // namespace oxel
