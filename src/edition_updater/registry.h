#pragma once

/// Which knowledge containers (".kaac" files) an edition subscribes to and has installed.

#include <map>

#include "edition_updater/profile.h"
#include "support/files.h"

namespace oxel {

struct LocalKaacContainerRecord {
  std::string group_id;
  std::string name;
  std::string file_path;
  std::uint64_t size_bytes = 0;
  /// As the store reported them. Neither is checked against the file; the first tells the store what we have.
  std::string merkle_root_blake3;
  std::string signature_hmac;
  bool subscribed = true;
  bool mounted = true;
  std::uint64_t last_synced_epoch_sec = 0;
};
BOOST_DESCRIBE_STRUCT(LocalKaacContainerRecord, (),
                      (group_id, name, file_path, size_bytes, merkle_root_blake3, signature_hmac, subscribed, mounted,
                       last_synced_epoch_sec))

struct LocalKaacRegistryState {
  std::string edition;
  Texts subscribed_groups;
  /// By group id.
  std::map<std::string, LocalKaacContainerRecord> installed_containers;
  std::uint64_t last_sync_check_epoch_sec = 0;
  std::uint64_t total_auto_updates_applied = 0;
};
BOOST_DESCRIBE_STRUCT(LocalKaacRegistryState, (),
                      (edition, subscribed_groups, installed_containers, last_sync_check_epoch_sec,
                       total_auto_updates_applied))

/// Holds the containers and their registry; created if possible.
Path kaac_containers_dir(const EditionProfile& profile);

/// Without a valid file: the profile's default subscriptions and nothing installed.
LocalKaacRegistryState load_kaac_registry(const EditionProfile& profile);

Result<void> save_kaac_registry(const EditionProfile& profile, const LocalKaacRegistryState& registry);

}  // namespace oxel
