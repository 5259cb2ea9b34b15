#include "edition_updater/container_install.h"

#include <atomic>
#include <tuple>

#include "edition_updater/digest.h"
#include "http/gateway_client.h"
#include "support/encoding.h"

namespace oxel {
namespace {

constexpr Milliseconds kDownloadTimeout{15000};
/// A longer id could not become a file name.
constexpr std::size_t kMaxGroupIdChars = 255;

Result<void> check_group_id(std::string_view group_id) {
  if (group_id.empty()) return fail("Empty group_id");
  // Servers read these as steps in the path, however they are encoded.
  if (is_one_of(group_id, {".", ".."})) return fail("Invalid group_id '{}'", group_id);
  if (first_chars(group_id, kMaxGroupIdChars) != group_id) return fail("group_id is too long");
  return {};
}

/// Different ids can map to one name, which then belongs to the group that came first.
Result<std::string> container_file_name(const LocalKaacRegistryState& registry, std::string_view group_id) {
  std::string name;
  for (const char32_t c : to_chars(group_id)) name += is_ascii_alphanumeric(c) || c == '-' ? static_cast<char>(c) : '_';
  name += ".kaac";
  for (const auto& [owner, record] : registry.installed_containers)
    if (owner != group_id && Path(record.file_path).filename() == name)
      return fail("Container file {} already belongs to group '{}'", name, owner);
  return name;
}

Result<HttpResponse> download_container(const GatewayConnectionConfig& gateway, std::string_view group_id) {
  const std::string path = "/api/v1/kaac/download/" + percent_encode(group_id);
  auto reply = gateway_http_request({gateway.gateway_url, gateway.api_key}, "GET", path, {}, kDownloadTimeout);
  if (reply && (reply->status != 200 || reply->body.empty()))
    return fail("Gateway returned HTTP {} for .kaac download '{}'", reply->status, group_id);
  return reply;
}

/// Each download has a name of its own, so that two at once cannot take each other's file.
Path temporary_name(const Path& path) {
  static std::atomic<std::uint64_t> downloads = 0;
  return with_suffix(path, fmt::format(".{}.tmp", ++downloads));
}

LocalKaacContainerRecord describe_container(std::string_view group_id, const Path& path, const HttpResponse& download,
                                            const std::optional<KaacCatalogDescriptor>& entry) {
  std::optional<std::string> digest = download.header("x-kaac-merkle-root");
  if (!digest) digest = entry ? entry->merkle_root_blake3 : digest_hex64("KAAC_CONTAINER:", download.body);
  std::optional<std::string> signature = download.header("x-kaac-signature");
  if (!signature) signature = entry ? entry->signature_hmac : digest_hex64("KAAC_SIG:", *digest);
  return {.group_id = std::string(group_id),
          .name = entry ? entry->name : fmt::format("KaaC Container ({})", group_id),
          .file_path = path,
          .size_bytes = download.body.size(),
          .merkle_root_blake3 = *digest,
          .signature_hmac = *signature,
          .last_synced_epoch_sec = unix_now_or_fixed()};
}

}  // namespace

void remove_unfinished_downloads(const EditionProfile& profile) {
  const Path folder = kaac_containers_dir(profile);
  for (const Path& entry : list_directory(folder).value_or(std::vector<Path>()))
    if (entry.native().ends_with(".tmp")) remove_leftover(entry);
}

Result<DownloadedContainer> download_kaac_container(const ActiveEdition& active, const GatewayConnectionConfig& gateway,
                                                    std::string_view group_id,
                                                    const std::optional<KaacCatalogDescriptor>& entry) {
  group_id = trim(group_id);
  OXEL_TRY(check_group_id(group_id));
  OXEL_ASSIGN(const std::string file_name, container_file_name(active.registry, group_id));
  OXEL_ASSIGN(const HttpResponse download, download_container(gateway, group_id));
  const Path path = kaac_containers_dir(active.profile) / file_name;
  const Path temporary = temporary_name(path);
  if (const Result<void> written = write_new_file(temporary, download.body, Mode::Shared); !written)
    return fail("Failed to write .kaac temp file {}: {}", temporary.native(), written.error());
  return DownloadedContainer{active.profile.edition_slug, describe_container(group_id, path, download, entry),
                             temporary};
}

Result<LocalKaacContainerRecord> record_kaac_container(ActiveEdition& active, const DownloadedContainer& download) {
  const LocalKaacContainerRecord& record = download.record;
  const auto placed = [&]() -> Result<void> {
    if (active.profile.edition_slug != download.edition_slug)
      return fail("Edition switched during the .kaac download '{}'", record.group_id);
    OXEL_TRY(container_file_name(active.registry, record.group_id));
    if (const Result<void> renamed = rename_file(download.temporary, record.file_path); !renamed)
      return fail("Failed to rename .kaac file {}: {}", record.file_path, renamed.error());
    return {};
  }();
  if (!placed) {
    std::ignore = remove_file(download.temporary);
    return std::unexpected(placed.error());
  }

  LocalKaacRegistryState& registry = active.registry;
  if (!is_one_of(record.group_id, registry.subscribed_groups)) registry.subscribed_groups.push_back(record.group_id);
  registry.installed_containers[record.group_id] = record;
  OXEL_TRY(save_kaac_registry(active.profile, registry));
  return record;
}

Result<LocalKaacContainerRecord> install_kaac_container(ActiveEdition& active, const GatewayConnectionConfig& gateway,
                                                        std::string_view group_id,
                                                        const std::optional<KaacCatalogDescriptor>& entry) {
  OXEL_ASSIGN(const DownloadedContainer download, download_kaac_container(active, gateway, group_id, entry));
  return record_kaac_container(active, download);
}

}  // namespace oxel
