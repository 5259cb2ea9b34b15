#include "entropy/chips.h"

#include <cmath>

#include "support/assets.h"

namespace oxel {
namespace {

constexpr std::array kVoicePhrases{"nimm den ersten", "nimm den zweiten", "nimm den dritten", "nimm den vierten"};

struct Disclosures {
  std::map<std::string, Phase2Disclosure> by_cluster;
  /// The title and the address of its source are templates.
  Phase2Disclosure any_other;
};
BOOST_DESCRIBE_STRUCT(Disclosures, (), (by_cluster, any_other))

Phase2Disclosure disclosure_content(const ScoredCandidate& candidate) {
  static const auto disclosures = read_asset<Disclosures>("entropy/disclosures.json");
  if (const auto own = disclosures.by_cluster.find(candidate.cluster_id); own != disclosures.by_cluster.end())
    return own->second;

  const NamedValues names{{"domain_kaac_id", candidate.domain_kaac_id}, {"cluster_id", candidate.cluster_id}};
  Phase2Disclosure disclosure = disclosures.any_other;
  TopTrustedSource& source = disclosure.top_trusted_source;
  source.title = fill_named(source.title, names);
  source.source_uri = fill_named(source.source_uri, names);
  return disclosure;
}

Phase2Disclosure with_badges(Phase2Disclosure disclosure) {
  disclosure.depth_summary_badge =
      fmt::format("Tiefe: {} Hops | {} Unterthemen", disclosure.subgraph_depth_hops, disclosure.subtopics_count);
  disclosure.sources_summary_badge = fmt::format("{} verifizierte Dokumente / {} persönliche Assets",
                                                 disclosure.verified_documents_count, disclosure.personal_assets_count);
  return disclosure;
}

std::uint8_t percent(double share) { return saturating_cast<std::uint8_t>(std::round(share * 100)); }

DisambiguationChip build_chip(const ScoredCandidate& candidate, std::size_t index) {
  const std::uint8_t relevance = percent(std::fmin(0.99, std::fmax(0.55, candidate.raw_score / 1.25)));
  return {.chip_id = fmt::format("disambig_chip_{}", index + 1),
          .index = index,
          .label_de = candidate.label_de,
          .domain_badge = candidate.domain_kaac_id,
          .probability_pct = percent(candidate.probability),
          .relevance_score_pct = relevance,
          .relevance_reason_de =
              fmt::format("{}% Relevanz (Bezug zu Frage & aktivem Vault `{}`)", relevance, candidate.domain_kaac_id),
          .followup_query = candidate.followup_query,
          .voice_shortcut = kVoicePhrases[index],
          .preview_teaser = candidate.preview_fact,
          .phase2_disclosure = with_badges(disclosure_content(candidate)),
          .voice_expand_command = fmt::format("zeig mir die quellen zu kachel {}", index + 1)};
}

}  // namespace

std::vector<DisambiguationChip> build_disambiguation_chips(std::span<const ScoredCandidate> candidates) {
  std::vector<DisambiguationChip> chips;
  for (std::size_t index = 0; index < std::min(candidates.size(), kVoicePhrases.size()); ++index)
    chips.push_back(build_chip(candidates[index], index));
  return chips;
}

}  // namespace oxel
