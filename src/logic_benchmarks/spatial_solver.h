#pragma once

#include <string_view>

#include "logic_benchmarks/reasoning_report.h"

namespace oxel {

/// Counts the faces, edges and vertices of a regular solid after some or all of its vertices are cut off. The prompt is
/// English or German; without the name of a solid it is about a cube. A solid that is not regular, or a cut without a
/// usable count, is answered with "**Unbekannt**" and the reason.
ReasoningBenchmarkReport solve_truncated_polyhedron(std::string_view prompt);

}  // namespace oxel
