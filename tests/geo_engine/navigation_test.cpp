/*
 * Checks how a route is chosen, walked and put into words. A query gives a region and a kind of
 * place or a proper name, the moment decides what is open, and a search over the street edges
 * gives the way, which becomes numbered steps on a card. Tests on the built-in regions mostly go
 * through the router, while those on a small town from a fixture call the navigation functions
 * directly. Overlays with a limited lifetime can open or close places and streets, so the time
 * passed in matters as much as the map.
 */
#include "geo_engine/navigation.h"

#include "geo_engine/geo_fixture.h"
#include "geo_engine/maneuvers.h"
#include "geo_engine/pack_file.h"

namespace oxel::testing {
namespace {

// The current cell is set first, so that a query without a region starts in the loaded town.
// EXPECT_TRUE is used because the ASSERT macros cannot stand in a function that returns a value.
GeoEngineState test_town() {
  GeoEngineState state{.current_h3_res5 = "85test"};
  EXPECT_TRUE(load_geo_pack(state, fixture_path("geo_engine/fixtures/town.json")));
  return state;
}

using GeoNavigation = GeoRoutes;

TEST_F(GeoNavigation, OnSundayNightLeadsPastTheClosedPharmacyToTheOneOnDuty) {
  const Json route = call("route");
  expect_members(route, {{"query_resolved_region", "Dortmund (Innenstadt & Kreuzviertel)"},
                         {"routing_mode", "PEDESTRIAN"},
                         {"start_intersection_id", "int_do_reinoldi"}});
  // The chip id ends in the time of the request, which is 1800000000 when the body gives none.
  expect_members(route["orientation_chip"], R"({"chip_id": "ochip_poi_do_loewen_apotheke_1800000000",
      "icon_name": "medical_services", "compass_bearing_deg": 231, "turn_command": "Geradeaus folgen",
      "bypassed_construction_edges": [], "destination_h3_res12": "8c1fa3832468b5e"})"_json);
  // The two legs of 160 m and 186 m add up to the 346 m in front. The second bearing, 219°, is 12°
  // left of the first, 231°, which is still within the range for straight on.
  EXPECT_EQ(route["orientation_chip"]["prose_instruction"],
            "Löwen-Apotheke am Hansaplatz — NOTDIENST GEÖFFNET (24h Apotheken-Notdienst der Kammer Talmark (geöffnet "
            "auch nachts & sonntags)) • 346 m (5 Min. zu Fuß). 1. Starte auf Westenhellweg Richtung Südwesten (231°) "
            "für 160 m [Sicht-Anker: Traditionsbäckerei Sonnenkorn / Adler-Apotheke am Alten Markt]. 2. An der "
            "Kreuzung geradeaus weiter (219°) auf Alter Markt / Hansaplatz für 186 m [Sicht-Anker: Lindenhof's Café am "
            "Markt / Löwen-Apotheke am Hansaplatz]. (Hinweis: Adler-Apotheke am Alten Markt (160 m entfernt – aktuell "
            "GESCHLOSSEN (Mo-Fr 08:00-18:30; Sa 08:30-14:00)) wurde übersprungen, da geschlossen.)");
  ASSERT_EQ(route["traversal_doors"].size(), 3u);
  expect_members(route["traversal_doors"][2],
                 {{"door_id", "tdoor_int_do_kampstrasse"},
                  {"poi_count_in_cell", 1},
                  {"teaser", "Kreuzung Kampstraße / Hansastraße (Kampstraße / Hansastraße) erkunden"}});
  EXPECT_EQ(geo.lock()->mounted_packs.at("851fa383fffffff").access_count, 121u);
}

TEST_F(GeoNavigation, ChoosesByRegionKindAndTime) {
  // Weekday 5 is Saturday, and minute 840 is 14:00, when the Adler-Apotheke closes. The closing
  // minute itself still counts as open; at 841 the route goes on to the next pharmacy. The last
  // case takes its region from the query text.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"weekday": 5, "minute_of_day": 840})", "poi_do_adler_apotheke"},
      {R"({"weekday": 5, "minute_of_day": 841})", "poi_do_loewen_apotheke"},
      {R"({"query": "Kaffee und Brötchen"})", "poi_do_baeckerei_sonnenkorn"},
      {R"({"query": "CAFÉ"})", "poi_do_cafe_lindenhof"},
      {R"({"query": "Zahnarzt", "weekday": 0, "minute_of_day": 400})", "poi_do_baeckerei_sonnenkorn"},
      {R"({"query": "Apotheke in MÜNCHEN"})", "poi_muc_schuetzen_apotheke"},
  };
  for (const auto& [body, poi] : cases)
    EXPECT_EQ(call("route", Json::parse(body))["destination_poi"]["poi_id"], poi) << body;
}

TEST_F(GeoNavigation, WhenAllIsClosedNamesTheNearestAndSkipsNothing) {
  // This time lies past the end of the built-in overlays, so the pharmacy on night duty is closed
  // as well. With nothing open, the nearest place is named, and it must not appear among the
  // skipped ones too.
  const Json card = card_for({{"now_epoch_sec", 1'900'000'000}});
  expect_members(card, {{"title", "Adler-Apotheke am Alten Markt"}, {"skipped_closed_alternatives", Json::array()}});
  EXPECT_THAT(card["open_status_badge"].get<std::string>(), StartsWith("GESCHLOSSEN"));

  // At minute 900, which is 15:00, the Adler-Apotheke has been shut for an hour. The first overlay
  // now closes the Löwen-Apotheke, which would otherwise be the goal, so the route falls back to
  // the nearest closed one.
  geo.lock()->volatile_overlays.front().effect_type = "TEMP_CLOSED";
  EXPECT_EQ(card_for({{"weekday", 5}, {"minute_of_day", 900}})["title"], "Adler-Apotheke am Alten Markt");
}

TEST_F(GeoNavigation, OnlyARouteOnMapDataIsNotMarkedAsAnExample) {
  for (const char* region : {"", "minga"}) {
    const Json route = call("route", {{"region", region}});
    EXPECT_EQ(route["example"]["is_example"], true) << region;
    EXPECT_THAT(route["example"]["note_de"].get<std::string>(), HasSubstr("eingebauten Beispieldaten")) << region;
  }
  // The town comes from a pack file, so its route must not carry the mark that both built-in
  // regions get.
  GeoEngineState town = test_town();
  const GeoRouteReport route = route_to_nearest_poi(town, "", {}).value();
  EXPECT_EQ(route.destination_poi.name, "Insel-Apotheke");
  EXPECT_FALSE(route.example.is_example);
}

TEST_F(GeoNavigation, StartsWhereTheUserStandsInTheRegion) {
  EXPECT_EQ(call("route", {{"region", "minga"}})["start_intersection_id"], "int_muc_marienplatz");
  // Before the checkpoint the user is in Dortmund, and a route in München starts at that region's
  // own starting corner. Afterwards the user stands in München, and the route starts at the
  // recognised corner.
  call("visual-checkpoint", {{"observed_street_signs", {"Blumenstraße"}}});
  const Json card = card_for({{"region", "minga"}});
  // The goal belongs to the corner where the walk starts, so no street is taken: one unnumbered
  // step with bearing 0 covers the last 35 m.
  EXPECT_EQ(card["maneuver_steps"], Json::array({"Direkt an Viktualienmarkt / Petersplatz (0°) über Viktualienmarkt 3, "
                                                 "80331 München bis Schützen-Apotheke am Viktualienmarkt (35 m)."}));
  EXPECT_EQ(card["bypassed_construction_edges"].size(), 1u);
}

TEST_F(GeoNavigation, APlaceOfTheMapsIsNamedOnlyAtTheStartOfAWord) {
  const Json essen = set_location({{"city", "Essen"}})["h3_res5"];
  // Locked after the request has finished, since the route handler works on the same guarded
  // state.
  const auto state = geo.lock();
  // A node without names must be passed over; an empty name would otherwise be found at the start
  // of whatever text comes in.
  state->hierarchy_nodes["a"] = {.h3_res5 = "nameless"};
  EXPECT_EQ(region_cell_for_text(*state, "apotheke in essen"), essen.get<std::string>());
  // The word vergessen contains essen, but not at its start.
  EXPECT_EQ(region_cell_for_text(*state, "apotheke, tabletten vergessen"), std::nullopt);
}

TEST_F(GeoNavigation, APlaceNamedByItsOwnNameIsTheGoalOpenOrNot) {
  auto state = geo.lock();
  // The Adler-Apotheke is a goal here although the search for the nearest pharmacy skips it as
  // closed. A place after "vom" sets the start, also in an inflected form such as "alten markt";
  // without one the region's usual corner is used.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"route zur adler-apotheke in dortmund", "poi_do_adler_apotheke", "int_do_reinoldi"},
      {"wie komm ich vom alten markt zur reinoldikirche", "poi_do_reinoldi_church", "int_do_alter_markt"},
      {"vom Hansaplatz zur Kreuzviertel-Apotheke", "poi_do_kreuz_apotheke", "int_do_hansaplatz"},
      {"weg zur ludwigs-apotheke münchen", "poi_muc_ludwigs_apotheke", "int_muc_marienplatz"},
  };
  for (const auto& [query, poi, start] : cases) {
    const std::optional<GeoRouteReport> route = route_to_named_poi(*state, query, {});
    ASSERT_TRUE(route) << query;
    EXPECT_EQ(route->destination_poi.poi_id, poi) << query;
    EXPECT_EQ(route->start_intersection_id, start) << query;
  }
  // The address and a word that several names share name no place.
  for (const char* query : {"route zur apotheke", "wie komm ich zum alten markt", "route nach münchen"})
    EXPECT_FALSE(route_to_named_poi(*state, query, {}).has_value()) << query;
  // The church gets the general icon, not the medical one that a pharmacy has.
  EXPECT_EQ(route_to_named_poi(*state, "route zur reinoldikirche", {})->orientation_chip.icon_name, "explore");
}

TEST(GeoWalk, TakesTheShortestWayThatIsOpenToPedestrians) {
  GeoEngineState state = test_town();
  const auto card_at = [&](std::uint64_t now) {
    return route_to_nearest_poi(state, "", {.now_epoch_sec = now}).value().orientation_chip;
  };
  // The closure of edge bd takes effect at 1000 and has ended at 2000, so the start counts as
  // closed and the end as open.
  for (const std::uint64_t open : {999, 2000}) EXPECT_EQ(card_at(open).distance_meters, 330u);

  const OrientationChip detour = card_at(1000);
  // The angles in the text are compass bearings, while the turn words come from their difference.
  // From 0° to 40° is a half right; from 40° to 330° is 290°, a left. A street without a name is
  // written as Straße, and the legs add up to 385 m, 55 more than the open way.
  EXPECT_EQ(detour.maneuver_steps,
            (Texts{"1. Starte auf Seeweg Richtung Norden (0°) für 110 m [Sicht-Anker: Hafen-Apotheke].",
                   "2. An der Kreuzung halb rechts halten (40°) auf Straße für 135 m.",
                   "3. An der Kreuzung links abbiegen (330°) auf Straße für 140 m."}));
  // The short command on the card is the first turn of the walk, not the instruction to set off.
  EXPECT_EQ(detour.turn_command, "halb rechts halten");
  EXPECT_EQ(detour.bypassed_construction_edges, Texts{"bd (Kanalbau)"});

  // With no edges left, the distance is the straight line to the goal. With no places left there
  // is no goal, and the result is empty.
  state.road_edges.clear();
  EXPECT_EQ(card_at(0).distance_meters, 334u) << "as the crow flies";
  state.pois.clear();
  EXPECT_FALSE(route_to_nearest_poi(state, "", {}));
}

TEST(GeoWalk, HugeLengthsDoNotWrap) {
  GeoEngineState state = test_town();
  state.road_edges.clear();
  // The id also gives the ends, so ab runs from a to b. The edge cb leads back, so the search has
  // to cope with a loop.
  for (const std::string id : {"ab", "bc", "cb", "cd"})
    state.road_edges.push_back({id, "", id.substr(0, 1), id.substr(1), "", {}, 0x8000'0001});
  const OrientationChip card = route_to_nearest_poi(state, "", {}).value().orientation_chip;
  EXPECT_EQ(card.maneuver_steps.size(), 3u);
  // Three legs of 2147483649 m make 6442450947 m, more than 32 bits hold. The card must show the
  // largest value instead of the wrapped 2147483651.
  EXPECT_EQ(card.distance_meters, UINT32_MAX);
}

TEST(GeoWalk, WordsChangeAtTheirBounds) {
  // The angle is the new bearing minus the old one, from 0 to 359. Left mirrors right, as 335 is
  // 360 minus 25 and 235 is 360 minus 125. The exact about-turn at 180 belongs to the left side.
  const std::pair<int, const char*> turns[] = {{25, "geradeaus weiter"},       {26, "halb rechts halten"},
                                               {125, "rechts abbiegen"},       {179, "scharf rechts abbiegen"},
                                               {180, "scharf links abbiegen"}, {235, "links abbiegen"},
                                               {334, "halb links halten"},     {335, "geradeaus weiter"}};
  for (const auto& [degrees, word] : turns) EXPECT_EQ(turn_word(degrees), word) << degrees;
  // Each of the eight words covers 45° around its direction, so north ends between 22 and 23 and
  // begins again at 338. Values past a full circle wrap, and 450 reads as 90.
  const std::pair<int, const char*> bearings[] = {{22, "Norden"},      {23, "Nordosten"}, {202, "Süden"},
                                                  {337, "Nordwesten"}, {338, "Norden"},   {450, "Osten"}};
  for (const auto& [degrees, word] : bearings) EXPECT_EQ(compass_word(degrees), word) << degrees;
}

}  // namespace
}  // namespace oxel::testing
