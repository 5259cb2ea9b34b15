/*
 * Covers the life of map packs: the built-in regions, loading from JSON or a SQLite database,
 * start-up from a directory, and eviction when too much is mounted. Loading adds places, streets
 * and overlays to the engine state next to an entry for the pack itself, and eviction takes that
 * entry away again. Some tests send requests through the router, others call the loader on a state
 * of their own. Files and databases are created in the sandbox.
 */
#include "geo_engine/geo_fixture.h"
#include "geo_engine/navigation.h"
#include "geo_engine/pack_document.h"
#include "geo_engine/pack_file.h"
#include "support/process.h"

namespace oxel::testing {
namespace {

// Feeds the statements to the sqlite3 program on its standard input. A failed ASSERT leaves just
// this helper, and the calling test runs on.
void make_database(const Path& path, const std::string& sql) {
  ASSERT_TRUE(ensure_directory(path.parent_path()));
  const auto output = run_process({.arguments = {"sqlite3", sandbox() / path}, .input = sql});
  ASSERT_TRUE(output && output->succeeded());
}

// Installs a document into an empty state, so what the tests find there comes from the document or
// from defaults.
GeoEngineState installed(std::string_view document) {
  GeoEngineState state;
  const Json parsed = parse_json(document).value();
  install_geo_pack_json(state, parsed, "absent.kaac");
  return state;
}

using GeoPacks = GeoRoutes;

TEST_F(GeoPacks, TwoRegionsAreBuiltIn) {
  // A directory path that is not text is ignored in favour of the default directory.
  EXPECT_EQ(call("kaac/reload", {{"dir_path", 42}}), R"({"directory_scanned": "data/kaac_containers/geo",
      "mounted_packs_count": 2, "mounted_pack_ids": ["851f8d43fffffff", "851fa383fffffff"], "total_hierarchy_nodes": 3,
      "total_pois": 10, "total_intersections": 8, "total_road_edges": 12, "active_volatile_overlays": 3})"_json);
  const Json state = shown_state();
  // Counts the members of the response, so that adding or removing one has to be done here as
  // well.
  EXPECT_EQ(state.size(), 17u);
  EXPECT_EQ(state["mounted_packs"][0].size(), 8u);
  EXPECT_EQ(state["mounted_packs"][1]["tier"], "TIER0_PINNED_STATIC");
  EXPECT_EQ(state["prefetch_queue_h3_res5"].size(), 6u);
  expect_members(state, R"({"total_mounted_bytes": 930000000, "location_source": "DEFAULT_HOME_PINNED",
      "current_h3_res12": "8c1fa3832c80b40", "detected_ip": null, "ephemeral_key_zeroized": false})"_json);

  std::vector<int> lengths_and_bearings;
  for (const RoadEdge& edge : geo.copy().road_edges) {
    // Both directions of a street share their length, so it is taken once, from the forward edge.
    // The list thus holds triples of length, bearing and opposite bearing, such as 160, 231 and
    // 51, where the last two differ by 180.
    if (edge.edge_id.ends_with("_fwd")) lengths_and_bearings.push_back(static_cast<int>(edge.length_m));
    lengths_and_bearings.push_back(edge.entry_bearing_deg);
  }
  EXPECT_EQ(lengths_and_bearings,
            (std::vector{160, 231, 51, 186, 219, 39, 308, 347, 167, 1654, 203, 23, 219, 164, 344, 304, 283, 103}));
}

TEST_F(GeoPacks, ADatabaseLoadsLikeItsJsonTwinWhateverItsPathLooksLike) {
  const auto routes_on = [](const std::string& path) {
    GeoEngineState state{.current_h3_res5 = "85test"};
    EXPECT_EQ(load_geo_pack(state, path), "kaac_geo_test") << path;
    Json routes;
    // The moments are weekday, minute and time. At minute 600 the near pharmacy is still open, at
    // 601 it is closed, and time 1500 falls into the closure of a street. The database must
    // therefore carry opening hours and overlays just as the JSON does.
    for (const GeoMoment moment : {GeoMoment{0, 600, 0}, {0, 601, 0}, {1, 600, 1500}})
      routes.push_back(route_to_nearest_poi(state, "Apotheke", moment).value());
    return routes;
  };
  const Json expected = routes_on(fixture_path("geo_engine/fixtures/town.json"));
  EXPECT_EQ(expected[0]["destination_poi"]["poi_id"], "p_near");
  expect_members(expected[1]["destination_poi"], {{"poi_id", "p_far"}, {"wheelchair", false}});
  // One path begins like a command line option and the other like a URI; both have to be read as
  // plain file names.
  for (const char* path : {"-init/town.kaac", "file:town.kaac"}) {
    make_database(path, read_fixture("geo_engine/fixtures/town.sql"));
    EXPECT_EQ(routes_on(path), expected) << path;
  }
}

TEST_F(GeoPacks, APackThatCannotBeReadIsReportedAndChangesNothing) {
  const Json before = shown_state();
  // The guard is a temporary that is gone at the end of the statement, so the state can be
  // requested again between two loads.
  const auto error_of = [this](const char* path) {
    const Result<std::string> loaded = load_geo_pack(*geo.lock(), path);
    return loaded ? "loaded" : loaded.error();
  };
  write_sandbox_file("text.kaac", "This is not a database, though it is long enough for one.");
  make_database("bare.kaac", "CREATE TABLE geo_pois (poi_id);");
  make_database("sound.kaac", "CREATE TABLE kaac_manifest (key, value);");
  make_database("shadowed.kaac", "CREATE TABLE kaac_manifest (key, value);");
  // The JSON file beside a database is read in its place. Damaged JSON must therefore give an
  // error even though the database next to it could be read.
  write_sandbox_file("shadowed.kaac.json", "{\"pois\": [");

  EXPECT_EQ(error_of("none.kaac"), "Container file not found: none.kaac");
  EXPECT_THAT(error_of("text.kaac"), HasSubstr("not a database"));
  EXPECT_THAT(error_of("bare.kaac"), HasSubstr("kaac_manifest"));
  EXPECT_THAT(error_of("shadowed.kaac"), StartsWith("Invalid JSON in shadowed.kaac.json: "));
  // Copied into a string because the pointer from getenv may no longer be valid once the variable
  // is changed.
  const std::string path = std::getenv("PATH");
  // With the sandbox as the whole search path the sqlite3 program is not found, which makes even a
  // sound database unreadable.
  set_env("PATH", sandbox());
  EXPECT_THAT(error_of("sound.kaac"), StartsWith("Failed to read the manifest of sound.kaac: "));
  EXPECT_EQ(shown_state(), before);

  set_env("PATH", path);
  // This load succeeds and mounts a pack, so it has to come after the comparison of the state.
  EXPECT_EQ(error_of("sound.kaac"), "loaded") << "the other tables are optional";
}

TEST(GeoPackDocument, TierAndPinFollowTheManifest) {
  // An array instead of an object gives the defaults, whose cell is Dortmund and therefore pinned.
  // An explicit is_pinned changes the pin but not the tier. The number under title hides the valid
  // region_title. Another cell is unpinned unless its storage tier says home, and the fields may
  // also sit inside a manifest object.
  const std::pair<const char*, const char*> cases[] = {
      {"[]", R"({"container_id": "kaac_geo_dynamic", "h3_res5_id": "851fa383fffffff", "region_title": "region",
                 "tier": "TIER0_PINNED_STATIC", "is_pinned": true, "size_bytes": 250000000, "access_count": 10})"},
      {R"({"is_pinned": false, "title": 1, "region_title": "T"})",
       R"({"tier": "TIER0_PINNED_STATIC", "is_pinned": false, "region_title": "region"})"},
      {R"({"manifest": {"h3_res5_id": "x", "region_title": "T"}})",
       R"({"tier": "TIER2_SLOW_CHANGING_FOREIGN", "is_pinned": false, "region_title": "T"})"},
      {R"({"h3_res5_id": "x", "storage_tier": "TIER_0_HOME"})",
       R"({"tier": "TIER0_PINNED_STATIC", "is_pinned": true})"},
  };
  for (const auto& [document, expected] : cases)
    expect_members(to_value(installed(document).mounted_packs.begin()->second), Json::parse(expected));
}

TEST(GeoPackDocument, OddValuesAreNarrowedOrDefaulted) {
  const GeoEngineState state = installed(R"({
    "pois": [{"name": "no id"}, 7, {"poi_id": "a", "opening_hours": " 24/7 "}, {"poi_id": "b", "opening_hours": "24/7 fast"},
             {"poi_id": "c", "opening_rules": [{"days": ["x", 1, -2, 7.5], "open_min": 66016, "close_min": -1}]}],
    "edges": [{"edge_id": "e", "length_m": -4, "entry_bearing_deg": 400, "max_altitude_m": 99.9, "allowed_modes_mask": 260},
              {"edge_id": "e", "length_m": 5}],
    "volatile_overlays": [{"overlay_id": "o"}, {"overlay_id": "p"}, {"overlay_id": ""}, {"overlay_id": "o", "description": "new"}]})");
  // The entry without an id and the bare number are dropped.
  ASSERT_EQ(state.pois.size(), 3u);
  EXPECT_EQ(to_json(state.pois.at("a").schedule), R"({"raw":" 24/7 ","always_open":true,"windows":[]})");
  // Spaces around 24/7 do not matter, but further text does: the place then gets the default
  // hours, Monday to Saturday from 08:00 to 19:00, as minutes 480 to 1140.
  EXPECT_EQ(to_json(state.pois.at("b").schedule.windows),
            R"([{"days":[0,1,2,3,4,5],"open_min":480,"close_min":1140}])");
  // Of the days just 1 is a whole number in range. The opening minute 66016 is 65536 + 480 and
  // ends up as 480, and the negative closing minute gives way to 1140.
  EXPECT_EQ(to_json(state.pois.at("c").schedule.windows), R"([{"days":[1],"open_min":480,"close_min":1140}])");
  // The first edge with an id wins, so the length is the 0 made from -4 and not the 5. The mask
  // 260 is 256 + 4 and keeps 4, while the bearing 400 is stored as it is.
  ASSERT_EQ(state.road_edges.size(), 1u);
  const RoadEdge& edge = state.road_edges[0];
  EXPECT_EQ(to_json(std::tie(edge.length_m, edge.entry_bearing_deg, edge.max_altitude_m, edge.allowed_modes_mask)),
            "[0,400,99,4]");
  // Overlays follow the opposite rule: a later one with the same id replaces the earlier one in
  // its old position. The one with an empty id is dropped.
  ASSERT_EQ(state.volatile_overlays.size(), 2u);
  EXPECT_EQ(state.volatile_overlays[0].description, "new");
}

TEST_F(GeoPacks, StartUpLoadsThePackDirectoryInNameOrderAndThenItsOverlays) {
  const Path directory = kGeoPackDirectory;
  // All the documents name the same cell, so the pack loaded last gives the title. Writing b
  // before a shows that the names set the order. The upper-case ending and the missing prefix keep
  // the last two files out, although they would sort later.
  for (const std::string name : {"geo-h3-b.kaac", "geo-h3-a.kaac", "geo-h3-c.KAAC", "other.kaac"}) {
    write_sandbox_file(directory / name, "");
    write_sandbox_file(directory / (name + ".json"), to_json(Json{{"h3_res5_id", "851fb383fffffff"}, {"title", name}}));
  }
  // Sorts before the others and cannot be read; start-up has to go on to the next file regardless.
  write_sandbox_file(directory / "geo-h3-0-damaged.kaac", "");
  write_sandbox_file(directory / "volatile_overlays.json", R"({"overlays": [{"overlay_id": "o"}]})");

  const GeoEngineState state = build_geo_state();
  EXPECT_EQ(state.mounted_packs.size(), 3u);
  expect_members(to_value(state.mounted_packs.at("851fb383fffffff")),
                 {{"region_title", "geo-h3-b.kaac"}, {"size_bytes", 120000}});
  EXPECT_EQ(state.volatile_overlays.back().overlay_id, "o");
  // One of the six neighbours of the home cell is the pack just loaded, and a mounted cell need
  // not be fetched ahead.
  EXPECT_EQ(state.prefetch_queue_h3_res5.size(), 5u);
}

TEST_F(GeoPacks, EvictionTakesTheFarAndRarelyUsedUntilBelowLowWater) {
  // Mounts a pack as a bare entry without streets, replacing an entry for the same cell.
  const auto mount = [this](const std::string& cell, std::uint64_t bytes, std::uint64_t uses, bool pinned = false) {
    geo.lock()->mounted_packs[cell] = {
        .h3_res5_id = cell, .size_bytes = bytes, .access_count = uses, .is_pinned = pinned};
  };
  mount("851fa384fffffff", 300'000'000, 1);  // Next door: 1 / 2.
  mount("851fa38cfffffff", 500'000'000, 2);  // Nine cells away: 2 / 10.
  // Brings the sum to exactly 1932735283 bytes, on top of 930000000 for the built-in regions. That
  // is the highest total that does not yet trigger eviction; one byte more does, as the second
  // half shows.
  mount("85000000fffffff", 202'735'283, 0, true);
  expect_members(call("evict"),
                 R"({"initial_bytes": 1932735283, "high_water_exceeded": false, "evicted_tier2_packs": [],
      "swept_tier1_volatile_count": 0, "pinned_tier0_packs_protected": ["85000000fffffff", "851fa383fffffff"]})"_json);

  mount("85000000fffffff", 202'735'284, 0, true);
  // Uses divided by distance plus one decide, lowest first. München goes, then the pack with 2 /
  // 10, which brings the total below the low mark, so the one with 1 / 2 stays. The pinned pack
  // has no uses at all and stays too. The later time also ends the built-in overlays, which are
  // swept in the same call.
  expect_members(call("evict", {{"now_epoch_sec", 1'900'000'000}}), R"({"final_bytes": 922735284,
      "evicted_tier2_packs": ["851f8d43fffffff", "851fa38cfffffff"], "swept_tier1_volatile_count": 3})"_json);
  EXPECT_EQ(call("route", {{"region", "münchen"}})["query_resolved_region"], "München") << "its streets stay";
}

}  // namespace
}  // namespace oxel::testing
