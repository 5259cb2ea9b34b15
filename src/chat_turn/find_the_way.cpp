#include "chat_turn/interaction.h"
#include "chat_turn/named_city.h"
#include "chat_turn/steps.h"
#include "geo_engine/geo_state.h"
#include "geo_engine/location.h"
#include "geo_engine/navigation.h"
#include "geo_engine/widgets.h"

namespace oxel::steps {
namespace {

constexpr const char* kEngine = "GeoSpatialProseNavigation";
constexpr int kQuickCities = 5;

/// "Wo ist die nächste Apotheke?", and the short forms that name a town beside the kind of place: "Apotheke in
/// Bielefeld", "Bäckerei am Marienplatz München".
bool asks_the_way(const Message& message) {
  if (!message.mentions("geo.names_a_kind_of_place")) return false;
  if (message.mentions("geo.asks_the_way")) return true;
  return !message.mentions("geo.tells_of_a_visit") && (city_named_in(message) || unknown_place_named_in(message));
}

/// A named town without a map of its own, in a question for a way there: "Route von Freiburg Hbf zum Münster".
std::optional<GeoCityEntry> town_without_map(const GeoEngineState& geo, const Message& message) {
  if (!message.mentions("geo.asks_for_a_route") && !message.mentions("geo.asks_the_way")) return std::nullopt;
  std::optional<GeoCityEntry> city = city_named_in(message);
  if (!city || region_cell_for_text(geo, to_lower(city->name))) return std::nullopt;
  return city;
}

/// What keeps the route from answering `question`: a city without a map of its own, or a kind of place that the
/// region's map lacks. A route in another city, or to a place of another kind, would only mislead.
std::optional<std::string> route_mismatch(const GeoEngineState& geo, const Message& question,
                                          const GeoRouteReport& route) {
  const std::optional<GeoCityEntry> city = city_named_in(question);
  if (city && !region_cell_for_text(geo, question.lower()) &&
      geo_cell_id({city->lat, city->lng}, CellResolution::Region) != route.active_h3_res5)
    return kTurnTexts.fill("geo.other_city", city->name);
  // A stand-in pack for a town beyond the city table holds made-up places: a way to one of them sends the user nowhere.
  const std::string& town = city ? city->name : geo.current_city_name;
  if (const MountedGeoPack* pack = find_by_geo_id(geo.mounted_packs, route.active_h3_res5);
      pack && pack->is_placeholder && !match_city_alias(to_lower(town)))
    return kTurnTexts.fill("geo.no_map_here", town);
  if (route.destination_poi.category != route_category_for_query(question.lower()).category)
    return kTurnTexts.fill("geo.other_kind", route.query_resolved_region);
  return std::nullopt;
}

/// The route in words; nothing when there is no route that answers `question`.
std::string describe_route(const GeoEngineState& geo, const Message& question,
                           const std::optional<GeoRouteReport>& route) {
  if (!route && geo.vault_locked_by_anti_tamper) return kTurnTexts.text("geo.locked");
  if (!route) {
    // Someone in a town without a map is told so by its name, and is shown no way elsewhere.
    if (const std::optional<GeoCityEntry> city = city_named_in(question))
      return kTurnTexts.fill("geo.other_city", city->name);
    if (geo.location_source != LocationSource::Unknown && !geo.current_city_name.empty())
      return kTurnTexts.fill("geo.no_map_here", geo.current_city_name);
    return kTurnTexts.text("geo.no_route");
  }
  if (auto mismatch = route_mismatch(geo, question, *route)) return std::move(*mismatch);
  return kTurnTexts.fill_named(
      "geo.route", {{"region", route->query_resolved_region}, {"prose", route->orientation_chip.prose_instruction}});
}

void show_route(Turn& turn, const GeoRouteReport& route) {
  turn.response.ui_envelope.widgets.push_back(orientation_chip_widget(route.orientation_chip));
  turn.response.ui_envelope.widgets.push_back(geo_route_report_to_value(route));
}

/// Nothing when the message does not say where the user is.
std::optional<GeoLocationResolution> take_location(const Turn& turn, GeoEngineState& geo) {
  const Message& message = turn.message;
  const bool was_asked = geo.pending_geo_query.has_value();
  if (was_asked && message.mentions("geo.wants_ip_lookup"))
    return detect_location_by_ip(geo, "", turn.request.now_epoch_sec);

  const std::optional<GeoCityEntry> city =
      was_asked || message.mentions("geo.states_location") ? city_named_in(message) : std::nullopt;
  if (!city) return std::nullopt;
  // "Ich bin in Köln, wo ist ein Bäcker?" brings its own question.
  if (asks_the_way(message)) geo.pending_geo_query = message.text();
  return set_active_location(
      geo, {city->name, city->postal_code, city->lat, city->lng, LocationSource::ChatInteractiveAnswer},
      turn.request.now_epoch_sec);
}

void confirm_location(Turn& turn, const GeoEngineState& geo, GeoLocationResolution location) {
  std::string answer = location.prose_summary;
  if (const auto& question = location.auto_executed_pending_query) {
    auto& route = location.auto_executed_route;
    answer += "\n\n" + describe_route(geo, Message(*question), route);
    if (route && route_mismatch(geo, Message(*question), *route)) route.reset();
  }
  if (location.auto_executed_route) show_route(turn, *location.auto_executed_route);
  turn.answer_from_engine(kEngine, std::move(answer));
  turn.response.geo_location_resolution = std::move(location);
}

void ask_for_location(Turn& turn, GeoEngineState& geo) {
  geo.pending_geo_query = turn.request.query;
  GeoLocationPrompt prompt{.prompt_id = fmt::format("geo_prompt_{}", turn.request.turn_number),
                           .pending_query = turn.request.query,
                           .message_de = kTurnTexts.text("geo.where_are_you"),
                           .suggested_actions = {kTurnTexts.text("geo.locate_by_ip")}};
  for (const GeoCityEntry& city : known_cities().first(kQuickCities)) prompt.quick_cities.push_back(city.name);
  turn.answer_from_engine(kEngine, prompt.message_de);
  turn.response.geo_location_prompt = std::move(prompt);
}

void answer_with_route(Turn& turn, GeoEngineState& geo) {
  std::optional<GeoRouteReport>& route = turn.response.geo_route;
  route = route_to_nearest_poi(geo, turn.request.query, {.now_epoch_sec = turn.request.now_epoch_sec});
  turn.answer_from_engine(kEngine, describe_route(geo, turn.message, route));
  if (route && route_mismatch(geo, turn.message, *route)) route.reset();
  if (!route) return;
  show_route(turn, *route);
  turn.response.ui_envelope.widgets.push_back(traversal_doors_widget(*route));
}

}  // namespace

void find_the_way(Turn& turn) {
  if (turn.is_taken()) return;
  const auto geo = turn.areas.geo.lock();
  if (const std::optional<GeoLocationResolution> location = take_location(turn, *geo))
    return confirm_location(turn, *geo, *location);
  if (!asks_the_way(turn.message)) {
    if (const std::optional<GeoCityEntry> city = town_without_map(*geo, turn.message))
      turn.answer_from_engine(kEngine, kTurnTexts.fill("geo.other_city", city->name));
    return;
  }
  if (const std::optional<std::string> place = unknown_place_named_in(turn.message))
    return turn.answer_from_engine(kEngine, kTurnTexts.fill("geo.other_city", *place));
  if (geo->location_source == LocationSource::Unknown && !region_cell_for_text(*geo, turn.message.lower()))
    return ask_for_location(turn, *geo);
  answer_with_route(turn, *geo);
}

}  // namespace oxel::steps
