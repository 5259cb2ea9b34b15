#pragma once

/// The built-in examples. Each becomes the state's last report.

#include <string_view>

#include "math_verifier/math_state.h"
#include "support/result.h"

namespace oxel {

/// Runs one of `math_verifier_presets`. An unknown id changes nothing.
Result<MathReport> load_math_preset(MathDemoState& state, std::string_view preset_id);

/// Runs a scenario of the formula engine (see `run_math_v2_scenario`) on the registered formulas.
MathReport run_math_v2_showcase(MathDemoState& state, std::string_view showcase_id);

/// A showcase when `id` is a scenario's or begins with "5b_", otherwise a preset.
Result<MathReport> load_math_example(MathDemoState& state, std::string_view id);

}  // namespace oxel
