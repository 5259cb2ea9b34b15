#pragma once

#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// Relative to the working directory.
inline constexpr std::string_view kLearnerGraphPath = "data/kaac_containers/math/pimo_personal_graph.json";

/// Replaces the file. A failure is only warned about: learning goes on, and the next save tries again.
void save_learner_graph(const PimoLearnerGraph& graph);

/// Takes the graph from the file, if there is one, and works out from it the mastered modules and the points, which the
/// file does not hold. An unreadable file is warned about and set aside as ".bak", so that no save destroys it.
void restore_learner_graph(PimoStudentState& student);

}  // namespace oxel
