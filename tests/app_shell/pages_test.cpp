/*
 * Requests pages and static files from the router of the complete app and checks what is served
 * and what the visit does to the stored surface. The state lives as long as the fixture, so one
 * visit can depend on those before it.
 */
#include <gmock/gmock.h>

#include "app_shell/routes.h"
#include "testing/routes.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;

class Pages : public ::testing::Test {
 protected:
  // Recognises a page by its `data-page` attribute, so its wording and layout may change freely.
  void expect_page(std::string_view target, std::string_view page) const {
    const AppShellResponse reply = router_.route_request("GET", target);
    EXPECT_EQ(reply.status, 200) << target;
    EXPECT_EQ(reply.content_type, "text/html; charset=utf-8") << target;
    EXPECT_THAT(reply.body, HasSubstr(fmt::format("data-page=\"{}\"", page))) << target;
  }

  // Must stay before `router_`, whose initialiser dereferences it.
  std::shared_ptr<AppState> state_ = build_app_state();
  Router router_ = build_router(*state_);
};

TEST_F(Pages, ThePathChoosesFaceAndTabOfTheMainPageWithoutCountingASwitch) {
  // The order matters: "/app" names no tab and keeps "mentors" from the visit before. When `tab`
  // is repeated the last one counts, and an unknown tab gives "system" instead of keeping
  // "gateway".
  const std::tuple<const char*, const char*, const char*> visits[] = {
      {"/", "chat", "system"},
      {"/studio?tab=Chess", "lab", "mentors"},
      {"/app", "lab", "mentors"},
      {"/chat?tab=geo", "chat", "mentors"},
      {"/index.html", "chat", "mentors"},
      {"/lab?x=1", "lab", "mentors"},
      {"/cockpit?tab=geo&tab=keys", "lab", "gateway"},
      {"/lab.html?tab=unknown", "lab", "system"},
  };
  for (const auto& [target, face, tab] : visits) {
    expect_page(target, "main");
    const Json surface = get(router_, "/api/ui/surface");
    EXPECT_EQ(surface["active_surface"], face) << target;
    EXPECT_EQ(surface["active_studio_tab"], tab) << target;
    EXPECT_EQ(surface["total_surface_switches"], 0);
  }
}

TEST_F(Pages, OnlyEmbeddedFilesAreServedAsStatic) {
  EXPECT_EQ(router_.route_request("GET", "/static/main.js").content_type, "text/javascript; charset=utf-8");
  // Covers an empty name, a path that climbs out, a missing extension and a page file asked for by
  // name.
  for (const char* target : {"/static/", "/static/../main.html", "/static/main", "/main.html"})
    get(router_, target, 404);
}

}  // namespace
}  // namespace oxel::testing
