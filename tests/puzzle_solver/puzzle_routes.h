/*
 * Provides the fixture for the puzzle tests: each test gets a newly built lexicon behind a router,
 * helpers that post to the solver and ingest routes, and a way to flatten a JSON list into one
 * comparable string.
 */
#pragma once

#include <gmock/gmock.h>

#include "puzzle_solver/routes.h"
#include "testing/routes.h"

namespace oxel::testing {

using ::testing::HasSubstr;
using ::testing::StartsWith;

class PuzzleRoutes : public ::testing::Test {
 protected:
  PuzzleRoutes() { mount_puzzle_routes(router, lexicon); }

  Json act(std::string_view action, Json body = Json::object(), int expected_status = 200) {
    body["action"] = action;
    return post(router, "/api/demo/puzzle", body, expected_status);
  }

  Json ingest(std::string_view body, int expected_status = 200) {
    return post_text(router, "/api/demo/puzzle/ingest", body, expected_status);
  }

  /// One member of each element, separated by blanks.
  static std::string column(const Json& list, const char* member) {
    Texts values;
    // Strings are taken without quotes, other values as their JSON text, so a list of flags reads
    // "true false".
    for (const Json& element : list) values.push_back(JsonView(element)[member].text_or(to_json(element[member])));
    return join(values, " ");
  }

  static std::string words_of(const Json& report) { return column(report["candidates"], "normalized_word"); }

  Guarded<PuzzleLexiconState> lexicon{LockRank::Demos, build_puzzle_lexicon()};
  Router router;
};

}  // namespace oxel::testing
