#pragma once

#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// Relative to the working directory.
inline constexpr std::string_view kLearnerGraphPath = "data/kaac_containers/math/pimo_personal_graph.json";

/// Replaces the file with the student's graph and the figures that only the student state holds (points, by subject
/// too, and attempt counts), so that a crash leaves the old file or the new one. A failure keeps the
/// old file, is warned about and noted in `unsaved_progress_reason` for the reply to tell; learning goes on, and the
/// next save tries again.
void save_learner_graph(PimoStudentState& student);

/// Adds the note of a failed save, if there is one, to the learner's feedback, and clears it.
void tell_unsaved_progress(PimoStudentState& student);

/// Takes the graph from the file, if there is one, with the points and attempt counts saved beside it, and works out
/// from it the mastered modules. A file without points gets those its solved exercises and purse show. A damaged file
/// is warned about and set aside (`keep_damaged_file`), so that no save destroys it. One that the system fails to read
/// is warned about and left as it is; saves then fail (`unread_graph_reason`).
void restore_learner_graph(PimoStudentState& student);

}  // namespace oxel
