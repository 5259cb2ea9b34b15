/*
 * Wraps a route report, or one part of it, as a chat widget with a German title and the data as
 * JSON.
 */
#include "geo_engine/widgets.h"

#include <fmt/format.h>

namespace oxel {

UiWidget orientation_chip_widget(const OrientationChip& chip) {
  return {
      .widget_type = WidgetType::OrientationChip, .title = "Orientierung: " + chip.title, .items_json = to_value(chip)};
}

// The title is drawn from the orientation chip, the data from the whole report: "Rathaus", 450 and
// 6 give "Prosa-Route nach Rathaus (450 m, ~6 Min.)".
UiWidget geo_route_report_to_value(const GeoRouteReport& route) {
  const OrientationChip& chip = route.orientation_chip;
  return {
      .widget_type = WidgetType::ProseNavigationRoute,
      .title = fmt::format("Prosa-Route nach {} ({} m, ~{} Min.)", chip.title, chip.distance_meters, chip.eta_minutes),
      .items_json = to_value(route)};
}

UiWidget traversal_doors_widget(const GeoRouteReport& route) {
  return {.widget_type = WidgetType::TraversalDoors,
          .title = "Umgebung erkunden: " + route.query_resolved_region,
          .items_json = to_value(route.traversal_doors)};
}

}  // namespace oxel
