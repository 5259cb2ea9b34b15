#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/describe.h"
#include "support/text.h"

namespace oxel {

/// Payloads and the audit trail name both enumerations by `variant_name`.
BOOST_DEFINE_ENUM_CLASS(RoutingDecision, DirectFastPath, HighEntropyDisambiguation, OutOfCoverageRaaSHandoff)
constexpr auto json_spelling(RoutingDecision) { return Spelling::ScreamingSnake; }

BOOST_DEFINE_ENUM_CLASS(EntropyOutputMode, Mode1TransactionalCardOnly, Mode2ExplorativeDoors,
                        Mode3DeepSynthesisVerbalizer)
constexpr auto json_spelling(EntropyOutputMode) { return Spelling::ScreamingSnake; }

/// One reading of the question.
struct ScoredCandidate {
  std::string cluster_id;
  std::string domain_kaac_id;
  std::string label_de;
  std::string category;
  std::string followup_query;
  std::string preview_fact;
  double raw_score = 0;
  double probability = 0;
};
BOOST_DESCRIBE_STRUCT(ScoredCandidate, (),
                      (cluster_id, domain_kaac_id, label_de, category, followup_query, preview_fact, raw_score,
                       probability))

struct TopTrustedSource {
  std::string title;
  std::string publisher_or_author;
  std::string publication_date;
  double trust_score = 0;
  std::string epistemic_layer;
  std::string source_uri;
};
BOOST_DESCRIBE_STRUCT(TopTrustedSource, (),
                      (title, publisher_or_author, publication_date, trust_score, epistemic_layer, source_uri))

/// What a chip shows once it is opened.
struct Phase2Disclosure {
  std::uint8_t subgraph_depth_hops = 0;
  std::uint16_t subtopics_count = 0;
  std::string depth_summary_badge;
  Texts subtopic_labels;
  std::uint16_t verified_documents_count = 0;
  std::uint16_t personal_assets_count = 0;
  std::string sources_summary_badge;
  TopTrustedSource top_trusted_source;

  static constexpr std::array kDefaulted{"depth_summary_badge", "sources_summary_badge"};
};
BOOST_DESCRIBE_STRUCT(Phase2Disclosure, (),
                      (subgraph_depth_hops, subtopics_count, depth_summary_badge, subtopic_labels,
                       verified_documents_count, personal_assets_count, sources_summary_badge, top_trusted_source))

/// A reading that the user can choose.
struct DisambiguationChip {
  std::string chip_id;
  std::uint64_t index = 0;
  std::string label_de;
  std::string domain_badge;
  std::uint8_t probability_pct = 0;
  std::uint8_t relevance_score_pct = 0;
  std::string relevance_reason_de;
  std::string followup_query;
  std::string voice_shortcut;
  std::string preview_teaser;
  Phase2Disclosure phase2_disclosure;
  std::string voice_expand_command;
};
BOOST_DESCRIBE_STRUCT(DisambiguationChip, (),
                      (chip_id, index, label_de, domain_badge, probability_pct, relevance_score_pct,
                       relevance_reason_de, followup_query, voice_shortcut, preview_teaser, phase2_disclosure,
                       voice_expand_command))

BOOST_DEFINE_ENUM_CLASS(VaultAssetType, ImageGalleryItem, PdfDocumentAsset, VaultNoteAsset)
constexpr auto json_spelling(VaultAssetType) { return Spelling::ScreamingSnake; }

struct VaultGalleryAsset {
  std::string asset_id;
  std::string title;
  VaultAssetType asset_type{};
  std::string vault_sphere;
  std::string preview_badge;
  std::string captured_date;
  bool immutable_user_asset = true;
};
BOOST_DESCRIBE_STRUCT(VaultGalleryAsset, (),
                      (asset_id, title, asset_type, vault_sphere, preview_badge, captured_date, immutable_user_asset))

struct StandardizedNewsCard {
  std::string card_id;
  std::string headline;
  std::string publisher_source;
  std::string snippet;
  std::string timestamp_iso;
  std::string canonical_link;
  double trust_score = 0;
};
BOOST_DESCRIBE_STRUCT(StandardizedNewsCard, (),
                      (card_id, headline, publisher_source, snippet, timestamp_iso, canonical_link, trust_score))

/// The offer to put a question to an external results service. Taking it up is the client's business.
struct RaasOffer {
  std::string offer_id;
  std::string query;
  double local_coverage_score = 0;
  std::string target_expert_provider;
  std::uint32_t estimated_cost_cents = 0;
  std::string privacy_scrubbed_preview;
  bool three_hurdle_protection_active = true;
  std::string explanation_de;
};
BOOST_DESCRIBE_STRUCT(RaasOffer, (),
                      (offer_id, query, local_coverage_score, target_expert_provider, estimated_cost_cents,
                       privacy_scrubbed_preview, three_hurdle_protection_active, explanation_de))

inline constexpr std::size_t kPhase1CardLimit = 3;

/// How ambiguous a question is, and how it is therefore answered.
struct EntropyRoutingReport {
  std::string query;
  double shannon_entropy_bits = 0;
  double normalized_entropy = 0;
  double entropy_threshold_bits = 0;
  double dominant_probability = 0;
  std::uint64_t candidate_clusters_count = 0;
  RoutingDecision decision = RoutingDecision::DirectFastPath;
  EntropyOutputMode output_mode = EntropyOutputMode::Mode1TransactionalCardOnly;
  bool zero_llm_fast_path = false;
  /// Highest score first.
  std::vector<ScoredCandidate> scored_candidates;
  /// Only for a disambiguation; the next two lists are its first three chips and the rest.
  std::vector<DisambiguationChip> disambiguation_chips;
  std::vector<DisambiguationChip> phase1_decision_cards;
  std::vector<DisambiguationChip> overflow_decision_cards;
  std::uint64_t phase1_max_cards_limit = kPhase1CardLimit;
  std::vector<VaultGalleryAsset> vault_gallery_assets;
  std::vector<StandardizedNewsCard> standardized_news_cards;
  /// Only for a question out of coverage.
  std::optional<RaasOffer> raas_offer;
  std::uint64_t routing_latency_us = 0;
  std::string prose_routing_note;
};
BOOST_DESCRIBE_STRUCT(EntropyRoutingReport, (),
                      (query, shannon_entropy_bits, normalized_entropy, entropy_threshold_bits, dominant_probability,
                       candidate_clusters_count, decision, output_mode, zero_llm_fast_path, scored_candidates,
                       disambiguation_chips, phase1_decision_cards, overflow_decision_cards, phase1_max_cards_limit,
                       vault_gallery_assets, standardized_news_cards, raas_offer, routing_latency_us,
                       prose_routing_note))

}  // namespace oxel
