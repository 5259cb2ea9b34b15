#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "habits/habit_state.h"

namespace oxel {

/// Runs the first flow whose keywords occur in a chat message: summary, matrix, gallery or proposal. Nothing, and no
/// change to `habits`, when there is none.
std::optional<UserHabitReport> run_habit_for_message(HabitState& habits, std::string_view message,
                                                     std::uint64_t now_epoch_sec);

/// The message asks for a summary, a matrix or a gallery: one of the flows that come before the proposal of an action,
/// and so decide the turn even where it also asks to reserve something.
bool asks_for_flow_before_an_action(std::string_view message);

/// The message asks for an action that the household may approve, such as a reservation at its bakery or the
/// heating set to a temperature.
bool asks_for_an_approved_action(std::string_view message);

}  // namespace oxel
