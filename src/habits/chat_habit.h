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

}  // namespace oxel
