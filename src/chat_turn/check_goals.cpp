/*
 * Looks for the user's goal that the message conflicts with most and turns it into an objection
 * with trade-offs. Each goal is scored by its keywords and patterns, and the best score so far is
 * kept in the response itself, which later steps read. The area stays locked throughout, as the
 * goals are read and the counter is raised under it.
 */
#include "advisor/goal.h"
#include "chat_turn/interaction.h"
#include "chat_turn/situation.h"
#include "chat_turn/steps.h"

namespace oxel::steps {
namespace {

/// Each further conflict pattern adds this share to a goal's weight.
constexpr double kPatternShare = 0.05;

// Read from the asset on first use and then kept. at() throws for a dimension without an entry, so
// the asset must cover each one that a goal can have.
const std::vector<TradeOffOption>& trade_offs_for(GoalDimension dimension) {
  static const auto options =
      read_asset<std::map<GoalDimension, std::vector<TradeOffOption>>>("chat_turn/trade_offs.json");
  return options.at(dimension);
}

/// 0 unless the message holds both a trigger keyword and a conflict pattern.
double conflict_score(const NorthStarGoal& goal, const Message& message) {
  // Only the message is lowercased, so keywords and patterns must be stored in lower case. An
  // empty text would occur in every message and is left out.
  const auto occurs = [&](const std::string& text) { return !text.empty() && message.lower().contains(text); };
  const auto patterns = static_cast<double>(std::ranges::count_if(goal.conflict_patterns, occurs));
  if (patterns == 0 || std::ranges::none_of(goal.trigger_keywords, occurs)) return 0;
  // With a weight of 0.8, one pattern gives 0.8 * 0.95 = 0.76, two give 0.8 and three give 0.84;
  // the cap is 1.
  return round_to(std::min(1.0, goal.priority_weight * (1 - 2 * kPatternShare + kPatternShare * patterns)), 2);
}

AdvisorIntervention intervention_for(const NorthStarGoal& goal, double score, SituationMode mode) {
  const std::string_view wording = mode == SituationMode::ExecutiveHighLoad ? "goal.short_objection" : "goal.objection";
  return {.triggered = true,
          .conflict_score = score,
          .violated_goal_id = goal.goal_id,
          .violated_goal_title = goal.title,
          .dimension = goal.dimension,
          .honest_advisor_prompt = kTurnTexts.fill(wording, goal.title, goal.commitment_statement),
          .trade_off_options = trade_offs_for(goal.dimension),
          .example =
              is_built_in_goal(goal.goal_id) ? example_of(kTurnTexts.fill("goal.example", goal.title)) : ExampleMark()};
}

}  // namespace

void check_goals(Turn& turn) {
  AdvisorIntervention& intervention = turn.response.advisor_intervention;
  const auto area = turn.areas.north_star_goals.lock();
  for (const auto& [id, goal] : area->goals)
    if (const double score = conflict_score(goal, turn.message); score > intervention.conflict_score)
      intervention = intervention_for(goal, score, classify_situation_mode(turn.message));
  if (!intervention.triggered) return;
  ++area->interventions_triggered_count;
  // An objection displaces the check-in that an earlier step may have prepared.
  turn.response.episodic_status.proactive_check_in.reset();
}

}  // namespace oxel::steps
