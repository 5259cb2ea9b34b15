#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "halvo_bridge/cache_reports.h"
#include "policy/chat_prompt.h"
#include "policy/merchant_poll.h"
#include "policy/policy_area.h"

namespace oxel {

/// What a turn has found out by the time it asks the model. It only refers to the turn's records.
struct ChatPromptInputs {
  std::string_view query;
  Sphere active_sphere;
  bool strict_isolation;
  std::span<const HardPolicyRule> hard_rules;
  std::span<const LocalGraphNode> matched_nodes;
  const std::optional<HalvoSyncReport>& sync_report;
  const std::optional<MerchantPollReport>& merchant_poll;
  const AdvisorIntervention& intervention;
  const EpisodicStatus& episodic_status;
  const CadenceReport& cadence;
};

/// The system text, then up to six entries of the chat history, then the query. History entries that repeat the query
/// are left out, so the caller may have appended it already. Of `policy` the vector, the active safe twin and the
/// history are read; the rules to inject are the caller's choice.
CompiledChatPrompt compose_chat_system_prompt(const PolicyArea& policy, const ChatPromptInputs& turn);

}  // namespace oxel
