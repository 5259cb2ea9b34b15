/// Whatever vault loads can be saved, and the saved file loads again.

#include "vault/vault.h"

#include <fstream>

#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  Guarded<GraphCacheArea> cache{LockRank::GraphCache};
  Guarded<PolicyArea> policy{LockRank::Policy};
  Guarded<OpenLoopsArea> loops{LockRank::OpenLoops};
  Guarded<GoalsArea> goals{LockRank::NorthStarGoals};
  Guarded<RelationshipCadenceEngine> cadence{LockRank::RelationshipCadence};
  Guarded<ConnectionConfigArea> connection{LockRank::ConnectionConfig};
  Guarded<LlmArea> llm{LockRank::Llm};
  const VaultAreas areas{cache, policy, loops, goals, cadence, connection, llm};

  const std::string path = "fuzzed_vault.json";
  // The temporary stream closes at the end of this statement, so load_vault finds the complete
  // file.
  std::ofstream(path, std::ios::binary) << input;
  // Input that does not load is no failure.
  if (!load_vault(areas, path)) return;
  const auto saved = save_vault(areas, path);
  const auto loaded = load_vault(areas, path);
  expect(saved && loaded);
  // The second save follows a reload, so an equal hash shows that the round trip changed nothing
  // the hash covers.
  expect(save_vault(areas, path).value().snapshot_integrity_hash == saved->snapshot_integrity_hash);
}
