#pragma once

/// The two built-in logic grids.

#include "logic_benchmarks/reasoning_report.h"

namespace oxel {

/// The classic with five houses, in German: who owns the zebra?
ReasoningBenchmarkReport solve_einstein_zebra_5x5();

/// Four houses, in English: who owns the fish?
ReasoningBenchmarkReport solve_zebra_4x4_en();

}  // namespace oxel
