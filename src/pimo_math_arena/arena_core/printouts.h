#pragma once

/// What the page prints: worksheets and certificates.

#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// Seven fresh exercises of all kinds in `worksheet_tasks`. A blank id means the open module.
void arena_generate_worksheet(PimoArenaState& state, std::string_view module_id);

/// Seals name, subject and the achievements in that subject into `last_certificate_code`, and keeps them in
/// `certificate_figures`; the same facts always give the same code. The subject text names its subjects ("Latein,
/// Stufe 1"; the default one maths and the natural sciences); a text that names none stands for the open subject.
void arena_generate_certificate(PimoStudentState& student, std::string_view subject, std::string_view seal_prefix);

}  // namespace oxel
