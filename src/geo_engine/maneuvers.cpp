/*
 * Puts a walking path into German sentences and works out its length, walking time, first bearing
 * and first turn. `build_route_maneuvers` picks the street by street telling, or a single straight
 * line if the path is empty, and then adds the walking time and a default turn command in the same
 * way for both. Turns are judged by how one edge ends and the next begins.
 */
#include "geo_engine/maneuvers.h"

#include <fmt/format.h>

namespace oxel {
namespace {

constexpr std::string_view kStraightOn = "geradeaus weiter";
constexpr std::uint32_t kMinDirectDistanceM = 35;
constexpr double kWalkedMetresPerMinute = 78;

std::string visual_anchors(const GeoEngineState& state, const RoadEdge& edge) {
  Texts names;
  for (const std::string& id : edge.corner_poi_ids)
    if (const GeoPoi* poi = find_by_geo_id(state.pois, id)) names.push_back(poi->name);
  return names.empty() ? "" : fmt::format(" [Sicht-Anker: {}]", join(names, " / "));
}

RouteManeuvers along_streets(const GeoEngineState& state, const WalkingPath& path) {
  // Needs at least one edge; `build_route_maneuvers` sees to that by sending an empty path to
  // `straight_line`.
  RouteManeuvers route{.compass_bearing_deg = path.front()->entry_bearing_deg};
  std::uint64_t length_m = 0;
  for (std::size_t index = 0; index < path.size(); ++index) {
    const RoadEdge& edge = *path[index];
    const std::uint16_t bearing = edge.entry_bearing_deg;
    std::string move;
    if (index == 0) {
      move = fmt::format("Starte auf {} Richtung {} ({}°)", edge.street_name, compass_word(bearing), bearing);
    } else {
      // An edge may bend, so the exit bearing of the last one is compared with the entry bearing
      // of this one: leaving at 90° and going on at 180° is a turn of 90, "rechts abbiegen".
      const std::string_view turn = turn_word(clockwise_turn_deg(path[index - 1]->exit_bearing_deg, bearing));
      move = fmt::format("An der Kreuzung {} ({}°) auf {}", turn, bearing, edge.street_name);
      if (route.turn_command.empty() && turn != kStraightOn) route.turn_command = turn;
    }
    route.maneuver_steps.push_back(
        fmt::format("{}. {} für {} m{}.", index + 1, move, edge.length_m, visual_anchors(state, edge)));
    length_m += edge.length_m;
  }
  // Summed in 64 bits and capped only here, so that a long path does not wrap around to a short
  // distance.
  route.distance_meters = saturating_cast<std::uint32_t>(length_m);
  return route;
}

RouteManeuvers straight_line(const GeoIntersection& start, const GeoPoi& destination) {
  const std::uint16_t bearing = initial_bearing_deg(start.position(), destination.position());
  // A destination 10 m away is told as 35 m, so a direct way is never given as zero.
  const std::uint32_t distance_m =
      std::max(haversine_distance_m(start.position(), destination.position()), kMinDirectDistanceM);
  return {.maneuver_steps = {fmt::format("Direkt an {} ({}°) über {} bis {} ({} m).", start.label, bearing,
                                         destination.street_address, destination.name, distance_m)},
          .compass_bearing_deg = bearing,
          .distance_meters = distance_m};
}

}  // namespace

std::string_view compass_word(std::uint16_t bearing_deg) {
  constexpr std::string_view kWords[] = {"Norden", "Nordosten", "Osten",  "Südosten",
                                         "Süden",  "Südwesten", "Westen", "Nordwesten"};
  // Adding 22 centres each 45° sector on its direction: 22° gives 44 / 45 = 0, "Norden", 23° gives
  // 1, "Nordosten", and 338° wraps round to 0 again.
  return kWords[(bearing_deg + 22) % 360 / 45];
}

std::string_view turn_word(std::uint16_t turn_deg) {
  // The limits have to rise, since the first one that fits wins: 90 passes 65 and stops at 125,
  // and 180 stops at 234. From 335 on none fits, which is straight on again.
  constexpr std::pair<int, std::string_view> kWordsUpTo[] = {{25, kStraightOn},
                                                             {65, "halb rechts halten"},
                                                             {125, "rechts abbiegen"},
                                                             {179, "scharf rechts abbiegen"},
                                                             {234, "scharf links abbiegen"},
                                                             {294, "links abbiegen"},
                                                             {334, "halb links halten"}};
  for (const auto& [limit, word] : kWordsUpTo)
    if (turn_deg <= limit) return word;
  return kStraightOn;
}

RouteManeuvers build_route_maneuvers(const GeoEngineState& state, const WalkingPath& path, const GeoIntersection& start,
                                     const GeoPoi& destination) {
  RouteManeuvers route = path.empty() ? straight_line(start, destination) : along_streets(state, path);
  if (route.turn_command.empty()) route.turn_command = "Geradeaus folgen";
  // Rounded up and at least one: 400 m / 78 is about 5.1, so 6 minutes.
  route.eta_minutes =
      static_cast<std::uint32_t>(std::max(1.0, std::ceil(route.distance_meters / kWalkedMetresPerMinute)));
  return route;
}

}  // namespace oxel
