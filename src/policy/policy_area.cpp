#include "policy/policy_area.h"

#include "support/assets.h"

namespace oxel {

PolicyArea seed_policy() {
  const auto twins = read_asset<std::vector<SafeTwinProfile>>("policy/safe_twins.json");
  PolicyArea area{.active_safe_twin = twins.front().twin_id};
  for (const SafeTwinProfile& twin : twins) area.safe_twins.emplace(twin.twin_id, twin);
  return area;
}

}  // namespace oxel
