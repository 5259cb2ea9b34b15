#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "halvo_bridge/graph_node.h"
#include "policy/merchant_poll.h"

namespace oxel {

/// The names under which reports show an answer that no model made.
inline constexpr std::string_view kSynthesizerEndpoint = "in-process://oxel-epistemic-verbalizer";
inline constexpr std::string_view kSynthesizerModel = "oxel-epistemic-synth-v1";

/// What a turn has prepared by the time it asks for a draft.
struct AnswerMaterial {
  std::string query;
  std::vector<LocalGraphNode> matched_nodes;
  std::optional<MerchantPollReport> merchant_poll;
  AdvisorIntervention advisor;
  EpisodicStatus episodic;
  bool suppress_non_urgent_checkins = false;
  SituationMode situation_mode = SituationMode::BalancedEveryday;
};

/// The first there is of: the advisor's objection, a celebration, the merchants' suggestion, the first cached fact, a
/// canned reply. Under time pressure the last three are cut to two sentences; otherwise a due check-in follows them.
std::string compose_deterministic_answer(const AnswerMaterial& material);

}  // namespace oxel
