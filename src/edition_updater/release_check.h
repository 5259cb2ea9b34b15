#pragma once

/// Asks the gateway whether there is a newer release. It only reports: nothing is downloaded or verified.

#include <optional>
#include <vector>

#include "edition_updater/profile.h"
#include "halvo_bridge/gateway_config.h"

namespace oxel {

struct ClientReleaseInfo {
  std::string edition;
  std::string version;
  std::string os;
  std::string arch;
  std::string blake3_hash;
  std::string signature_seal;
  std::string download_url;
  std::uint64_t size_bytes = 0;
  std::string release_notes;
  std::string published_at;
};
BOOST_DESCRIBE_STRUCT(ClientReleaseInfo, (),
                      (edition, version, os, arch, blake3_hash, signature_seal, download_url, size_bytes, release_notes,
                       published_at))

struct UpdateCheckReport {
  std::string edition;
  std::string current_version;
  std::string latest_version;
  /// Measured against the staged release if there is one, else against the running program.
  bool update_available = false;
  std::optional<std::string> staged_userspace_version;
  std::optional<std::string> staged_binary_path;
  std::optional<std::string> appimage_env_path;
  /// Absent when the gateway gave no usable answer.
  std::optional<ClientReleaseInfo> latest_release;
  std::string status_message;
};
BOOST_DESCRIBE_STRUCT(UpdateCheckReport, (),
                      (edition, current_version, latest_version, update_available, staged_userspace_version,
                       staged_binary_path, appimage_env_path, latest_release, status_message))

UpdateCheckReport check_for_update(const EditionProfile& profile, const GatewayConnectionConfig& gateway);

/// The runs of digits that fit 64 bits: 1, 10, 3, 2 for "1.10.3-rc2".
std::vector<std::uint64_t> parse_version(std::string_view text);

/// Component by component; a missing one counts as 0.
bool is_newer_version(std::string_view candidate, std::string_view base);

}  // namespace oxel
