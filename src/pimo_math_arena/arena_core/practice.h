#pragma once

/// Hints, and judging the answers to a guiding question or an exercise.

#include <map>
#include <string>
#include <string_view>

#include "pimo_math_arena/arena_core/arena_state.h"

namespace oxel {

/// What was typed, by the `field_id` of its step.
using PimoStepAnswers = std::map<std::string, std::string, std::less<>>;

/// Shows the next hint, or the last one again, at the price of the streak.
void arena_request_hint(PimoArenaState& state);

/// Judges an answer to the open module's guiding question. A wrong one brings the next hint.
void arena_check_step(PimoArenaState& state, std::string_view answer);

/// Judges the exercise on screen up to its first wrong step; an answer under "answer" can stand in for the first step.
/// When all are right, the exercise's own module is credited and the next exercise dealt.
void arena_submit_exercise(PimoArenaState& state, const PimoStepAnswers& answers);

}  // namespace oxel
