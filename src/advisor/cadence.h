/*
 * Declares the lasting state of the relationship and the report on how a single turn should
 * answer. The report repeats the state's stage, score and turn count beside the manner of
 * answering. Both are described to Boost, so generic code can walk their members by name.
 */
#pragma once

#include <cstdint>
#include <string>

#include "support/describe.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(MaturityStage, Stage1PoliteOnboarding, Stage2TrustedCollaborator,
                        Stage3CloseConfidantAndAdvisor)
constexpr auto json_spelling(MaturityStage) { return Spelling::ScreamingSnake; }

// The JSON text comes from the enumerator's own name, as in EXECUTIVE_HIGH_LOAD for
// ExecutiveHighLoad, so renaming one changes the format.
BOOST_DEFINE_ENUM_CLASS(SituationMode, ExecutiveHighLoad, ReflectiveBrainstorming, EmpatheticCompanion,
                        BalancedEveryday)
constexpr auto json_spelling(SituationMode) { return Spelling::ScreamingSnake; }

/// How far the relationship with the user has matured; the `relationship_cadence` area.
struct RelationshipCadenceEngine {
  std::uint64_t meaningful_turns_count = 0;
  std::uint64_t shared_milestones_count = 0;
  double trust_and_familiarity_score = 0;
  MaturityStage maturity_stage = MaturityStage::Stage1PoliteOnboarding;
};
// Code that walks the description sees just the members listed here, so a new field has to be
// added to this list too.
BOOST_DESCRIBE_STRUCT(RelationshipCadenceEngine, (),
                      (meaningful_turns_count, shared_milestones_count, trust_and_familiarity_score, maturity_stage))

RelationshipCadenceEngine seed_relationship_cadence();

/// The manner in which one turn should answer.
struct CadenceReport {
  SituationMode situation_mode = SituationMode::BalancedEveryday;
  MaturityStage maturity_stage = MaturityStage::Stage1PoliteOnboarding;
  double trust_and_familiarity_score = 0;
  std::uint64_t meaningful_turns_count = 0;
  bool suppress_non_urgent_checkins = false;
  std::uint64_t recommended_max_sentences = 0;
  std::string tonality_directive;
};
BOOST_DESCRIBE_STRUCT(CadenceReport, (),
                      (situation_mode, maturity_stage, trust_and_familiarity_score, meaningful_turns_count,
                       suppress_non_urgent_checkins, recommended_max_sentences, tonality_directive))

}  // namespace oxel
