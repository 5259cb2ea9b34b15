/*
 * Scores the message against the shared router state, then either answers from a tile of the
 * previous turn's report or settles which topic the message names. A tile answer ends the step
 * early, with no topic set and the previous report put back. Otherwise the topic is picked from
 * the candidates just written to the response, and one whose container id starts with "kaac_" also
 * yields a discovery.
 */
#include "chat_turn/interaction.h"
#include "chat_turn/steps.h"
#include "entropy/evaluation.h"
#include "entropy/router_state.h"

namespace oxel::steps {
namespace {

/// The chip of the previous turn whose sources the message asks for.
const DisambiguationChip* requested_tile(const Message& message, const std::optional<EntropyRoutingReport>& previous) {
  if (!previous || !message.mentions("tiles.wants_depth")) return nullptr;
  // Chips count from zero and the word lists from one: the chip with index 0 is asked for by the
  // words under "tiles.1". The first chip that matches wins.
  for (const DisambiguationChip& chip : previous->disambiguation_chips)
    if (message.mentions(fmt::format("tiles.{}", chip.index + 1))) return &chip;
  return nullptr;
}

std::string describe_tile(const DisambiguationChip& chip) {
  const Phase2Disclosure& depth = chip.phase2_disclosure;
  return kTurnTexts.fill_named("routing.tile", {{"number", chip.index + 1},
                                                {"label", chip.label_de},
                                                {"teaser", chip.preview_teaser},
                                                {"depth", depth.depth_summary_badge},
                                                {"sources", depth.sources_summary_badge},
                                                {"subtopics", join(depth.subtopic_labels, ", ")},
                                                {"title", depth.top_trusted_source.title},
                                                {"publisher", depth.top_trusted_source.publisher_or_author},
                                                {"date", depth.top_trusted_source.publication_date}});
}

/// The router also hears its keywords inside other words ("Datenbank", "seine"). Before Oxel speaks of a cluster, the
/// message has to hold its main keyword, or two of the others, as words.
bool is_really_named(const CandidateGraphCluster& cluster, const Message& message) {
  // Without this check front() below would read from an empty list.
  if (cluster.trigger_keywords.empty()) return false;
  const auto is_word = [&](const std::string& keyword) { return contains_word(message.lower(), keyword); };
  // The count runs over the main keyword too, but is reached only once that one has failed, so the
  // two hits are always among the others.
  return is_word(cluster.trigger_keywords.front()) || std::ranges::count_if(cluster.trigger_keywords, is_word) >= 2;
}

/// The reading whose card was chosen, else the likeliest of those that the message really names.
std::optional<ScoredCandidate> named_topic(const EntropyRouterState& router, const Turn& turn) {
  // A chosen card sends its follow-up query as the whole message, hence the exact comparison. A
  // "vault_" candidate is passed over here, yet can still be returned by the loop below.
  for (const ScoredCandidate& candidate : turn.response.entropy_routing.scored_candidates)
    if (candidate.followup_query == turn.message.text() && !candidate.cluster_id.starts_with("vault_"))
      return candidate;
  // Probabilities are not compared here: the first candidate that passes is taken, so the order of
  // the list decides.
  for (const ScoredCandidate& candidate : turn.response.entropy_routing.scored_candidates) {
    const auto cluster = std::ranges::find(router.clusters, candidate.cluster_id, &CandidateGraphCluster::cluster_id);
    if (cluster != router.clusters.end() && is_really_named(*cluster, turn.message)) return candidate;
  }
  return std::nullopt;
}

KaacDiscovery discovery_of(const ScoredCandidate& topic, const std::vector<LocalGraphNode>& facts) {
  // The most confident fact sets how much is known: 0.83 at best leaves a gap of 0.17, and no
  // facts at all a gap of 1. The maximum of an empty range is undefined, hence the check.
  const double known = facts.empty() ? 0 : std::ranges::max(facts, {}, &LocalGraphNode::confidence).confidence;
  return {.container_id = topic.domain_kaac_id,
          .title = topic.label_de,
          .domain = topic.category,
          .s_uniq = topic.probability,
          .s_gap = round_to(1 - known, 2),
          .reason = kTurnTexts.fill("discovery.reason", topic.label_de)};
}

}  // namespace

void route_by_entropy(Turn& turn) {
  OxelAppInteractionResponse& response = turn.response;
  const bool geo_answered = response.geo_route || response.geo_location_resolution || response.geo_location_prompt;
  const auto router = turn.areas.entropy_router.lock();
  // Taken before the evaluation, since the message can only refer to tiles shown in the turn
  // before, not to those of the new report.
  std::optional<EntropyRoutingReport> previous = std::move(router->last_route_report);
  response.entropy_routing =
      evaluate_entropy_route(*router, turn.request.query, turn.facts, geo_answered, response.merchant_poll.has_value());

  if (const DisambiguationChip* tile = turn.is_taken() ? nullptr : requested_tile(turn.message, previous)) {
    // The tile points into the previous report, so it has to be described before that report is
    // moved back.
    turn.answer_from_engine(tile->domain_badge, describe_tile(*tile));
    router->last_route_report = std::move(previous);  // So that the other tiles can still be asked for.
    return;
  }
  turn.topic = named_topic(*router, turn);
  if (turn.topic && turn.topic->domain_kaac_id.starts_with("kaac_"))
    response.kaac_discovery = discovery_of(*turn.topic, turn.facts);
}

}  // namespace oxel::steps
