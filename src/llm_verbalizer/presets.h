#pragma once

#include <optional>
#include <string_view>

#include "llm_verbalizer/verbalizer_state.h"

namespace oxel {

/// A solved quadratic equation, without a draft.
inline constexpr std::string_view kQuadraticPreset = "math_socratic_mentor";
/// A linear equation, with a small model's draft that gets the result wrong.
inline constexpr std::string_view kCorruptedDraftPreset = "corrupted_slm_self_healing";
/// Two facts and three follow-up questions, for comparing the tones. It is never held back by the cooldown.
inline constexpr std::string_view kHouseholdPreset = "halvo_claims_tone_comparison";

/// Runs the verbalizer on a built-in payload; an unknown name means the quadratic one.
VerbalizerReport run_verbalizer_preset(VerbalizerState& state, std::string_view name,
                                       std::optional<ToneRegister> tone_override = {});

}  // namespace oxel
