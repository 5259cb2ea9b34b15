/*
 * Seeds the goals area from a bundled asset, recognises seeded goals by id and answers the user's
 * choice after an objection.
 */
#include "advisor/goal.h"

#include "support/assets.h"

namespace oxel {
namespace {

const TextCatalogue kTexts("advisor/texts.txt");

}  // namespace

GoalsArea seed_north_star_goals() {
  GoalsArea area;
  for (const auto& goal : read_asset<std::vector<NorthStarGoal>>("advisor/north_star_goals.json"))
    area.goals.emplace(goal.goal_id, goal);
  return area;
}

bool is_built_in_goal(std::string_view goal_id) {
  // Read once, on the first call; goals added to a live area later do not count as built in.
  static const GoalsArea seed = seed_north_star_goals();
  return seed.goals.contains(std::string(goal_id));
}

std::string advisor_decision_reply(GoalsArea& area, std::string_view option_id) {
  if (option_id == kConsciousOverrideOption) return kTexts.text("override_respected");
  ++area.interventions_accepted_count;
  return kTexts.fill("advice_accepted", option_id);
}

Json north_star_goals_to_value(const GoalsArea& area) { return to_value(std::views::values(area.goals)); }

}  // namespace oxel
