#pragma once

#include <cstdint>
#include <string>

#include "support/describe.h"

namespace oxel {

/// Something the user has ruled out for good, such as an allergen.
struct HardPolicyRule {
  std::string rule_id;
  std::string category;
  std::string constraint_text;
  std::uint64_t created_at_turn = 0;
  bool active = true;
};
BOOST_DESCRIBE_STRUCT(HardPolicyRule, (), (rule_id, category, constraint_text, created_at_turn, active))

}  // namespace oxel
