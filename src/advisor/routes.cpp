/*
 * Serves the advisor's state and takes the user's decisions on open loops and trade-offs. Each
 * handler locks the areas it needs, changes them through the functions of the loop and goal
 * modules, and builds its reply under the same lock, so the reply shows the state right after the
 * change.
 */
#include "advisor/routes.h"

#include "routing/action_table.h"
#include "support/clock.h"

namespace oxel {
namespace {

Json advisor_state(const OpenLoopsArea& open_loops, const GoalsArea& goals, const RelationshipCadenceEngine& cadence) {
  return {{"interventions_accepted_count", goals.interventions_accepted_count},
          {"interventions_triggered_count", goals.interventions_triggered_count},
          {"north_star_goals", north_star_goals_to_value(goals)},
          {"open_loops", open_loops_to_value(open_loops)},
          {"relationship_cadence", cadence}};
}

using LoopAction = std::optional<EpisodicOpenLoop> (*)(OpenLoopsArea&, const std::string& loop_id, JsonView body);

// The outcome is a template argument so that each resolving action has the plain signature of
// `LoopAction` and fits the table.
template <OpenLoopState outcome>
std::optional<EpisodicOpenLoop> resolve(OpenLoopsArea& area, const std::string& loop_id, JsonView body) {
  return resolve_open_loop(area, loop_id, outcome, body["note"].text_or("Über App-Shell als erledigt markiert."));
}

std::optional<EpisodicOpenLoop> snooze(OpenLoopsArea& area, const std::string& loop_id, JsonView body) {
  // Without a usable time in the body the two hours run from the fixed clock, not from the current
  // time.
  return snooze_open_loop(area, loop_id, body["now_epoch_sec"].count().value_or(kFixedClockEpochSec));
}

const RouteAction<LoopAction> kLoopActions[] = {
    {{"snooze"}, snooze},
    {{"resolve_positive"}, resolve<OpenLoopState::ResolvedPositive>},
};

/// Any other action resolves the loop as neutral.
std::optional<EpisodicOpenLoop> apply_loop_action(OpenLoopsArea& area, JsonView body) {
  const std::string loop_id = body["loop_id"].text_or("loop_quendo_math_exam");
  // A missing action and an unknown one differ: no action resolves the loop as positive, while
  // "done", which is not in the table, resolves it as neutral.
  const std::string action = body["action"].text_or("resolve_positive");
  const auto run = find_route_action(kLoopActions, action);
  return (run ? *run : resolve<OpenLoopState::ResolvedNeutral>)(area, loop_id, body);
}

}  // namespace

void mount_advisor_routes(Router& router, GuardedView<OpenLoopsArea> open_loops, GuardedView<GoalsArea> goals,
                          GuardedView<RelationshipCadenceEngine> cadence) {
  router.get("/api/friend-advisor-state", [=](const Request&) {
    // The locks are taken in the order in which `AppState` lists the areas, and all three are held
    // until the reply is built, so its parts belong to one moment.
    const auto locked_loops = open_loops.lock();
    const auto locked_goals = goals.lock();
    return json_reply(advisor_state(*locked_loops, *locked_goals, *cadence.lock()));
  });

  router.post("/api/open-loop/resolve", MalformedBody::IsRefused, [open_loops](const Request& request) {
    const auto area = open_loops.lock();
    const auto updated = apply_loop_action(*area, request.body());
    return json_reply({{"open_loops", open_loops_to_value(*area)}, {"updated_loop", updated}});
  });

  router.post("/api/advisor/decision", MalformedBody::IsRefused, [goals](const Request& request) {
    const std::string option_id = request.body()["option_id"].text_or("defer_tuesday_slot");
    const auto area = goals.lock();
    // This has to run before the reply is put together, since it may raise the count that the
    // reply reports.
    const std::string feedback = advisor_decision_reply(*area, option_id);
    return json_reply({{"advisor_feedback", feedback},
                       {"interventions_accepted_count", area->interventions_accepted_count},
                       {"option_id", option_id}});
  });
}

}  // namespace oxel
