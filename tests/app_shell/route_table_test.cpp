#include <gmock/gmock.h>

#include "app_shell/routes.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

/// The end-to-end tests of hostile input, many clients and secrets reach only the routes in that table.
TEST(RouteTable, HasExamplesForEveryMountedRoute) {
  const Json topics = parse_json(read_fixture("e2e/http/requests.json")).value();
  const auto state = build_app_state();
  for (const std::string& route : build_router(*state).routes())
    EXPECT_TRUE(std::ranges::any_of(topics, [&route](const Json& topic) { return topic.contains(route); })) << route;
}

}  // namespace
}  // namespace oxel::testing
