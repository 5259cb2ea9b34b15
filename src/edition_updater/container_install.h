#pragma once

#include "edition_updater/active_edition.h"
#include "halvo_bridge/gateway_config.h"

namespace oxel {

/// One container as the gateway's store describes it.
struct KaacCatalogDescriptor {
  std::string container_id;
  std::string group_id;
  std::string name;
  std::string description;
  std::uint64_t size_bytes = 0;
  std::string merkle_root_blake3;
  std::string signature_hmac;
  std::string built_at;
  Texts domain_tags;
  Texts recommended_editions;
  std::string download_url;
};
BOOST_DESCRIBE_STRUCT(KaacCatalogDescriptor, (),
                      (container_id, group_id, name, description, size_bytes, merkle_root_blake3, signature_hmac,
                       built_at, domain_tags, recommended_editions, download_url))

/// Downloads the container of a group, subscribes to the group and saves the registry. `entry` supplies the name, and
/// the digest and signature where the download carries none.
///
/// A failure leaves the registry and an earlier container as they were, unless only the saving of the registry fails:
/// then the new container is in place and the running process knows of it.
Result<LocalKaacContainerRecord> install_kaac_container(ActiveEdition& active, const GatewayConnectionConfig& gateway,
                                                        std::string_view group_id,
                                                        const std::optional<KaacCatalogDescriptor>& entry = {});

}  // namespace oxel
