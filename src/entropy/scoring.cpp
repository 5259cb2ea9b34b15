/*
 * Scores the possible readings of a question and turns the scores into probabilities and an
 * entropy that tells how undecided the question is. `score_clusters` and `score_facts` fill in
 * `raw_score` and leave the probability alone, so lists from both can be joined before one call of
 * `distribute`. That call sorts, divides by the sum and rounds last, so that probabilities and
 * entropy come from unrounded scores.
 */
#include "entropy/scoring.h"

#include <algorithm>
#include <cmath>

#include "support/numbers.h"
#include "support/text_search.h"

namespace oxel {
namespace {

constexpr double kDistinctiveKeywordBonus = 2.6;
constexpr double kFactWeight = 1.2;
constexpr double kLeastFactConfidence = 0.5;
constexpr double kLeastProbability = 1e-9;

/// Nothing when no keyword occurs.
std::optional<double> cluster_score(const CandidateGraphCluster& cluster, std::string_view lower_question) {
  double hits = 0;
  double bonus = 0;
  for (std::size_t index = 0; index < cluster.trigger_keywords.size(); ++index) {
    if (!occurs_in(lower_question, cluster.trigger_keywords[index])) continue;
    hits += 1;
    // Only keywords after the first earn the bonus, so their order in the cluster matters. With a
    // prior weight of 1.5, hits on the first and third keyword give 2.6 + 2 * 1.5 = 5.6, while the
    // first alone gives 1.5.
    if (index > 0) bonus += kDistinctiveKeywordBonus;
  }
  if (hits == 0) return std::nullopt;
  return bonus + hits * cluster.base_prior_weight;
}

}  // namespace

std::vector<ScoredCandidate> score_clusters(std::span<const CandidateGraphCluster> clusters,
                                            std::string_view lower_question) {
  std::vector<ScoredCandidate> candidates;
  for (const CandidateGraphCluster& cluster : clusters)
    if (const auto score = cluster_score(cluster, lower_question))
      candidates.push_back({.cluster_id = cluster.cluster_id,
                            .domain_kaac_id = cluster.domain_kaac_id,
                            .label_de = cluster.label_de,
                            .category = cluster.category,
                            .followup_query = cluster.followup_query,
                            .preview_fact = cluster.preview_fact,
                            .raw_score = *score});
  return candidates;
}

// `std::fmax` ignores a NaN operand, so a NaN confidence counts as 0.5 and no fact scores below
// 1.2 * 0.5 = 0.6.
std::vector<ScoredCandidate> score_facts(std::span<const LocalGraphNode> facts, std::string_view query) {
  std::vector<ScoredCandidate> candidates;
  for (const LocalGraphNode& fact : facts)
    candidates.push_back({.cluster_id = "vault_" + fact.node_id,
                          .domain_kaac_id = "local_vault_g_fact",
                          .label_de = "Lokaler Fakt: " + fact.label,
                          .category = fact.epistemic_status,
                          .followup_query = std::string(query),
                          .preview_fact = fact.statement,
                          .raw_score = kFactWeight * std::fmax(fact.confidence, kLeastFactConfidence)});
  return candidates;
}

ReadingDistribution distribute(std::vector<ScoredCandidate> candidates) {
  // One NaN would make the sum NaN as well; leaving here also keeps it from the sort, which needs a total order.
  if (std::ranges::any_of(candidates, [](const auto& candidate) { return std::isnan(candidate.raw_score); })) return {};
  std::ranges::stable_sort(candidates, std::greater(), &ScoredCandidate::raw_score);

  double sum = 0;
  for (const ScoredCandidate& candidate : candidates) sum += candidate.raw_score;
  // This also catches the empty list, so `front()` below has an element to return.
  if (!(sum > 0)) return {};

  double entropy = 0;
  for (ScoredCandidate& candidate : candidates) {
    // The lower limit lifts zero and negative scores above 0, where the logarithm is defined.
    // Scores of 3 and 1 become 0.75 and 0.25, which gives an entropy of 0.811 bits.
    const double probability = std::clamp(candidate.raw_score / sum, kLeastProbability, 1.0);
    if (probability > 0) entropy -= probability * std::log2(probability);
    candidate.probability = round_to(probability, 3);
    candidate.raw_score = round_to(candidate.raw_score, 2);
  }

  const double entropy_bits = round_to(entropy, 3);
  // A single reading has log2(1) = 0 as its highest entropy, so 1 is used to avoid dividing 0 by
  // 0. The clamp below is needed because the entropy is already rounded: three equal readings give
  // 1.585, slightly more than log2(3).
  const double highest_entropy = candidates.size() > 1 ? std::log2(static_cast<double>(candidates.size())) : 1;
  // Must be read before the list is moved from; the sort has put the largest share in front.
  const double dominant_probability = candidates.front().probability;
  return {.candidates = std::move(candidates),
          .entropy_bits = entropy_bits,
          .normalized_entropy = round_to(std::clamp(entropy_bits / highest_entropy, 0.0, 1.0), 3),
          .dominant_probability = dominant_probability};
}

}  // namespace oxel
