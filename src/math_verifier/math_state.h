#pragma once

#include <optional>
#include <string>
#include <vector>

#include "math_verifier/math_report.h"

namespace oxel {

struct MathDemoState {
  /// Replaced by every mathematical action.
  std::optional<MathReport> last_report;
  /// Changed only by `ingest_formula`.
  FormulaRegistry registry;
};

/// Fourteen formulas, and a first report that shows both cores at work.
MathDemoState build_default_math_state();

/// The last report, or that of a default state when there is none.
MathReport current_math_report(const MathDemoState& state);

std::vector<MathPreset> math_verifier_presets();

/// Adds what every report carries, the catalogue and the presets, and keeps a copy as the last report.
MathReport publish_math_report(MathDemoState& state, MathReport report);

}  // namespace oxel
