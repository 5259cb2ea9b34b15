#pragma once

/// Correcting the position from what a camera or a compass reports. A fix changes only the current intersection and
/// its cells; city, coordinates and the source of the location stay.

#include "geo_engine/geo_state.h"
#include "support/result.h"

namespace oxel {

struct VisualCheckpointReport {
  bool recalibrated = false;
  std::string matched_intersection_id;
  std::string matched_intersection_label;
  std::string fixed_h3_res12;
  std::string fixed_h3_res5;
  /// One entry for each pair of an observed text and a name that it matched.
  Texts matched_street_signs;
  Texts matched_corner_pois;
  double confidence = 0;
  std::string prose_confirmation;
};
BOOST_DESCRIBE_STRUCT(VisualCheckpointReport, (),
                      (recalibrated, matched_intersection_id, matched_intersection_label, fixed_h3_res12, fixed_h3_res5,
                       matched_street_signs, matched_corner_pois, confidence, prose_confirmation))

struct DeadReckoningReport {
  std::string previous_intersection_id;
  std::string snapped_intersection_id;
  std::string snapped_street_name;
  std::string snapped_h3_res12;
  std::uint16_t input_heading_deg = 0;
  std::uint16_t matched_edge_bearing_deg = 0;
  std::uint16_t angular_error_corrected_deg = 0;
  std::uint32_t distance_walked_m = 0;
  bool imu_drift_eliminated = false;
};
BOOST_DESCRIBE_STRUCT(DeadReckoningReport, (),
                      (previous_intersection_id, snapped_intersection_id, snapped_street_name, snapped_h3_res12,
                       input_heading_deg, matched_edge_bearing_deg, angular_error_corrected_deg, distance_walked_m,
                       imu_drift_eliminated))

/// The last three members are the same for every bypass.
struct DroneBypassReport {
  std::string blocked_h3_res12;
  std::array<std::string, 2> bypass_waypoints_h3_res12;
  std::string corridor_reentry_h3_res12;
  std::array<std::uint16_t, 2> altitude_band_m{35, 85};
  std::uint32_t additional_distance_m = 18;
  bool closed_loop_realigned = true;
};
BOOST_DESCRIBE_STRUCT(DroneBypassReport, (),
                      (blocked_h3_res12, bypass_waypoints_h3_res12, corridor_reentry_h3_res12, altitude_band_m,
                       additional_distance_m, closed_loop_realigned))

/// Moves the user to the intersection, of any region, whose streets and corner shops fit the observed texts best.
/// Of each list the first 64 texts that are not blank count.
VisualCheckpointReport match_visual_checkpoint(GeoEngineState& state, const Texts& street_signs,
                                               const Texts& poi_names);

/// Moves the user to the far end of the street whose bearing is closest to the heading. The distance is only reported.
DeadReckoningReport snap_dead_reckoning(GeoEngineState& state, std::uint16_t heading_deg, std::uint32_t distance_m);

/// Fails when the blocked cell is no cell id.
Result<DroneBypassReport> plan_drone_bypass(std::string blocked_cell, std::string reentry_cell);

}  // namespace oxel
