#pragma once

/// A route as widgets of a chat answer.

#include "geo_engine/geo_reports.h"
#include "ui_protocol/widget.h"

namespace oxel {

/// "orientation_chip": the card alone.
UiWidget orientation_chip_widget(const OrientationChip& chip);

/// "prose_navigation_route": the whole report.
UiWidget geo_route_report_to_value(const GeoRouteReport& route);

/// "traversal_doors": the array of its doors.
UiWidget traversal_doors_widget(const GeoRouteReport& route);

}  // namespace oxel
