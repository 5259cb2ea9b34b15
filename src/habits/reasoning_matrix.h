#pragma once

/// Habit 2: a comparison question is answered with a decision matrix.

#include <cstdint>
#include <string_view>

#include "habits/habit_report.h"

namespace oxel {

struct HabitState;

/// Chooses one of two fixed matrices, on heating and on AI architecture; nothing is computed. When `query` is about
/// neither, the report says that it shows an example.
UserHabitReport build_reasoning_matrix(HabitState& habits, std::string_view query, std::uint64_t now_epoch_sec);

/// A question that the heating matrix answers.
std::string_view demo_comparison_query();

}  // namespace oxel
