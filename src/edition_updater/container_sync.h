#pragma once

#include "edition_updater/container_install.h"

namespace oxel {

struct KaacSyncReport {
  std::string edition;
  std::string gateway_url;
  /// The store answered with status 200.
  bool gateway_reachable = false;
  Texts subscribed_groups;
  Texts up_to_date_groups;
  Texts updated_or_installed_groups;
  std::vector<KaacCatalogDescriptor> available_store_catalog;
  std::uint64_t local_installed_count = 0;
  std::string status_message;
};
BOOST_DESCRIBE_STRUCT(KaacSyncReport, (),
                      (edition, gateway_url, gateway_reachable, subscribed_groups, up_to_date_groups,
                       updated_or_installed_groups, available_store_catalog, local_installed_count, status_message))

/// What the store offered, and the downloads of its updates.
struct KaacSyncDownloads {
  /// Nothing when the store is away; null when it answered with something that is not JSON.
  std::optional<Json> answer;
  std::vector<Result<DownloadedContainer>> downloads;
  /// The group of each download, in the same order.
  Texts groups;
};

/// The half of a sync that talks to the store, done on a copy of the area so that no lock is held meanwhile: tells the
/// store what is installed and downloads the updates it offers.
KaacSyncDownloads fetch_kaac_updates(const ActiveEdition& active, const GatewayConnectionConfig& gateway);

/// The local half: installs what was downloaded, where one that fails does not stop the others. The attempt is
/// recorded in the registry even when the store was away.
KaacSyncReport finish_kaac_sync(ActiveEdition& active, const GatewayConnectionConfig& gateway,
                                const KaacSyncDownloads& fetched);

/// Both halves at once.
KaacSyncReport sync_kaac_containers(ActiveEdition& active, const GatewayConnectionConfig& gateway);

}  // namespace oxel
