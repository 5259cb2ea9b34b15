/*
 * Saves the application's guarded areas as one JSON file and loads them back. A save copies the
 * areas together, tags the copy, writes it to a temporary file and renames that over the vault. A
 * load parses the whole file before it changes an area, cuts three of the maps to their limits and
 * installs the rest. The restore at start-up notes in the connection area whether the file was
 * unreadable or damaged; a later save to it then refuses, or sets the damaged file aside first.
 */
#include "vault/vault.h"

#include <mutex>
#include <tuple>

#include "halvo_bridge/integrity_tag.h"
#include "support/damaged_files.h"
#include "support/environment.h"
#include "support/files.h"
#include "support/json_reader.h"
#include "vault/snapshot.h"

namespace oxel {
namespace {

using Snapshot = OxelPersistentVaultSnapshot;

constexpr std::string_view kVaultName = "Der Tresor";

// Without a path in the request, the configured one is copied under its lock, which is free again
// on return.
std::string chosen_path(const VaultAreas& areas, const std::optional<std::string>& path) {
  return path ? *path : areas.connection_config.lock()->vault_file_path;
}

VaultOperationReport report_on(const Snapshot& snapshot, VaultOperation operation, std::string path,
                               std::size_t bytes) {
  return {.operation = operation,
          .vault_file_path = std::move(path),
          .bytes_on_disk = bytes,
          .snapshot_integrity_hash = snapshot.snapshot_integrity_hash,
          .cached_nodes_count = snapshot.cached_graph_nodes.size(),
          .hard_rules_count = snapshot.hard_rules.size(),
          .episodic_loops_count = snapshot.episodic_loops.size(),
          .north_star_goals_count = snapshot.north_star_goals.size()};
}

// The tag covers the four maps and the save time. The policy vector, safe twin, cadence and
// settings do not enter it, so a change to them alone leaves the tag as it was.
std::string integrity_tag_of(const Snapshot& snapshot) {
  const auto maps =
      std::tie(snapshot.cached_graph_nodes, snapshot.hard_rules, snapshot.episodic_loops, snapshot.north_star_goals);
  return vault_integrity_tag(to_json(maps), snapshot.saved_at_epoch_sec);
}

Result<void> move_into_place(const std::string& from, const std::string& to) {
  const Result<void> renamed = rename_file(from, to);
  if (!renamed) return fail("Failed atomic rename {} -> {}: {}", from, to, renamed.error());
  return {};
}

/// A vault that is a symbolic link stays one: the file it leads to is replaced. Takes the `connection_config` lock
/// only to read and clear what start-up found of the file, not while it writes.
Result<void> write_vault_file(const std::string& vault_path, std::string_view text,
                              const GuardedView<ConnectionConfigArea>& connection) {
  std::optional<std::string> unread_vault_path, damaged_vault_path;
  {
    const auto area = connection.lock();
    unread_vault_path = area->unread_vault_path;
    damaged_vault_path = area->damaged_vault_path;
  }
  // What the unread file holds is unknown, and a save would destroy it. Saves to other files still
  // go through.
  if (unread_vault_path && is_same_file(*unread_vault_path, vault_path))
    return fail("Vault file {} could not be read at start-up and is not replaced; load it once it can be read",
                vault_path);
  // A rename over a link would replace the link itself, so the links are followed first. The
  // temporary file then lies beside the real one, as a rename cannot cross file systems.
  const std::string path = followed_links(vault_path);
  const std::string temporary = path + ".tmp";
  std::ignore = ensure_directory(Path(path).parent_path());  // The write reports what is wrong.
  const Result<void> written = write_new_file(temporary, text, Mode::Private);
  if (!written) return fail("Failed writing temp vault {}: {}", temporary, written.error());

  // The damaged file is set aside only after the new text is written, so a failed write leaves it
  // where it was. If it cannot be kept, the save stops before the rename that would replace it.
  if (damaged_vault_path && is_same_file(*damaged_vault_path, path)) {
    const Result<Path> kept = set_aside_state_file(kVaultName, *damaged_vault_path);
    if (!kept) return fail("Failed to keep the damaged vault {}: {}", *damaged_vault_path, kept.error());
    std::optional<std::string>& still_damaged = connection.lock()->damaged_vault_path;
    if (still_damaged == damaged_vault_path) still_damaged.reset();
  }
  // Only this step puts the new text under the vault's name.
  return move_into_place(temporary, path);
}

/// One consistent state: every area is held while it is copied, and released before anything is written.
Snapshot copy_of_areas(const VaultAreas& areas) {
  const auto graph_cache = areas.graph_cache.lock();
  const auto policy = areas.policy.lock();
  const auto open_loops = areas.open_loops.lock();
  const auto goals = areas.north_star_goals.lock();
  const auto cadence = areas.relationship_cadence.lock();
  // The connection is locked before the LLM settings, as in install_settings. With the order
  // reversed in one of them, a save and a load could block each other for good.
  const auto connection = areas.connection_config.lock();
  const auto llm = areas.llm.lock();
  // Version and time keep their defaults; the tag stays empty until save_vault computes it.
  return {.cached_graph_nodes = graph_cache->node_map.entries(),
          .policy_vector = policy->policy_vector,
          .hard_rules = policy->hard_rules,
          .active_safe_twin = policy->active_safe_twin,
          .episodic_loops = open_loops->loops,
          .north_star_goals = goals->goals,
          .relationship_cadence = *cadence,
          .llm_config = llm->config,
          .gateway_config = connection->gateway_settings};
}

/// Saves run one at a time, each copying the state once it is its turn, so that an older state never replaces the
/// file of a newer one.
std::mutex& turn_to_save() {
  static std::mutex turn;
  return turn;
}

/// "3 harte Regeln über der Grenze von 100 wurden nicht übernommen: a, b, c."
template <class Entries>
void bound(Entries& entries, std::size_t limit, std::string_view kind, Texts& not_taken) {
  // At exactly the limit nothing is cut and no message is added.
  if (entries.size() <= limit) return;
  constexpr std::size_t kNamedIds = 5;
  Texts ids;
  // The maps are sorted by id, so the entries beyond the limit are those with the highest ids, not
  // the latest added.
  for (auto entry = std::next(entries.begin(), limit); entry != entries.end() && ids.size() < kNamedIds; ++entry)
    ids.push_back(entry->first);
  const std::size_t left = entries.size() - limit;
  // With a limit of 100, 103 entries leave 3, all named. 107 leave 7: five are named and ", …"
  // stands for the other two.
  not_taken.push_back(fmt::format("{} {} über der Grenze von {} wurden nicht übernommen: {}{}.", left, kind, limit,
                                  fmt::join(ids, ", "), left > ids.size() ? ", …" : ""));
  entries.erase(std::next(entries.begin(), limit), entries.end());
}

// Cuts the maps in place and returns one message for each that was too long. The graph nodes are
// not limited here.
Texts bound_personal_context(Snapshot& snapshot) {
  Texts not_taken;
  bound(snapshot.hard_rules, kMaxHardRules, "harte Regeln", not_taken);
  bound(snapshot.episodic_loops, kMaxOpenLoops, "offene Anliegen", not_taken);
  bound(snapshot.north_star_goals, kMaxNorthStarGoals, "Ziele", not_taken);
  return not_taken;
}

// Moves the maps out of the snapshot, so whatever needs their sizes must run before.
void install_personal_context(const VaultAreas& areas, Snapshot& snapshot) {
  GraphNodeMap node_map(std::move(snapshot.cached_graph_nodes));
  // The purge works on a local map, so the cache is locked only for the final move.
  purge_placeholder_answers(node_map);
  areas.graph_cache.lock()->node_map = std::move(node_map);
  {
    // One lock spans all three assignments, so no reader of the policy sees new rules beside an
    // old vector.
    const auto policy = areas.policy.lock();
    policy->policy_vector = snapshot.policy_vector;
    policy->hard_rules = std::move(snapshot.hard_rules);
    policy->active_safe_twin = std::move(snapshot.active_safe_twin);
  }
  areas.open_loops.lock()->loops = std::move(snapshot.episodic_loops);
  areas.north_star_goals.lock()->goals = std::move(snapshot.north_star_goals);
  *areas.relationship_cadence.lock() = snapshot.relationship_cadence;
}

void install_settings(const VaultAreas& areas, const Snapshot& snapshot) {
  const auto connection = areas.connection_config.lock();
  const auto llm = areas.llm.lock();
  adopt_stored_llm_settings(llm->config, snapshot.llm_config);

  GatewayConnectionConfig& gateway = connection->gateway_settings;
  adopt_stored_gateway_settings(gateway, snapshot.gateway_config);
  // Comes after both adoptions because it reads the gateway settings as they now stand. A blank
  // URL leaves the proxy endpoint alone.
  if (gateway.auto_sync_llm_proxy && !is_blank(gateway.gateway_url))
    llm->config.halvo_proxy_endpoint = gateway.gateway_url;
}

}  // namespace

Result<VaultOperationReport> save_vault(const VaultAreas& areas, const std::optional<std::string>& path) {
  // Taken before the state is copied, not just before the write.
  const std::scoped_lock one_save_at_a_time(turn_to_save());
  const std::string target = chosen_path(areas, path);
  Snapshot snapshot = copy_of_areas(areas);
  // Set before the snapshot becomes text, so that the file carries its own tag.
  snapshot.snapshot_integrity_hash = integrity_tag_of(snapshot);

  const std::string text = to_pretty_json(snapshot);
  OXEL_TRY(write_vault_file(target, text, areas.connection_config));
  return report_on(snapshot, VaultOperation::AtomicDiskSave, target, text.size());
}

Result<VaultOperationReport> load_vault(const VaultAreas& areas, const std::optional<std::string>& path) {
  const std::string source = chosen_path(areas, path);
  const Result<std::string> text = read_file(source);
  if (!text) return fail("Could not read vault file {}: {}", source, text.error());
  Result<Snapshot> snapshot = read_json<Snapshot>(*text);
  // Up to here no area has been touched: a file that cannot be read or parsed leaves the running
  // state as it was.
  if (!snapshot) return fail("Invalid vault JSON: {}", snapshot.error());

  // Counted before the cut and the move, so the report tells what the file holds: 103 rules are
  // reported as 103 even if only 100 are taken.
  VaultOperationReport report = report_on(*snapshot, VaultOperation::AtomicDiskLoad, source, text->size());
  report.not_taken_de = bound_personal_context(*snapshot);
  install_personal_context(areas, *snapshot);
  install_settings(areas, *snapshot);
  std::optional<std::string>& unread = areas.connection_config.lock()->unread_vault_path;
  if (unread && is_same_file(*unread, source)) unread.reset();
  return report;
}

// A file that cannot be read, is no JSON object or has another schema version is no vault.
bool is_vault_file(const std::string& path) {
  const Result<std::string> text = read_file(path);
  const std::optional<Json> content = text ? parse_json(*text) : std::nullopt;
  return content && content->is_object() && content->value("schema_version", Json()) == Snapshot().schema_version;
}

void restore_vault(const VaultAreas& areas) {
  // Copied out first, since load_vault locks the same area itself.
  const std::string path = areas.connection_config.lock()->vault_file_path;
  const auto loaded = load_vault(areas, path);
  if (loaded) {
    for (const std::string& left : loaded->not_taken_de) warn(fmt::format("Tresor {}: {}", path, left));
    return;
  }
  // The verdict is only recorded here; write_vault_file acts on it at the next save. Other
  // verdicts than these two leave no mark.
  const UnloadedStateFile unloaded = judge_unloaded_state_file(kVaultName, path, loaded.error());
  const auto connection = areas.connection_config.lock();
  if (unloaded == UnloadedStateFile::Unreadable)
    connection->unread_vault_path = path;
  else if (unloaded == UnloadedStateFile::Damaged && is_file(path))  // A directory named by mistake must not be moved.
    connection->damaged_vault_path = path;
}

}  // namespace oxel
