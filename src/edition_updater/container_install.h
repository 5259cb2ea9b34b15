#pragma once

#include "edition_updater/active_edition.h"
#include "halvo_bridge/gateway_config.h"

namespace oxel {

/// Removes what a crash left in the containers' folder: unfinished downloads and the registry's temporary file.
void remove_unfinished_downloads(const EditionProfile& profile);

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

/// A container that has been downloaded and written beside its final place, but is not yet in use.
struct DownloadedContainer {
  std::string edition_slug;
  LocalKaacContainerRecord record;
  Path temporary;
};

/// The half of an install that talks to the store, done on a copy of the area so that no lock is held meanwhile.
/// `entry` supplies the name, and the digest and signature where the download carries none.
Result<DownloadedContainer> download_kaac_container(const ActiveEdition& active, const GatewayConnectionConfig& gateway,
                                                    std::string_view group_id,
                                                    const std::optional<KaacCatalogDescriptor>& entry = {});

/// The local half: puts the container in place, subscribes to its group and saves the registry. Fails, and discards
/// the download, when another edition has become active or another group has taken the file's name since.
///
/// A failure leaves the registry and an earlier container as they were, unless only the saving of the registry fails:
/// then the new container is in place and the running process knows of it.
Result<LocalKaacContainerRecord> record_kaac_container(ActiveEdition& active, const DownloadedContainer& download);

/// Both halves at once.
Result<LocalKaacContainerRecord> install_kaac_container(ActiveEdition& active, const GatewayConnectionConfig& gateway,
                                                        std::string_view group_id,
                                                        const std::optional<KaacCatalogDescriptor>& entry = {});

}  // namespace oxel
