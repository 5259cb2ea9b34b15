#pragma once

/// The answers to "which way?" and "I am here".

#include "geo_engine/geo_state.h"
#include "support/example_mark.h"

namespace oxel {

/// The card of a route.
struct OrientationChip {
  std::string chip_id;
  /// Of the kind of place that was asked for, even when the destination is of another.
  std::string icon_name;
  std::string title;
  std::string subtitle_address;
  std::string prose_instruction;
  Texts maneuver_steps;
  std::uint16_t compass_bearing_deg = 0;
  std::string turn_command;
  std::uint32_t distance_meters = 0;
  std::uint32_t eta_minutes = 0;
  std::string open_status_badge;
  /// The places nearer than the destination, which are all closed.
  Texts skipped_closed_alternatives;
  /// Every closure in the region, whether or not it lay on the way.
  Texts bypassed_construction_edges;
  std::string destination_h3_res12;
};
BOOST_DESCRIBE_STRUCT(OrientationChip, (),
                      (chip_id, icon_name, title, subtitle_address, prose_instruction, maneuver_steps,
                       compass_bearing_deg, turn_command, distance_meters, eta_minutes, open_status_badge,
                       skipped_closed_alternatives, bypassed_construction_edges, destination_h3_res12))

/// An intersection that is offered for exploring.
struct TraversalDoor {
  std::string door_id;
  std::string label;
  std::string target_node_id;
  std::string target_h3_res8;
  std::uint64_t poi_count_in_cell = 0;
  std::string teaser;
};
BOOST_DESCRIBE_STRUCT(TraversalDoor, (), (door_id, label, target_node_id, target_h3_res8, poi_count_in_cell, teaser))

struct GeoRouteReport {
  std::string query_resolved_region;
  std::string active_h3_res5;
  RoutingMode routing_mode = RoutingMode::Pedestrian;
  std::string start_intersection_id;
  GeoPoi destination_poi;
  OrientationChip orientation_chip;
  std::vector<TraversalDoor> traversal_doors;
  /// The region and all its neighbours, mounted or not.
  Texts k_ring_1_prefetch_queue;
  /// A nominal figure, not a measurement.
  double latency_ms = 1.4;
  /// Set when the destination is not real map data.
  ExampleMark example;
};
BOOST_DESCRIBE_STRUCT(GeoRouteReport, (),
                      (query_resolved_region, active_h3_res5, routing_mode, start_intersection_id, destination_poi,
                       orientation_chip, traversal_doors, k_ring_1_prefetch_queue, latency_ms, example))

struct GeoLocationResolution {
  /// When false, nothing has changed and the members describe the location as it was.
  bool resolved = false;
  LocationSource location_source = LocationSource::Unknown;
  std::optional<std::string> detected_ip;
  std::string city_name;
  std::optional<std::string> postal_code;
  double lat = 0;
  double lng = 0;
  std::string h3_res5;
  std::string h3_res12;
  std::string nearest_intersection_id;
  std::string nearest_intersection_label;
  std::string mounted_kaac_container_id;
  std::string kaac_file_path;
  /// The region had no pack before.
  bool kaac_auto_provisioned = false;
  Texts k_ring_1_prefetch_queue;
  /// The parked question that this answered, and its route if it has one.
  std::optional<std::string> auto_executed_pending_query;
  std::optional<GeoRouteReport> auto_executed_route;
  std::string prose_summary;
};
BOOST_DESCRIBE_STRUCT(GeoLocationResolution, (),
                      (resolved, location_source, detected_ip, city_name, postal_code, lat, lng, h3_res5, h3_res12,
                       nearest_intersection_id, nearest_intersection_label, mounted_kaac_container_id, kaac_file_path,
                       kaac_auto_provisioned, k_ring_1_prefetch_queue, auto_executed_pending_query, auto_executed_route,
                       prose_summary))

}  // namespace oxel
