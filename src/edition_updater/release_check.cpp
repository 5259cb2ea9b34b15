#include "edition_updater/release_check.h"

#include "edition_updater/staged_release.h"
#include "http/gateway_client.h"
#include "support/environment.h"
#include "support/json_reader.h"
#include "support/version.h"

namespace oxel {
namespace {

constexpr Milliseconds kReleaseTimeout{4000};

std::optional<ClientReleaseInfo> fetch_latest_release(const EditionProfile& profile,
                                                      const GatewayConnectionConfig& gateway) {
  const std::string path = fmt::format("/api/v1/client/releases/latest?edition={}&os={}&arch={}", profile.edition_slug,
                                       kProgramOs, kProgramArch);
  const auto reply = gateway_http_request({gateway.gateway_url, gateway.api_key}, "GET", path, {}, kReleaseTimeout);
  if (reply && reply->status == 200)
    if (auto release = read_json<ClientReleaseInfo>(reply->body)) return std::move(*release);
  return std::nullopt;
}

}  // namespace

UpdateCheckReport check_for_update(const EditionProfile& profile, const GatewayConnectionConfig& gateway) {
  UpdateCheckReport report{.edition = profile.edition_slug,
                           .current_version = std::string(kProgramVersion),
                           .appimage_env_path = env_unless_blank("APPIMAGE"),
                           .latest_release = fetch_latest_release(profile, gateway),
                           .status_message = "Lokaler Release-Stand aktiv."};
  if (const auto staged = read_staged_release_manifest(profile)) {
    report.staged_userspace_version = staged->version;
    report.staged_binary_path = staged->binary_path;
  }
  const std::string local_version = report.staged_userspace_version.value_or(report.current_version);
  report.latest_version = report.latest_release ? report.latest_release->version : local_version;
  if (report.latest_release) {
    report.update_available = is_newer_version(report.latest_version, local_version);
    report.status_message =
        report.update_available ? "Neues App-Update auf dem Gateway verfügbar." : "App ist auf dem neuesten Stand.";
  }
  return report;
}

std::vector<std::uint64_t> parse_version(std::string_view text) {
  std::vector<std::uint64_t> components;
  for (const std::string_view digits : split_words(text, [](char32_t c) { return !is_ascii_digit(c); }))
    if (const auto component = parse_integer<std::uint64_t>(digits)) components.push_back(*component);
  return components;
}

bool is_newer_version(std::string_view candidate, std::string_view base) {
  std::vector<std::uint64_t> theirs = parse_version(candidate);
  std::vector<std::uint64_t> ours = parse_version(base);
  theirs.resize(std::max(theirs.size(), ours.size()));
  ours.resize(theirs.size());
  return theirs > ours;
}

}  // namespace oxel
