#pragma once

/// The URLs that users give for the gateway and for model servers. Nothing here fails: any text yields some result.

#include <string>
#include <string_view>

namespace oxel {

inline constexpr std::string_view kDefaultGatewayUrl = "http://127.0.0.1:9981";

/// Scheme, host and port, without a path: "10.0.0.5/api/" is "http://10.0.0.5:9981", a blank text the default.
std::string normalize_gateway_url(std::string_view url);

/// What follows the scheme in the normalised URL: "127.0.0.1:9981".
std::string gateway_host_port(std::string_view url);

struct UrlParts {
  bool secure = false;
  /// Host and port as they were written.
  std::string authority;
  /// Empty, or beginning and not ending with "/".
  std::string base_path;

  std::string origin() const { return (secure ? "https://" : "http://") + authority; }
  /// The authority, with port 80 where it names none.
  std::string plain_host_port() const {
    return authority.contains(':') && !authority.ends_with(']') ? authority : authority + ":80";
  }
};

/// The scheme may have any letter case; without one the URL is plain HTTP.
UrlParts split_url(std::string_view url);

/// The machine that a request to `url` would reach, in lower case and without user, port and brackets:
/// "evil.example" for "localhost:x@evil.example/v1", "::1" for "http://[::1]:11434".
std::string url_host(std::string_view url);

/// `path` below `base_path`, without saying the API version twice: "/x/v1" and "/v1/models" give "/x/v1/models".
std::string join_base_path(std::string_view base_path, std::string_view path);

/// The whole URL of `path` at a model endpoint.
std::string join_endpoint_url(std::string_view base_url, std::string_view path);

}  // namespace oxel
