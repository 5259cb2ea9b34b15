#pragma once

#include <gmock/gmock.h>

#include "geo_engine/pack_store.h"
#include "geo_engine/routes.h"
#include "testing/routes.h"
#include "testing/sandbox.h"

namespace oxel::testing {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

/// The geo routes on the state of a fresh start.
class GeoRoutes : public ::testing::Test {
 protected:
  GeoRoutes() { mount_geo_routes(router, geo); }

  Json call(std::string_view route, const Json& body = Json::object(), int status = 200) {
    return post(router, fmt::format("/api/geo/{}", route), body, status);
  }
  Json shown_state() { return get(router, "/api/geo/state"); }
  Json set_location(const Json& body) { return call("location/set", body); }
  Json card_for(const Json& body) { return call("route", body)["orientation_chip"]; }

  Guarded<GeoEngineState> geo{LockRank::Geo, build_geo_state()};
  Router router;
};

/// Checks the members that `expected` names, and no others.
inline void expect_members(const Json& actual, const Json& expected) {
  for (const auto& [name, value] : expected.items()) EXPECT_EQ(actual.at(name), value) << name;
}

}  // namespace oxel::testing
