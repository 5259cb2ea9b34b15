#pragma once

#include <cstdint>
#include <string_view>

#include "support/describe.h"

namespace oxel {

/// The user's style and preferences, as weights between 0 and 1.
struct PersonalPolicyVector {
  double risk_tolerance = 0.35;
  double precision_depth = 0.85;
  double directness_tonality = 0.8;
  double sustainability_weight = 0.75;
  double regional_preference = 0.85;
  double price_sensitivity = 0.5;
  std::uint64_t rl_update_steps = 0;
};
BOOST_DESCRIBE_STRUCT(PersonalPolicyVector, (),
                      (risk_tolerance, precision_depth, directness_tonality, sustainability_weight, regional_preference,
                       price_sensitivity, rl_update_steps))

/// Moves the weight named `dimension` by a tenth of `reward_delta`, within 0.05 and 0.99. Risk tolerance and price
/// sensitivity take no feedback; the step is counted whether or not a weight moved.
void apply_policy_feedback(PersonalPolicyVector& vector, std::string_view dimension, double reward_delta);

}  // namespace oxel
