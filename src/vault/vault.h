#pragma once

/// The vault: one JSON file that carries the personal context and the settings from one run to the next.
/// These functions take the locks they need, so the caller must hold none.

#include <cstdint>
#include <optional>
#include <string>

#include "advisor/cadence.h"
#include "advisor/goal.h"
#include "advisor/open_loop.h"
#include "halvo_bridge/connection_config.h"
#include "halvo_bridge/graph_cache.h"
#include "llm_verbalizer/llm_area.h"
#include "policy/policy_area.h"
#include "support/guarded.h"
#include "support/result.h"

namespace oxel {

/// The areas that the file mirrors, in lock order.
struct VaultAreas {
  GuardedView<GraphCacheArea> graph_cache;
  GuardedView<PolicyArea> policy;
  GuardedView<OpenLoopsArea> open_loops;
  GuardedView<GoalsArea> north_star_goals;
  GuardedView<RelationshipCadenceEngine> relationship_cadence;
  GuardedView<ConnectionConfigArea> connection_config;
  GuardedView<LlmArea> llm;
};

BOOST_DEFINE_ENUM_CLASS(VaultOperation, AtomicDiskSave, AtomicDiskLoad)
constexpr auto json_spelling(VaultOperation) { return Spelling::ScreamingSnake; }

/// The hash and the counts are those of the file.
struct VaultOperationReport {
  VaultOperation operation{};
  std::string vault_file_path;
  bool success = true;
  std::uint64_t bytes_on_disk = 0;
  std::string snapshot_integrity_hash;
  std::uint64_t cached_nodes_count = 0;
  std::uint64_t hard_rules_count = 0;
  std::uint64_t episodic_loops_count = 0;
  std::uint64_t north_star_goals_count = 0;
  /// What a load left in the file beyond the limits, and the next save drops: one sentence for each kind of entry.
  Texts not_taken_de;
};
BOOST_DESCRIBE_STRUCT(VaultOperationReport, (),
                      (operation, vault_file_path, success, bytes_on_disk, snapshot_integrity_hash, cached_nodes_count,
                       hard_rules_count, episodic_loops_count, north_star_goals_count, not_taken_de))

/// Writes one consistent state, readable only by the user; a crash leaves the old file or the new. The areas are held
/// only while they are copied, so turns go on while the file is written; saves wait for each other.
/// Without `path` to the vault path of the `connection_config` area, which a given path does not change.
Result<VaultOperationReport> save_vault(const VaultAreas& areas, const std::optional<std::string>& path = {});

/// Replaces what the areas hold, one area at a time; settings in the environment win over those in the file. A failure
/// changes nothing. The integrity tag is reported and not checked. Of hard rules, open loops and goals it takes no more
/// than the chat keeps (`kMaxHardRules`, `kMaxOpenLoops`, `kMaxNorthStarGoals`), the first in the order of their ids,
/// and the report names the others; the counts are those of the file.
Result<VaultOperationReport> load_vault(const VaultAreas& areas, const std::optional<std::string>& path = {});

/// Whether `path` holds a vault that this program wrote, as its schema shows, whatever else it holds.
bool is_vault_file(const std::string& path);

/// The load at start-up, when there need be no vault yet. One that cannot be loaded is warned about. The first save
/// that would replace a damaged file moves it aside first, under a name of its own (`keep_damaged_file`). No save
/// replaces one that the system failed to read, until a load from it succeeds.
void restore_vault(const VaultAreas& areas);

}  // namespace oxel
