/*
 * Seeds a relationship already in its second stage, with a score of 0.68, not the struct's zeroes.
 */
#include "advisor/cadence.h"

namespace oxel {

RelationshipCadenceEngine seed_relationship_cadence() {
  return {.meaningful_turns_count = 12,
          .shared_milestones_count = 2,
          .trust_and_familiarity_score = 0.68,
          .maturity_stage = MaturityStage::Stage2TrustedCollaborator};
}

}  // namespace oxel
