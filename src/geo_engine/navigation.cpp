/*
 * Answers a question about a place with a route report: where to start, which place to go to, how
 * to walk there and what else lies around. One entry point looks for a place by name, the other
 * for the nearest one of a kind, and both take the region from the question before they fall back
 * on the current one. They share the choice of the start and the building of the card, and both
 * give nothing while the vault is locked. Names and questions are compared in lower case with
 * plain letters, so both sides have to be brought into that form first.
 */
#include "geo_engine/navigation.h"

#include "geo_engine/maneuvers.h"
#include "geo_engine/texts.h"

namespace oxel {
namespace {

constexpr std::string_view kMunichStart = "int_muc_marienplatz";
constexpr int kMaxDoors = 3;

struct Destination {
  // Refers to the record without owning it, so the POI has to outlive this object.
  const GeoPoi& poi;
  std::string status_text;
  Texts skipped;
};

/// Where the user stands if that is in the region; else a well-known or the first intersection of it.
const GeoIntersection* start_in(const GeoEngineState& state, std::string_view cell) {
  const auto named = [&](std::string_view id) { return find_by_geo_id(state.intersections, id); };
  // The user's own position counts only if it lies in the region asked about; otherwise a question
  // about another city would start the walk in this one.
  if (const GeoIntersection* current = named(state.current_intersection_id); current && current->h3_res5 == cell)
    return current;
  if (cell == kMunichCell && named(kMunichStart)) return named(kMunichStart);
  auto local = records_in_region(state.intersections, cell);
  // The home intersection is the last resort and need not lie in `cell`. The result is null only
  // if that one is not found either.
  return local.empty() ? named(kHomeIntersection) : &local.front();
}

Destination choose_destination(const GeoEngineState& state, std::span<const PoiCandidate> candidates,
                               GeoMoment moment) {
  Texts skipped;
  // The first open candidate wins, so the order of the list decides; the closed ones before it are
  // kept with their distance and status. The list must not be empty, because the fallback below
  // reads its first entry.
  for (const auto& [poi, distance_m] : candidates) {
    const PoiOpenStatus status = poi_open_status(state, *poi, moment);
    if (status.is_open) return {*poi, status.status_text, std::move(skipped)};
    skipped.push_back(fmt::format("{} ({} m entfernt – aktuell {})", poi->name, distance_m, status.status_text));
  }
  const GeoPoi& nearest = *candidates.front().poi;
  // With everything closed, the first candidate is returned with no skipped ones, so the prose
  // does not claim that a place was passed over for a better one.
  return {nearest, poi_open_status(state, nearest, moment).status_text};
}

ExampleMark example_mark_of(const GeoPoi& poi) {
  // A placeholder goes first: a POI with both marks gets the note about made-up data.
  if (poi.is_placeholder) return example_of(kGeoTexts.text("placeholder_note"));
  if (poi.is_built_in) return example_of(kGeoTexts.text("built_in_note"));
  return {};
}

std::string route_prose(const Destination& destination, const RouteManeuvers& way) {
  std::string prose = fmt::format("{} — {} • {} m ({} Min. zu Fuß). {}", destination.poi.name, destination.status_text,
                                  way.distance_meters, way.eta_minutes, join(way.maneuver_steps, " "));
  // The sentence names just the first place skipped; the card carries the whole list.
  if (!destination.skipped.empty())
    prose += fmt::format(" (Hinweis: {} wurde übersprungen, da geschlossen.)", destination.skipped.front());
  return prose;
}

Texts closures_in(const GeoEngineState& state, std::string_view cell, std::uint64_t now_epoch_sec) {
  Texts closures;
  // Lists the closures of the whole region at this moment, whether or not the way would have used
  // those edges.
  for (const VolatileOverlay& overlay : state.volatile_overlays)
    if (overlay.h3_res5 == cell && overlay.closes_edge_at(now_epoch_sec))
      closures.push_back(fmt::format("{} ({})", overlay.target_id, overlay.description));
  return closures;
}

OrientationChip route_card(const GeoEngineState& state, const GeoIntersection& start, const Destination& destination,
                           const PoiCategory& wanted, std::uint64_t now_epoch_sec) {
  const GeoPoi& poi = destination.poi;
  // The path ends at the intersection nearest to the POI, so steps and metres from a path run to
  // that corner and not to the door. If no such intersection or no path is found, the empty path
  // makes `build_route_maneuvers` describe a straight line.
  const GeoIntersection* goal = nearest_intersection(state, poi.h3_res5, poi.position());
  const WalkingPath path =
      goal ? find_walking_path(state, start.intersection_id, goal->intersection_id, now_epoch_sec) : WalkingPath();
  const RouteManeuvers way = build_route_maneuvers(state, path, start, poi);
  return {.chip_id = fmt::format("ochip_{}_{}", poi.poi_id, now_epoch_sec),
          .icon_name = wanted.icon_name,
          .title = poi.name,
          .subtitle_address = poi.street_address,
          .prose_instruction = route_prose(destination, way),
          .maneuver_steps = way.maneuver_steps,
          .compass_bearing_deg = way.compass_bearing_deg,
          .turn_command = way.turn_command,
          .distance_meters = way.distance_meters,
          .eta_minutes = way.eta_minutes,
          .open_status_badge = destination.status_text,
          .skipped_closed_alternatives = destination.skipped,
          .bypassed_construction_edges = closures_in(state, poi.h3_res5, now_epoch_sec),
          .destination_h3_res12 = poi.h3_res12};
}

std::vector<TraversalDoor> traversal_doors_in(const GeoEngineState& state, std::string_view cell) {
  std::vector<TraversalDoor> doors;
  for (const GeoIntersection& corner : records_in_region(state.intersections, cell) | std::views::take(kMaxDoors))
    doors.push_back(
        {.door_id = "tdoor_" + corner.intersection_id,
         .label = corner.label,
         .target_node_id = corner.intersection_id,
         .target_h3_res8 = corner.h3_res8,
         .poi_count_in_cell = corner.corner_poi_ids.size(),
         .teaser = fmt::format("Kreuzung {} ({}) erkunden", corner.label, join(corner.street_names, " / "))});
  return doors;
}

std::string region_name(const GeoEngineState& state, const std::string& cell) {
  // A pack's title is preferred, then the first place recorded for the region; the bare cell id is
  // left when neither exists.
  if (const MountedGeoPack* pack = find_by_geo_id(state.mounted_packs, cell)) return pack->region_title;
  auto places = records_in_region(state.hierarchy_nodes, cell);
  return places.empty() ? cell : places.front().name;
}

/// "adler apotheke" of "Adler-Apotheke am Alten Markt": the words of a name before its address, lower-case and plain.
std::vector<std::string> name_words(std::string_view name) {
  std::string head = with_plain_letters(to_lower(name));
  // Each cut shortens the text that the next search sees, so the name ends at the earliest of
  // these words.
  for (const std::string_view address : {" am ", " an ", " im "})
    if (const std::size_t at = head.find(address); at != std::string::npos) head.resize(at);
  std::vector<std::string> words;
  for (const std::string_view word : split_words(head, [](char32_t c) { return !is_alphanumeric(c); }))
    words.emplace_back(word);
  return words;
}

/// Short words ("st", "s") and endings leave too little to tell places apart.
constexpr std::size_t kShortestNameWord = 4;

/// Whether `word` says what kind of place a place is ("apotheke" of "Stadt-Apotheke"), and so names none by itself.
bool names_a_kind(std::string_view word) {
  // The lookup hands back a category for any word, so the word still has to contain one of that
  // category's own words before it counts as a kind.
  const PoiCategory& kind = route_category_for_query(word);
  return std::ranges::any_of(kind.words, [word](const std::string& said) { return word.contains(said); });
}

/// The POI of the region that the plain lower-case `query` names by a word that no other name of the region has;
/// without `by_kind`, by one that is no word for a kind of place either, as where the region holds one place of a kind.
const GeoPoi* poi_named_in(const GeoEngineState& state, std::string_view cell, std::string_view query,
                           bool by_kind = true) {
  // Counts each word over all names of the region first, as only a count of 1 can single out a
  // place. With "Adler-Apotheke" and "Stern-Apotheke", "apotheke" counts 2 and names neither,
  // while "adler" names the first. A word that stands twice in one name counts 2 as well.
  std::map<std::string, int, std::less<>> uses;
  for (const GeoPoi& poi : records_in_region(state.pois, cell))
    for (std::string& word : name_words(poi.name)) ++uses[std::move(word)];
  // If the question names several places, the first in the order of the records is taken.
  for (const GeoPoi& poi : records_in_region(state.pois, cell))
    for (const std::string& word : name_words(poi.name))
      if (word.size() >= kShortestNameWord && uses[word] == 1 && (by_kind || !names_a_kind(word)) &&
          contains_word(query, word))
        return &poi;
  return nullptr;
}

/// "alten" and "alter" alike: a word without its German ending.
std::string_view stem_of(std::string_view word) {
  // Longer endings stand before "e" and "n", or "alten" would become "alte" and miss "alter". At
  // least three letters have to remain: "alten" gives "alt", but "den" stays whole.
  for (const std::string_view ending : {"en", "er", "em", "es", "e", "n"})
    if (word.size() > ending.size() + 2 && word.ends_with(ending)) return word.substr(0, word.size() - ending.size());
  return word;
}

/// Whether the words `said` open with the street or square `street`, in any ending.
bool opens_with_street(std::span<const std::string_view> said, std::string_view street) {
  // The parts are views into this string, so it has to live as long as they do.
  const std::string name = with_plain_letters(to_lower(street));
  const std::vector<std::string_view> parts = split_words(name, [](char32_t c) { return !is_alphanumeric(c); });
  if (parts.empty() || said.size() < parts.size()) return false;
  // Only as many words as the street has are compared, so the question may go on after it: "alten
  // markt zur apotheke" opens with "Alter Markt", as both give "alt" and "markt".
  return std::ranges::equal(parts, said.first(parts.size()), {}, stem_of, stem_of);
}

}  // namespace

// Expects `query` in lower case with plain letters, as both routes pass it. Only the words after
// the first "vom" or "von" are looked at, and the street has to come right after it, apart from an
// article: "von der hansastrasse" is compared from "hansastrasse" on.
const GeoIntersection* crossing_named_in(const GeoEngineState& state, std::string_view cell, std::string_view query) {
  const std::vector<std::string_view> words = split_words(query, [](char32_t c) { return !is_alphanumeric(c); });
  const auto from = std::ranges::find_if(words, [](std::string_view word) { return word == "vom" || word == "von"; });
  if (from == words.end()) return nullptr;
  std::vector<std::string_view> said(std::next(from), words.end());
  std::erase_if(said, [](std::string_view word) { return word == "der" || word == "dem" || word == "den"; });
  auto crossings = records_in_region(state.intersections, cell);
  // The first street of a label names its crossing before the second: "vom Westenhellweg" is where it meets the church.
  for (const bool first : {true, false})
    for (const GeoIntersection& crossing : crossings) {
      const std::string_view label = crossing.label;
      const std::size_t gap = label.find(" / ");
      // A label without " / " is taken whole in both rounds; otherwise the second round starts
      // three characters on, past the separator.
      const std::string_view street =
          first || gap == std::string_view::npos ? label.substr(0, gap) : label.substr(gap + 3);
      if (opens_with_street(said, street)) return &crossing;
    }
  return nullptr;
}

std::optional<GeoRouteReport> route_to_named_poi(GeoEngineState& state, std::string_view query, GeoMoment moment) {
  if (state.vault_locked_by_anti_tamper) return std::nullopt;
  const std::string lower = to_lower(query);
  // A region named in the question wins over the one where the user is.
  const std::string cell = region_cell_for_text(state, lower).value_or(state.current_h3_res5);
  const std::string plain = with_plain_letters(lower);
  const GeoPoi* poi = poi_named_in(state, cell, plain);
  // Leaves before the access is recorded, so a question that names no place does not make the pack
  // look used.
  if (!poi) return std::nullopt;
  if (MountedGeoPack* pack = find_by_geo_id(state.mounted_packs, cell)) pack->record_access(moment.now_epoch_sec);

  const GeoIntersection* start = crossing_named_in(state, cell, plain);
  // A crossing named in the question replaces the user's position for this route only; the state
  // keeps the old one.
  if (!start) start = start_in(state, cell);
  if (!start) return std::nullopt;
  const Destination destination{*poi, poi_open_status(state, *poi, moment).status_text, {}};
  // A place of no kind that a question asks for ("St. Reinoldikirche") shows the icon of places to explore.
  PoiCategory kind = route_category_for_query(to_lower(poi->name));
  // The name may suggest another category than the record holds; the record's own then decides.
  if (kind.category != poi->category) kind = {.category = poi->category, .icon_name = "explore"};
  return GeoRouteReport{.query_resolved_region = region_name(state, cell),
                        .active_h3_res5 = cell,
                        .start_intersection_id = start->intersection_id,
                        .destination_poi = *poi,
                        .orientation_chip = route_card(state, *start, destination, kind, moment.now_epoch_sec),
                        .traversal_doors = traversal_doors_in(state, cell),
                        .k_ring_1_prefetch_queue = k_ring_1_cells(cell),
                        .example = example_mark_of(*poi)};
}

std::optional<PlaceElsewhere> place_named_elsewhere(const GeoEngineState& state, std::string_view query) {
  const std::string plain = with_plain_letters(to_lower(query));
  // A place in the current region goes first, and here a word for a kind is enough to name it.
  if (poi_named_in(state, state.current_h3_res5, plain)) return std::nullopt;
  // Placeholder packs are passed over, since their places are made up. Elsewhere a word for a kind
  // does not count: if another region has a single pharmacy, "apotheke" is unique there, yet a
  // plain question for one must not send the user to that city.
  for (const auto& [cell, pack] : state.mounted_packs)
    if (cell != state.current_h3_res5 && !pack.is_placeholder)
      if (const GeoPoi* poi = poi_named_in(state, cell, plain, false))
        return PlaceElsewhere{poi->name, region_name(state, cell)};
  return std::nullopt;
}

std::optional<GeoRouteReport> route_to_nearest_poi(GeoEngineState& state, std::string_view query, GeoMoment moment) {
  if (state.vault_locked_by_anti_tamper) return std::nullopt;
  const std::string lower = to_lower(query);
  const std::string cell = region_cell_for_text(state, lower).value_or(state.current_h3_res5);
  // Recorded before the search, so the pack counts as used even if no place of the wanted kind
  // turns up.
  if (MountedGeoPack* pack = find_by_geo_id(state.mounted_packs, cell)) pack->record_access(moment.now_epoch_sec);

  const GeoIntersection* start = crossing_named_in(state, cell, with_plain_letters(lower));
  if (!start) start = start_in(state, cell);
  if (!start) return std::nullopt;
  const PoiCategory& wanted = route_category_for_query(lower);
  // Measured from the start found above, so after "vom ..." the nearest place is the one nearest
  // to that crossing and not to the user.
  const std::vector<PoiCandidate> candidates = poi_candidates(state, cell, wanted.category, start->position());
  // `choose_destination` relies on this test, as it needs at least one candidate.
  if (candidates.empty()) return std::nullopt;

  const Destination destination = choose_destination(state, candidates, moment);
  return GeoRouteReport{.query_resolved_region = region_name(state, cell),
                        .active_h3_res5 = cell,
                        .start_intersection_id = start->intersection_id,
                        .destination_poi = destination.poi,
                        .orientation_chip = route_card(state, *start, destination, wanted, moment.now_epoch_sec),
                        .traversal_doors = traversal_doors_in(state, cell),
                        .k_ring_1_prefetch_queue = k_ring_1_cells(cell),
                        .example = example_mark_of(destination.poi)};
}

}  // namespace oxel
