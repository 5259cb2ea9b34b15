#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "math_verifier/math_state.h"

namespace oxel {

inline constexpr std::string_view kDefaultMathEquation = "2*(x + 3) + 4*x = 30";

/// Solves an equation of at most second degree for `target_variable`, or checks a chain of them joined by "=>" or ";".
/// `bindings` give the other names a value with a unit ("72 km/h"), and perhaps a tolerance ("230 V ± 5 %").
///
/// The report names the registered formula with that id or else with that equation, and becomes the state's last one.
/// The call cannot fail: every problem with the input is a report that is not valid and has a German diagnosis.
MathReport run_math_verifier(MathDemoState& state, std::string_view expression, std::string_view target_variable = "x",
                             const SymbolTexts& bindings = {}, const std::optional<std::string>& formula_id = {});

}  // namespace oxel
