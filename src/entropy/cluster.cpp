#include "entropy/cluster.h"

#include "support/assets.h"

namespace oxel {

std::vector<CandidateGraphCluster> build_cluster_catalogue() {
  return read_asset<std::vector<CandidateGraphCluster>>("entropy/clusters.json");
}

void upsert_candidate_cluster(std::vector<CandidateGraphCluster>& clusters, CandidateGraphCluster cluster) {
  std::erase_if(clusters, [&](const CandidateGraphCluster& other) { return other.cluster_id == cluster.cluster_id; });
  clusters.push_back(std::move(cluster));
}

}  // namespace oxel
