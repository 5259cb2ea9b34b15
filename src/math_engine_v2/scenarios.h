#pragma once

/// The seven showcases of the formula engine. Each works on fixed inputs and on the formulas it is handed.

#include <string>
#include <string_view>

#include "math_engine_v2/formula_catalogue.h"
#include "math_engine_v2/report.h"

namespace oxel {

inline constexpr std::string_view kDefaultMathScenario = "multi_hop_tolerances";

struct MathScenarioRun {
  MathEngineV2Report report;
  /// German Markdown; the reason when the run is not valid.
  std::string verbalization_de;
  /// False when the showcase is about a mistake, and when the formulas do not yield its result, which is then absent.
  bool is_valid = true;
};

/// Whether `id` is a scenario's own id; aliases do not count.
bool is_math_scenario_id(std::string_view id);

/// An id or alias that names no scenario runs the default one.
MathScenarioRun run_math_v2_scenario(std::string_view id, const FormulaList& formulas);

/// The container is described, not read.
KaacManifest build_math_container_manifest(std::uint64_t formulas_count);

}  // namespace oxel
