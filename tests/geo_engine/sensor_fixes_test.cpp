/*
 * Checks corrections of the position from what the user sees or how the user moves, and the way
 * around a blocked cell for a drone. Checkpoints and dead reckoning shift the current corner in
 * the shared state, so later calls in a test start where the earlier ones ended.
 */
#include "geo_engine/geo_fixture.h"

namespace oxel::testing {
namespace {

using GeoSensors = GeoRoutes;

TEST_F(GeoSensors, ACheckpointMovesTheUserToTheBestFittingCorner) {
  // Spaces and case are ignored, and so is the entry that is not text.
  expect_members(call("visual-checkpoint", R"({"observed_street_signs": [" HANSASTRAßE ", 3]})"_json),
                 {{"matched_intersection_id", "int_do_hansaplatz"}, {"confidence", 0.45}});
  // A house number after the street and the kind of a place instead of its name are enough for a
  // match.
  expect_members(
      call("visual-checkpoint",
           R"({"observed_street_signs": ["Kaufingerstraße 12"], "observed_pois": ["pharmacy"]})"_json),
      {{"matched_street_signs", {"Kaufingerstraße"}},
       {"matched_corner_pois", {"Internationale Ludwigs-Apotheke"}},
       {"prose_confirmation",
        "Optischer Kreuzungs-Abgleich erfolgreich (99% Konfidenz): Standort exakt auf 'Neuhauser Straße / Färbergraben' "
        "(H3-Res12: 8c1f8d43abaa352) fixiert."}});
  const Json state = shown_state();
  // The cell moves to München, but the city name stays: a checkpoint corrects the position, not
  // the chosen city.
  expect_members(state, {{"current_h3_res5", "851f8d43fffffff"}, {"current_city_name", "Dortmund"}});
  EXPECT_EQ(state["prefetch_queue_h3_res5"][0], "851f9d43fffffff");

  // Blank texts must not count as matches, or they would fit whichever corner is looked at.
  expect_members(
      call("visual-checkpoint", R"({"observed_street_signs": [" ", "Mondweg"], "observed_poi_names": [""]})"_json),
      {{"recalibrated", false}, {"confidence", 0}, {"matched_intersection_id", "int_muc_neuhauser"}});
  EXPECT_EQ(shown_state(), state);
}

TEST_F(GeoSensors, DeadReckoningFollowsTheStreetClosestToTheHeading) {
  // The street leaves at 231°, 26 away from the heading of 205.
  expect_members(call("dead-reckoning"), R"({"snapped_intersection_id": "int_do_alter_markt", "input_heading_deg": 205,
      "angular_error_corrected_deg": 26, "distance_walked_m": 20, "snapped_h3_res12": "8c1fa3832c86b4c"})"_json);
  // The heading 710.9 is cut to 710 and wraps to 350, which is 61 from the way back at 51, counted
  // across north. The negative distance is ignored, and 10 steps of 0.85 m give 8.5, rounded to 9.
  expect_members(
      call("dead-reckoning", R"({"heading_deg": 710.9, "distance_m": -3, "steps": 10, "stride_length_m": 0.85})"_json),
      R"({"snapped_intersection_id": "int_do_reinoldi", "angular_error_corrected_deg": 61, "distance_walked_m": 9})"_json);
  geo.lock()->road_edges.clear();
  expect_members(call("dead-reckoning", {{"compass_heading_deg", -1e30}, {"distance_m", 120}}),
                 R"({"snapped_street_name": "Unverändert", "input_heading_deg": 0, "distance_walked_m": 120,
                     "imu_drift_eliminated": false})"_json);
}

TEST_F(GeoSensors, ADroneBypassNeedsARealCell) {
  expect_members(
      call("drone-bypass", {{"blocked_h3_res12", 5}}),
      R"({"bypass_waypoints_h3_res12": ["8c1fa3832c86b4e", "8c1fa3832c86b4a"], "altitude_band_m": [35, 85]})"_json);
  // The first waypoint is the blocked id with the bit of value 2 flipped: F becomes d, as c became
  // e above. The result is padded to 15 digits.
  EXPECT_EQ(call("drone-bypass", {{"blocked_h3_res12", "+F"}})["bypass_waypoints_h3_res12"][0], "00000000000000d");
  // Refused are an empty id, a minus sign, a 0x prefix and a number too large for 64 bits.
  for (const char* cell : {"", "-1", "0x1f", "1ffffffffffffffff"})
    EXPECT_TRUE(call("drone-bypass", {{"blocked_h3_res12", cell}}, 400).contains("error")) << cell;
}

}  // namespace
}  // namespace oxel::testing
