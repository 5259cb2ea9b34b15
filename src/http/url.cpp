#include "http/url.h"

#include <fmt/format.h>

#include "support/text.h"

namespace oxel {
namespace {

constexpr std::string_view kPlainScheme = "http://";
constexpr std::string_view kSecureScheme = "https://";

bool is_slash(char32_t character) { return character == '/'; }

bool take_scheme(std::string_view& url, std::string_view scheme) {
  const bool found = equals_ignoring_ascii_case(url.substr(0, scheme.size()), scheme);
  if (found) url.remove_prefix(scheme.size());
  return found;
}

}  // namespace

std::string normalize_gateway_url(std::string_view url) {
  url = trim_end(trim(url), is_slash);
  if (url.empty()) return std::string(kDefaultGatewayUrl);
  const std::string_view scheme = url.starts_with(kSecureScheme) ? kSecureScheme : kPlainScheme;
  if (url.starts_with(scheme)) url.remove_prefix(scheme.size());
  const std::string_view host = url.substr(0, url.find('/'));
  return fmt::format("{}{}{}", scheme, host, host.contains(':') ? "" : ":9981");
}

std::string gateway_host_port(std::string_view url) { return split_url(normalize_gateway_url(url)).authority; }

UrlParts split_url(std::string_view url) {
  url = trim(url);
  UrlParts parts{.secure = take_scheme(url, kSecureScheme)};
  while (take_scheme(url, kPlainScheme) || take_scheme(url, kSecureScheme)) continue;
  parts.authority = url.substr(0, url.find('/'));
  if (const std::string_view path = trim(url.substr(parts.authority.size()), is_slash); !path.empty())
    parts.base_path = fmt::format("/{}", path);
  return parts;
}

std::string url_host(std::string_view url) {
  const std::string authority = split_url(url).authority;
  std::string_view host = std::string_view(authority).substr(0, authority.find_first_of("?#"));
  if (const std::size_t user_end = host.rfind('@'); user_end != host.npos) host.remove_prefix(user_end + 1);
  return to_ascii_lower(host.starts_with('[') ? host.substr(1, host.find(']') - 1) : host.substr(0, host.rfind(':')));
}

std::string join_base_path(std::string_view base_path, std::string_view path) {
  base_path = trim_end(base_path, is_slash);
  if (path.starts_with(base_path)) return std::string(path);
  const std::string_view last_segment = base_path.substr(std::min(base_path.rfind('/'), base_path.size()));
  if (is_one_of(last_segment, {"/v1", "/v4", "/openai", "/v1beta"}) && path.starts_with("/v1/")) path.remove_prefix(3);
  return fmt::format("{}{}", base_path, path);
}

std::string join_endpoint_url(std::string_view base_url, std::string_view path) {
  const UrlParts parts = split_url(base_url);
  return parts.origin() + join_base_path(parts.base_path, path);
}

}  // namespace oxel
