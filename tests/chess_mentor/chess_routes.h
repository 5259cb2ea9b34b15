/*
 * Gives each test its own router and chess session, so what one test does to the session never
 * reaches another. Both members exist before the constructor body mounts the routes on them.
 */
#pragma once

#include <gmock/gmock.h>

#include "chess_mentor/routes.h"
#include "testing/routes.h"

namespace oxel::testing {

inline std::string text_of(const Json& value) { return value.get<std::string>(); }

class ChessRoutes : public ::testing::Test {
 protected:
  ChessRoutes() { mount_chess_routes(router, session); }

  Json mentor(const Json& body, int status = 200) { return post(router, "/api/demo/chess", body, status); }
  Json game(const Json& body, int status = 200) { return post(router, "/api/demo/chess/game", body, status); }

  Guarded<ChessMentorSession> session{LockRank::Demos, build_default_chess_session()};
  Router router;
};

}  // namespace oxel::testing
