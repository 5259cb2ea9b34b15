/*
 * Fills a new policy area from the bundled twin profiles and admits hard rules up to the limit.
 */
#include "policy/policy_area.h"

#include "support/assets.h"

namespace oxel {

PolicyArea seed_policy() {
  const auto twins = read_asset<std::vector<SafeTwinProfile>>("policy/safe_twins.json");
  // The first profile listed starts as the active one, so the asset must hold at least one.
  PolicyArea area{.active_safe_twin = twins.front().twin_id};
  for (const SafeTwinProfile& twin : twins) area.safe_twins.emplace(twin.twin_id, twin);
  return area;
}

bool add_hard_rule(PolicyArea& area, const HardPolicyRule& rule) {
  // Looked up before the limit is checked, so a known rule can be reactivated in a full area; its
  // stored text and category stay as they were.
  if (const auto known = area.hard_rules.find(rule.rule_id); known != area.hard_rules.end()) {
    known->second.active = true;
    return true;
  }
  if (area.hard_rules.size() >= kMaxHardRules) return false;
  area.hard_rules.emplace(rule.rule_id, rule);
  return true;
}

}  // namespace oxel
