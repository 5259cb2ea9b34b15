/*
 * Counts the turn towards a familiarity score kept between turns, and advises tone and length for
 * the reply. The stored state is advanced first, under its lock, so the response shows this turn's
 * gain. The sentence budget follows the situation of the message alone, not the stage.
 */
#include "advisor/cadence.h"
#include "chat_turn/interaction.h"
#include "chat_turn/situation.h"
#include "chat_turn/steps.h"

namespace oxel::steps {
namespace {

constexpr std::size_t kWordsOfAMeaningfulTurn = 4;
constexpr double kTrustPerTurn = 0.002;
constexpr double kTrustPerMilestone = 0.02;

// Turns and trust must both suffice: 60 turns at a trust of 0.6 still earn only stage 2.
MaturityStage earned_stage(const RelationshipCadenceEngine& cadence) {
  const auto reached = [&](std::uint64_t turns, double trust) {
    return cadence.meaningful_turns_count >= turns && cadence.trust_and_familiarity_score >= trust;
  };
  if (reached(50, 0.85)) return MaturityStage::Stage3CloseConfidantAndAdvisor;
  return reached(10, 0.5) ? MaturityStage::Stage2TrustedCollaborator : MaturityStage::Stage1PoliteOnboarding;
}

void advance(RelationshipCadenceEngine& cadence, bool meaningful, bool milestone) {
  cadence.meaningful_turns_count = saturating_add(cadence.meaningful_turns_count, meaningful);
  cadence.shared_milestones_count = saturating_add(cadence.shared_milestones_count, milestone);
  // The flags count as 0 or 1: a meaningful turn with a milestone lifts 0.5 to 0.522.
  const double trust =
      cadence.trust_and_familiarity_score + kTrustPerTurn * meaningful + kTrustPerMilestone * milestone;
  // Three decimals keep the smallest gain, 0.002; one below 0.0005 would be rounded away every
  // turn.
  cadence.trust_and_familiarity_score = round_to(std::min(trust, 1.0), 3);
  // A stage once reached is kept, which relies on the enumerators ascending.
  cadence.maturity_stage = std::max(cadence.maturity_stage, earned_stage(cadence));
}

std::uint64_t sentence_budget(SituationMode mode) {
  switch (mode) {
    case SituationMode::ExecutiveHighLoad: return 2;
    case SituationMode::ReflectiveBrainstorming: return 10;
    default: return 6;
  }
}

}  // namespace

void update_cadence(Turn& turn) {
  EpisodicStatus& episodic = turn.response.episodic_status;
  const SituationMode mode = classify_situation_mode(turn.message);
  const bool hurried = mode == SituationMode::ExecutiveHighLoad;
  if (hurried) episodic.proactive_check_in.reset();

  const auto cadence = turn.areas.relationship_cadence.lock();
  // The celebration note counts as the milestone, so it must be set before this step.
  advance(*cadence, words_of(turn.message.text()).size() >= kWordsOfAMeaningfulTurn,
          episodic.empathy_celebration_note.has_value());
  turn.response.relationship_cadence = {
      .situation_mode = mode,
      .maturity_stage = cadence->maturity_stage,
      .trust_and_familiarity_score = cadence->trust_and_familiarity_score,
      .meaningful_turns_count = cadence->meaningful_turns_count,
      .suppress_non_urgent_checkins = hurried,
      .recommended_max_sentences = sentence_budget(mode),
      .tonality_directive = kTurnTexts.text(fmt::format("cadence.{}", variant_name(mode)))};
}

}  // namespace oxel::steps
