#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "entropy/cluster.h"
#include "entropy/routing_report.h"
#include "halvo_bridge/graph_node.h"

namespace oxel {

/// The readings of a question as a probability distribution. All figures are rounded as they are reported, and all
/// are 0 when there is no reading. Only weights near the limits of a double make any of them NaN.
struct ReadingDistribution {
  /// Highest score first.
  std::vector<ScoredCandidate> candidates;
  double entropy_bits = 0;
  /// As a share of the highest entropy that this many readings can have.
  double normalized_entropy = 0;
  double dominant_probability = 0;
};

/// Every cluster with a keyword in the question, with its score; no probabilities yet.
std::vector<ScoredCandidate> score_clusters(std::span<const CandidateGraphCluster> clusters,
                                            std::string_view lower_question);

/// Every fact as a reading, scored by its confidence.
std::vector<ScoredCandidate> score_facts(std::span<const LocalGraphNode> facts, std::string_view query);

/// Empty unless the scores have a positive sum.
ReadingDistribution distribute(std::vector<ScoredCandidate> candidates);

}  // namespace oxel
