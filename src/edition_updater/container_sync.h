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

/// Tells the store what is installed and installs the updates it offers; one that fails does not stop the others.
/// The attempt is recorded in the registry even when the store is away.
KaacSyncReport sync_kaac_containers(ActiveEdition& active, const GatewayConnectionConfig& gateway);

}  // namespace oxel
