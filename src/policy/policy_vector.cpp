/*
 * Turns a reward for a named dimension into a small, bounded step of one weight, and counts the
 * call.
 */
#include "policy/policy_vector.h"

#include <algorithm>

#include "support/numbers.h"

namespace oxel {
namespace {

constexpr double kLearningRate = 0.1;
constexpr double kLowestWeight = 0.05;
constexpr double kHighestWeight = 0.99;

// Points into `vector` itself, so writing through it changes the caller's weight; null for a name
// that takes no feedback.
double* tunable_weight(PersonalPolicyVector& vector, std::string_view dimension) {
  if (dimension == "precision_depth") return &vector.precision_depth;
  if (dimension == "directness_tonality") return &vector.directness_tonality;
  if (dimension == "sustainability_weight") return &vector.sustainability_weight;
  if (dimension == "regional_preference") return &vector.regional_preference;
  return nullptr;
}

}  // namespace

void apply_policy_feedback(PersonalPolicyVector& vector, std::string_view dimension, double reward_delta) {
  // With a weight of 0.85, a reward of 0.5 gives 0.9, while a reward of 2 would give 1.05 and is
  // held at 0.99.
  if (double* weight = tunable_weight(vector, dimension))
    *weight = std::clamp(*weight + reward_delta * kLearningRate, kLowestWeight, kHighestWeight);
  vector.rl_update_steps = saturating_add(vector.rl_update_steps, 1);
}

}  // namespace oxel
