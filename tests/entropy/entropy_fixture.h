#pragma once

#include <gmock/gmock.h>

#include "entropy/routes.h"
#include "testing/routes.h"

namespace oxel::testing {

class EntropyRoutes : public ::testing::Test {
 protected:
  EntropyRoutes() { mount_entropy_routes(router, cache, state); }

  Guarded<GraphCacheArea> cache{LockRank::GraphCache, seed_graph_cache()};
  Guarded<EntropyRouterState> state{LockRank::EntropyRouter};
  Router router;
};

/// That member of each element, as a compact JSON array.
inline std::string column(const Json& rows, const char* name) {
  Json values = Json::array();
  for (const Json& row : rows) values.push_back(row.at(name));
  return to_json(values);
}

}  // namespace oxel::testing
