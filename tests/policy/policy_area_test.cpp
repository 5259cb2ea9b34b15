/*
 * Fills a PolicyArea with kMaxHardRules rules and checks how add_hard_rule treats one id too many
 * and an id it already holds.
 */
#include "policy/policy_area.h"

#include <gmock/gmock.h>

namespace oxel {
namespace {

TEST(HardRules, ANewRuleBeyondTheLimitIsRefusedAndAKnownOneStillComesBack) {
  PolicyArea area;
  for (std::size_t number = 0; number < kMaxHardRules; ++number)
    ASSERT_TRUE(add_hard_rule(area, {.rule_id = fmt::format("R{}", number), .active = number != 7}));
  EXPECT_FALSE(add_hard_rule(area, {.rule_id = "NEW"}));
  EXPECT_FALSE(area.hard_rules.contains("NEW"));
  EXPECT_TRUE(add_hard_rule(area, {.rule_id = "R7", .constraint_text = "changed", .active = false}));
  // R7 was stored inactive and is sent inactive again, yet it ends up active with its old, empty
  // text.
  EXPECT_TRUE(area.hard_rules.at("R7").active);
  EXPECT_EQ(area.hard_rules.at("R7").constraint_text, "");
  EXPECT_EQ(area.hard_rules.size(), kMaxHardRules);
}

}  // namespace
}  // namespace oxel
