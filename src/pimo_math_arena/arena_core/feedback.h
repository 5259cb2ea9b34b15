#pragma once

#include "support/assets.h"

namespace oxel {

/// What the arena says to the learner.
inline constinit const TextCatalogue kArenaFeedback("pimo_math_arena/feedback.txt");

}  // namespace oxel
