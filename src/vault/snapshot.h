#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "halvo_bridge/gateway_config.h"
#include "halvo_bridge/graph_node.h"
#include "llm_verbalizer/llm_config.h"
#include "policy/hard_rule.h"
#include "policy/policy_vector.h"
#include "support/clock.h"

namespace oxel {

/// The content of the vault file. A load checks only the types of the first three members.
struct OxelPersistentVaultSnapshot {
  std::string schema_version = "OXEL_LOCAL_VAULT_V1";
  /// Not the real time, so that saving the same state gives the same bytes.
  std::uint64_t saved_at_epoch_sec = kFixedClockEpochSec;
  std::string snapshot_integrity_hash;
  std::map<std::string, LocalGraphNode> cached_graph_nodes;
  PersonalPolicyVector policy_vector;
  std::map<std::string, HardPolicyRule> hard_rules;
  std::string active_safe_twin;
  std::map<std::string, EpisodicOpenLoop> episodic_loops;
  std::map<std::string, NorthStarGoal> north_star_goals;
  RelationshipCadenceEngine relationship_cadence;
  LlmProviderConfig llm_config = default_llm_config_from_env();
  GatewayConnectionConfig gateway_config = gateway_config_from_env();

  static constexpr std::array kDefaulted{"llm_config", "gateway_config"};
};
BOOST_DESCRIBE_STRUCT(OxelPersistentVaultSnapshot, (),
                      (schema_version, saved_at_epoch_sec, snapshot_integrity_hash, cached_graph_nodes, policy_vector,
                       hard_rules, active_safe_twin, episodic_loops, north_star_goals, relationship_cadence, llm_config,
                       gateway_config))

}  // namespace oxel
