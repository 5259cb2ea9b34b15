#pragma once

#include "geo_engine/geo_state.h"

namespace oxel {

/// In walking order; points into the state.
using WalkingPath = std::vector<const RoadEdge*>;

/// The shortest way between two intersections over the edges that pedestrians may use and that are not closed at that
/// time. Empty when there is none, or when the two are the same.
WalkingPath find_walking_path(const GeoEngineState& state, std::string_view start_id, std::string_view goal_id,
                              std::uint64_t now_epoch_sec);

}  // namespace oxel
