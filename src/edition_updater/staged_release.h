#pragma once

#include <optional>

#include "edition_updater/profile.h"

namespace oxel {

/// A release that an installer has put beside the running one. This program only reads the manifest.
struct StagedUserspaceReleaseManifest {
  std::string edition;
  std::string version;
  std::string binary_path;
  bool appimage_replaced_in_place = false;
  std::string blake3_hash;
  std::string signature_seal;
  std::uint64_t installed_at_epoch_sec = 0;
};
BOOST_DESCRIBE_STRUCT(StagedUserspaceReleaseManifest, (),
                      (edition, version, binary_path, appimage_replaced_in_place, blake3_hash, signature_seal,
                       installed_at_epoch_sec))

/// Nothing when "bin/release_manifest.json" in the edition's data directory is missing or invalid.
std::optional<StagedUserspaceReleaseManifest> read_staged_release_manifest(const EditionProfile& profile);

}  // namespace oxel
