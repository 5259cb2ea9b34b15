#pragma once

/// Moving between grades, modules and exercises, and the sequential gate that asks for modules to be taken in order.

#include <optional>
#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// Whether the module's prerequisite is done or waived. Says nothing of whether the gate is on.
bool is_module_unlocked(const PimoStudentState& student, const PimoGradeModule& module);

/// Shows the module with its grade's header, its own parameters and an exercise. Leaves the feedback to the caller.
void open_module(PimoArenaState& state, const PimoGradeModule& module);

/// Opens the grade's first module; a code without modules means grade 1.
void arena_select_grade(PimoArenaState& state, PimoGradeCode code);

/// `request` is an id in any letter case, or "3" or "m3" within the active grade; one that names no module changes
/// nothing. False when the gate refused.
bool arena_select_module(PimoArenaState& state, std::string_view request, bool respect_gate);

/// Deals the next variant, after opening `module_id` unless that is blank.
void arena_next_exercise(PimoArenaState& state, std::string_view kind, std::string_view module_id);

/// Sets these controls of the picture and keeps the others.
void arena_update_params(PimoArenaState& state, const PimoWidgetParams& params);

/// Waives the prerequisite for good and opens the module. A blank id means the module refused last, or the open one.
void arena_unlock_module_for_school(PimoArenaState& state, std::string_view module_id);

/// Without a setting it flips the gate.
void arena_toggle_sequential_gate(PimoArenaState& state, std::optional<bool> enabled);

}  // namespace oxel
