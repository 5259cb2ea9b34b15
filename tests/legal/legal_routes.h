/*
 * Gives each legal test a fresh legal area with its routes mounted, and a helper that posts to a
 * tool by its path.
 */
#pragma once

#include <gmock/gmock.h>

#include "legal/routes.h"
#include "testing/routes.h"

namespace oxel::testing {

class LegalRoutes : public ::testing::Test {
 protected:
  LegalRoutes() { mount_legal_routes(router, legal); }

  Json ask(const std::string& tool, const Json& body = Json::object()) {
    return post(router, "/api/legal/" + tool, body);
  }

  Guarded<LegalArea> legal{LockRank::Legal};
  Router router;
};

}  // namespace oxel::testing
