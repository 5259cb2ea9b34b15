/*
 * Calls the advisor routes on a router mounted over freshly seeded loops, goals and cadence, and
 * reads the effects back from the JSON replies. Requests within a test build on each other, while
 * the next test gets a new fixture and the seed state again. The last test needs no router and
 * takes ids straight from an area of its own.
 */
#include <gmock/gmock.h>

#include "advisor/routes.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

struct Advisor : ::testing::Test {
  Advisor() { mount_advisor_routes(router, loops, goals, cadence); }

  Guarded<OpenLoopsArea> loops{LockRank::OpenLoops, seed_open_loops()};
  Guarded<GoalsArea> goals{LockRank::NorthStarGoals, seed_north_star_goals()};
  Guarded<RelationshipCadenceEngine> cadence{LockRank::RelationshipCadence, seed_relationship_cadence()};
  // Declared last, so it is destroyed before the areas that its routes work on.
  Router router;
};

TEST_F(Advisor, ResolvesAndSnoozesLoops) {
  const auto act_on_knee = [&](const char* action) {
    return post(router, "/api/open-loop/resolve",
                {{"loop_id", "loop_runner_knee_recovery"}, {"action", action}, {"note", "besser"}})["updated_loop"];
  };
  // A snooze moves the follow-up time and drops the note that was sent with it.
  Json loop = act_on_knee("snooze");
  EXPECT_EQ(loop["state"], "ACTIVE_WAITING");
  EXPECT_EQ(loop["follow_up_after_epoch_sec"], 1'800'007'200);
  EXPECT_EQ(loop["resolution_note"], nullptr);

  loop =
      post(router, "/api/open-loop/resolve", {{"action", "snooze"}, {"now_epoch_sec", 1'900'000'000}})["updated_loop"];
  // The follow-up is 7,200 seconds after the time in the request: 1,900,000,000 becomes
  // 1,900,007,200.
  EXPECT_EQ(loop["follow_up_after_epoch_sec"], 1'900'007'200);

  // Actions are case-sensitive: this spelling is no snooze, so the loop is closed as neutral and
  // the note is kept.
  loop = act_on_knee("SNOOZE");
  EXPECT_EQ(loop["state"], "RESOLVED_NEUTRAL");
  EXPECT_EQ(loop["resolution_note"], "besser");

  Json reply = post(router, "/api/open-loop/resolve");
  EXPECT_EQ(reply["updated_loop"]["loop_id"], "loop_quendo_math_exam");
  EXPECT_EQ(reply["updated_loop"]["state"], "RESOLVED_POSITIVE");
  // The knee loop must still equal the copy from its own reply, so resolving one loop leaves the
  // other alone.
  EXPECT_EQ(reply["open_loops"], Json::array({reply["updated_loop"], loop}));
}

TEST_F(Advisor, AnUnknownLoopOrAnUnreadableBodyChangesNothing) {
  const Json before = get(router, "/api/friend-advisor-state");
  EXPECT_EQ(post(router, "/api/open-loop/resolve", {{"loop_id", "other"}})["updated_loop"], nullptr);
  post_text(router, "/api/open-loop/resolve", "{", 400);
  post_text(router, "/api/advisor/decision", "{", 400);
  EXPECT_EQ(get(router, "/api/friend-advisor-state"), before);
}

TEST_F(Advisor, CountsEveryDecisionButTheOverride) {
  EXPECT_EQ(
      post(router, "/api/advisor/decision", {{"option_id", "conscious_override"}})["interventions_accepted_count"], 0);
  EXPECT_THAT(post(router, "/api/advisor/decision").value("advisor_feedback", ""),
              ::testing::HasSubstr("(„defer_tuesday_slot“)"));

  // Two decisions were posted, but the override left the count at 0, so the total is 1.
  Json state = get(router, "/api/friend-advisor-state");
  EXPECT_EQ(state["interventions_accepted_count"], 1);
  EXPECT_EQ(state["interventions_triggered_count"], 0);
  EXPECT_EQ(state["north_star_goals"][1]["goal_id"], "GOAL_FAMILY_WEEKEND");
  EXPECT_EQ(state["relationship_cadence"]["maturity_stage"], "STAGE2_TRUSTED_COLLABORATOR");
}

TEST(OpenLoops, NewIdsSkipThoseOfLoadedLoops) {
  OpenLoopsArea area{.loops = {{"loop_auto_1", {}}, {"loop_auto_3", {}}}};
  // 1 is taken, so the first call gives 2; the second finds 3 taken and gives 4.
  EXPECT_EQ(take_next_loop_id(area), "loop_auto_2");
  EXPECT_EQ(take_next_loop_id(area), "loop_auto_4");
}

}  // namespace
}  // namespace oxel::testing
