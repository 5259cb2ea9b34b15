#include "entropy/evaluation.h"

#include "entropy/chips.h"
#include "entropy/scoring.h"
#include "support/assets.h"
#include "support/clock.h"

namespace oxel {
namespace {

/// From this probability on, the best reading wins whatever the entropy.
constexpr double kClearWinnerProbability = 0.68;
constexpr std::size_t kLongQuestionTokens = 9;

const TextCatalogue kTexts("entropy/texts.txt");

struct RoutingWords {
  Texts depth;
  Texts solar;
  /// What must not leave the device in a question.
  Texts local_entities;
};
BOOST_DESCRIBE_STRUCT(RoutingWords, (), (depth, solar, local_entities))

const RoutingWords& routing_words() {
  static const auto words = read_asset<RoutingWords>("entropy/words.json");
  return words;
}

struct SidePanel {
  std::vector<VaultGalleryAsset> assets;
  std::vector<StandardizedNewsCard> news;
};
BOOST_DESCRIBE_STRUCT(SidePanel, (), (assets, news))

void add_side_panel(EntropyRoutingReport& report, std::string_view lower_question) {
  static const auto panels = read_asset<std::map<std::string, SidePanel>>("entropy/side_panels.json");
  const SidePanel& panel = panels.at(contains_any(lower_question, routing_words().solar) ? "solar" : "other");
  report.vault_gallery_assets = panel.assets;
  report.standardized_news_cards = panel.news;
}

bool is_long(std::string_view question) {
  std::size_t tokens = 0;
  bool in_token = false;
  for (std::size_t offset = 0; offset < question.size() && tokens < kLongQuestionTokens;) {
    const bool was_in_token = std::exchange(in_token, is_alphanumeric(next_char(question, offset)));
    if (in_token && !was_in_token) ++tokens;
  }
  return tokens == kLongQuestionTokens;
}

bool asks_for_depth(std::string_view lower_question) {
  return is_long(lower_question) || contains_any(lower_question, routing_words().depth);
}

void add_distribution(EntropyRoutingReport& report, ReadingDistribution distribution) {
  report.shannon_entropy_bits = distribution.entropy_bits;
  report.normalized_entropy = distribution.normalized_entropy;
  report.dominant_probability = distribution.dominant_probability;
  report.candidate_clusters_count = distribution.candidates.size();
  report.scored_candidates = std::move(distribution.candidates);
}

bool is_ambiguous(const EntropyRoutingReport& report) {
  return report.candidate_clusters_count >= 2 && report.dominant_probability < kClearWinnerProbability &&
         report.shannon_entropy_bits >= report.entropy_threshold_bits;
}

/// Every note may use any of the report's figures.
std::string routing_note(std::string_view name, const EntropyRoutingReport& report) {
  const auto& candidates = report.scored_candidates;
  return kTexts.fill_named(name,
                           {{"entropy", report.shannon_entropy_bits},
                            {"relation", report.shannon_entropy_bits < report.entropy_threshold_bits ? "<" : "\\ge"},
                            {"threshold", report.entropy_threshold_bits},
                            {"label", candidates.empty() ? "Lokaler Direkt-Pfad" : candidates.front().label_de},
                            {"percent", report.dominant_probability * 100},
                            {"candidates", candidates.size()},
                            {"chips", report.disambiguation_chips.size()},
                            {"cards", report.phase1_decision_cards.size()},
                            {"overflow", report.overflow_decision_cards.size()}});
}

void offer_choice(EntropyRouterState& state, EntropyRoutingReport& report) {
  ++state.total_disambiguations_triggered;
  report.decision = RoutingDecision::HighEntropyDisambiguation;
  report.output_mode = EntropyOutputMode::Mode2ExplorativeDoors;
  report.zero_llm_fast_path = true;
  report.disambiguation_chips = build_disambiguation_chips(report.scored_candidates);
  for (const DisambiguationChip& chip : report.disambiguation_chips)
    (chip.index < kPhase1CardLimit ? report.phase1_decision_cards : report.overflow_decision_cards).push_back(chip);
  report.prose_routing_note = routing_note("note.disambiguation", report);
}

std::string without_local_entities(std::string question) {
  for (const std::string& entity : routing_words().local_entities)
    question = replace_all(question, entity, "[REDACTED_LOCAL_ENTITY]");
  return question;
}

void offer_handoff(EntropyRouterState& state, EntropyRoutingReport& report) {
  ++state.total_raas_handoffs_offered;
  report.decision = RoutingDecision::OutOfCoverageRaaSHandoff;
  report.output_mode = EntropyOutputMode::Mode3DeepSynthesisVerbalizer;
  report.raas_offer = RaasOffer{.offer_id = fmt::format("raas_offer_{}", state.total_routed_queries),
                                .query = report.query,
                                .local_coverage_score = 0,
                                .target_expert_provider = "Frontier-RaaS via Halvo Privacy Proxy",
                                .estimated_cost_cents = 2,
                                .privacy_scrubbed_preview = without_local_entities(report.query),
                                .three_hurdle_protection_active = true,
                                .explanation_de = kTexts.fill_named("offer.explanation", {{"query", report.query}})};
  report.prose_routing_note = kTexts.text("note.out_of_coverage");
}

void answer_in_depth(EntropyRoutingReport& report) {
  report.decision = RoutingDecision::DirectFastPath;
  report.output_mode = EntropyOutputMode::Mode3DeepSynthesisVerbalizer;
  report.prose_routing_note = routing_note("note.synthesis", report);
}

void answer_with_card(EntropyRouterState& state, EntropyRoutingReport& report) {
  ++state.total_zero_llm_fast_paths;
  report.decision = RoutingDecision::DirectFastPath;
  report.output_mode = EntropyOutputMode::Mode1TransactionalCardOnly;
  report.zero_llm_fast_path = true;
  report.prose_routing_note = routing_note("note.fast_path", report);
}

}  // namespace

EntropyRoutingReport evaluate_entropy_route(EntropyRouterState& state, std::string_view query,
                                            std::span<const LocalGraphNode> facts, bool geo_result_present,
                                            bool merchant_status_present) {
  const Stopwatch stopwatch;
  ++state.total_routed_queries;
  const std::string lower_question = to_lower(trim(query));

  std::vector<ScoredCandidate> candidates = score_clusters(state.clusters, lower_question);
  if (candidates.empty()) candidates = score_facts(facts, query);

  EntropyRoutingReport report;
  report.query = query;
  report.entropy_threshold_bits = state.entropy_threshold_bits;
  add_distribution(report, distribute(std::move(candidates)));
  add_side_panel(report, lower_question);

  if (is_ambiguous(report))
    offer_choice(state, report);
  else if (report.scored_candidates.empty() && facts.empty() && !geo_result_present && !merchant_status_present)
    offer_handoff(state, report);
  else if (asks_for_depth(lower_question))
    answer_in_depth(report);
  else
    answer_with_card(state, report);

  report.routing_latency_us = stopwatch.elapsed_us();
  state.last_route_report = report;
  return report;
}

}  // namespace oxel
