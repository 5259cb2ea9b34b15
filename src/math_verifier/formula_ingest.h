#pragma once

#include <optional>
#include <string>

#include "math_verifier/math_state.h"

namespace oxel {

/// A formula to register, and a first problem to try it on.
struct FormulaSubmission {
  FormulaCatalogEntry formula;
  /// Without one, the left side of the equation.
  std::optional<std::string> target_variable;
  SymbolTexts bindings;
};
BOOST_DESCRIBE_STRUCT(FormulaSubmission, (), (formula, target_variable, bindings))

/// The demonstration: the air drag on a car.
const FormulaSubmission& drag_formula_submission();

/// Registers the formula, in place of one with the same id, and runs the verifier on it. When its dimensions do not
/// fit, the registry stays as it is and the report says why.
MathReport ingest_formula(MathDemoState& state, const FormulaSubmission& submission);

}  // namespace oxel
