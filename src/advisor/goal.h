#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/example_mark.h"
#include "support/json.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(GoalDimension, ProtectedFamilyTime, StrategicFocusGuard, FinancialDiscipline,
                        HealthAndRecoveryBoundary)
constexpr auto json_spelling(GoalDimension) { return Spelling::ScreamingSnake; }

/// A long-term commitment. A message with a trigger keyword and a conflict pattern runs against it.
struct NorthStarGoal {
  std::string goal_id;
  std::string title;
  GoalDimension dimension = GoalDimension::ProtectedFamilyTime;
  std::string commitment_statement;
  double priority_weight = 0;
  std::vector<std::string> trigger_keywords;
  std::vector<std::string> conflict_patterns;
};
BOOST_DESCRIBE_STRUCT(NorthStarGoal, (),
                      (goal_id, title, dimension, commitment_statement, priority_weight, trigger_keywords,
                       conflict_patterns))

struct TradeOffOption {
  std::string option_id;
  std::string label;
  std::string action_directive;
  bool recommended = false;
};
BOOST_DESCRIBE_STRUCT(TradeOffOption, (), (option_id, label, action_directive, recommended))

/// The advisor's objection to a plan that runs against a goal; empty unless `triggered`.
struct AdvisorIntervention {
  bool triggered = false;
  double conflict_score = 0;
  std::optional<std::string> violated_goal_id;
  std::optional<std::string> violated_goal_title;
  std::optional<GoalDimension> dimension;
  std::string honest_advisor_prompt;
  std::vector<TradeOffOption> trade_off_options;
  std::optional<std::string> halvo_evidence_hint;
  /// Set when the goal is one of the example household's.
  ExampleMark example;
};
BOOST_DESCRIBE_STRUCT(AdvisorIntervention, (),
                      (triggered, conflict_score, violated_goal_id, violated_goal_title, dimension,
                       honest_advisor_prompt, trade_off_options, halvo_evidence_hint, example))

/// Each turn checks the message against every goal, so their number is bounded.
inline constexpr std::size_t kMaxNorthStarGoals = 100;

/// The `north_star_goals` area.
struct GoalsArea {
  std::map<std::string, NorthStarGoal> goals;
  std::uint64_t interventions_triggered_count = 0;
  std::uint64_t interventions_accepted_count = 0;
};

GoalsArea seed_north_star_goals();

/// One of the goals of the example household that `seed_north_star_goals` brings.
bool is_built_in_goal(std::string_view goal_id);

/// The trade-off option by which the user goes ahead despite an objection.
inline constexpr std::string_view kConsciousOverrideOption = "conscious_override";

/// The advisor's answer to the option the user chose. Any option but the override counts as accepted advice.
std::string advisor_decision_reply(GoalsArea& area, std::string_view option_id);

/// The goals in key order, as an array.
Json north_star_goals_to_value(const GoalsArea& area);

}  // namespace oxel
