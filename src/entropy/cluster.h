#pragma once

#include <string>
#include <vector>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// One thing a question can be about: the words that point to it, and what to offer when it is chosen.
struct CandidateGraphCluster {
  std::string cluster_id;
  /// Where its knowledge lives: a container, a geo pack or a merchant's server.
  std::string domain_kaac_id;
  std::string label_de;
  std::string category;
  /// In lower case. The first is the word that related clusters share; the others tell them apart and weigh more.
  Texts trigger_keywords;
  std::string followup_query;
  std::string preview_fact;
  std::string target_node_id;
  double base_prior_weight = 0;
};
BOOST_DESCRIBE_STRUCT(CandidateGraphCluster, (),
                      (cluster_id, domain_kaac_id, label_de, category, trigger_keywords, followup_query, preview_fact,
                       target_node_id, base_prior_weight))

/// The clusters that every process starts with.
std::vector<CandidateGraphCluster> build_cluster_catalogue();

/// Appends `cluster` and drops any earlier one with its identifier.
void upsert_candidate_cluster(std::vector<CandidateGraphCluster>& clusters, CandidateGraphCluster cluster);

}  // namespace oxel
