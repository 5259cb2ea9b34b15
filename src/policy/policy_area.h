#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "policy/action_log.h"
#include "policy/chat_prompt.h"
#include "policy/hard_rule.h"
#include "policy/policy_vector.h"

namespace oxel {

/// A preset profile for one context of life. Its weight and flags are only shown.
struct SafeTwinProfile {
  std::string twin_id;
  std::string label;
  std::string description;
  double regional_weight = 0;
  bool facts_only = false;
  bool audits_actions = false;
};
BOOST_DESCRIBE_STRUCT(SafeTwinProfile, (), (twin_id, label, description, regional_weight, facts_only, audits_actions))

/// A message of the person (`User`) or an answer (`Assistant`).
struct ChatHistoryEntry {
  ChatRole role{};
  std::uint64_t turn_number = 0;
  std::string content;
};

/// The `policy` area. The maps are keyed by the ids of their entries.
struct PolicyArea {
  std::map<std::string, SafeTwinProfile> safe_twins;
  std::string active_safe_twin;
  PersonalPolicyVector policy_vector;
  std::map<std::string, HardPolicyRule> hard_rules;
  /// Oldest first.
  std::vector<ChatHistoryEntry> chat_history;
  McpActionLog action_log;
};

PolicyArea seed_policy();

/// Every rule goes into each prompt and each check of a draft, so their number is bounded.
inline constexpr std::size_t kMaxHardRules = 100;

/// Adds `rule`, or makes the rule of its id active again. False, and nothing changes, when it is new and the area holds
/// `kMaxHardRules` already.
bool add_hard_rule(PolicyArea& area, const HardPolicyRule& rule);

}  // namespace oxel
