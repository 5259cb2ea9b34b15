#pragma once

#include <span>
#include <vector>

#include "entropy/routing_report.h"

namespace oxel {

/// A chip for each of the first four candidates.
std::vector<DisambiguationChip> build_disambiguation_chips(std::span<const ScoredCandidate> candidates);

}  // namespace oxel
