/*
 * Checks the routes for the state of the user interface and for evidence anchors through a real
 * router. The fixture gives each test a new session, surface and set of anchors and mounts both
 * groups of routes on them. A test can therefore change the state by request or directly under a
 * lock, and compare it with what the replies show.
 */
#include "ui_protocol/routes.h"

#include <gmock/gmock.h>

#include "testing/routes.h"

namespace oxel::testing {
namespace {

// The members are declared below the constructor but are built before its body runs, so mounting
// finds them ready.
struct UiRoutes : ::testing::Test {
  UiRoutes() {
    mount_surface_routes(router, session, surface, [](std::string_view slug) {
      return slug == "mentor" ? std::optional<std::string>("SocraticMentor") : std::nullopt;
    });
    mount_evidence_routes(router, anchors);
  }

  Json change(const Json& body) { return post(router, "/api/ui/surface", body); }

  Guarded<SphereSession> session{LockRank::SphereSession};
  Guarded<UiSurfaceView> surface{LockRank::UiSurface, seed_ui_surface()};
  Guarded<EvidenceAnchors> anchors{LockRank::EvidenceAnchors, seed_evidence_anchors()};
  Router router;
};

TEST_F(UiRoutes, OnlyAChangeOfSurfaceByRequestCountsAsASwitch) {
  EXPECT_EQ(change({{"surface", "Lab "}})["total_surface_switches"], 1);
  // Asking for studio while lab is active leaves the count at 1. Likewise open_studio goes from
  // chat to lab below without raising it from 2.
  EXPECT_EQ(change({{"active_surface", "studio"}})["total_surface_switches"], 1);
  EXPECT_EQ(change({{"surface", "chat"}})["total_surface_switches"], 2);
  open_studio(*surface.lock(), "tab=geo&x=1&tab=Chess");
  const Json view = get(router, "/api/ui/surface");
  EXPECT_EQ(view["active_surface"], "lab");
  EXPECT_EQ(view["active_studio_tab"], "mentors");
  EXPECT_EQ(view["total_surface_switches"], 2);
}

TEST_F(UiRoutes, TheFirstPresentMemberDecides) {
  EXPECT_EQ(change({{"tab", "llm"}, {"studio_tab", "geo"}})["active_studio_tab"], "verbalizer");
  // A tab that is no string still hides studio_tab, so the value of the request before remains.
  EXPECT_EQ(change({{"tab", 3}, {"studio_tab", "geo"}})["active_studio_tab"], "verbalizer");
  EXPECT_EQ(change({{"show_verification_details", "true"}})["show_verification_details"], false);
}

TEST_F(UiRoutes, SphereAndToneAreForcedAndLifted) {
  const Json forced = change({{"sphere", "HOUSEHOLD"}, {"tone", "mentor"}});
  EXPECT_EQ(forced["active_sphere_selection"], "FAMILY");
  EXPECT_EQ(forced["active_tone_selection"], "SocraticMentor");
  EXPECT_EQ(session.lock()->forced_sphere, Sphere::HouseholdTeam);
  // Neither name is known here: the tone falls back to Auto and the forced sphere is lifted.
  EXPECT_EQ(change({{"sphere", "Haushalt"}, {"tone", "laut"}})["active_tone_selection"], "Auto");
  EXPECT_EQ(session.lock()->forced_sphere, std::nullopt);
}

TEST_F(UiRoutes, AnchorsAreFoundByTheirExactId) {
  // The query is not part of the id.
  EXPECT_EQ(get(router, "/api/evidence/anchor_laubfrosch_01?x=1")["claim_id"], "fact_laubfrosch_color");
  EXPECT_EQ(get(router, "/api/evidence/Anchor_laubfrosch_01", 404)["anchor_id"], "Anchor_laubfrosch_01");
  EXPECT_EQ(to_json(get(router, "/api/evidence/", 404)), R"({"anchor_id":"","error":"Evidence anchor not found"})");
}

}  // namespace
}  // namespace oxel::testing
