#pragma once

/// Mathematics in a chat message.

#include <optional>
#include <string_view>

#include "math_verifier/math_state.h"

namespace oxel {

/// Answers a German message, with the first of these that applies:
///
/// 1. A sum is worked out: "Was ist 17 * 23?", "Berechne 12,5 mal 4".
/// 2. The person's own equation is solved for x (or for its only unknown), or their chain of steps is checked. One that
///    cannot be read gets the verifier's diagnosis, never an example.
/// 3. A topic gets its preset or showcase, by the keywords in assets/math_verifier/chat_vocabulary.json.
///
/// The report becomes the state's last one, and its `controlled_verbalization_de` is the reply. For a message that is
/// not about mathematics the result is empty and the state untouched, so every message may be offered.
std::optional<MathReport> answer_math_message(MathDemoState& state, std::string_view message);

}  // namespace oxel
