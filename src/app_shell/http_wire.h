#pragma once

/// One HTTP/1.1 request in and one reply out. The only place that includes Beast, which is slow to compile.

#include <expected>
#include <optional>
#include <string>

#include "routing/response.h"
#include "support/descriptor.h"

namespace oxel {

inline constexpr std::size_t kMaxRequestBodyBytes = 16 << 20;

struct WireRequest {
  std::string method;
  std::string target;
  std::optional<std::string> host;
  std::optional<std::string> origin;
  /// What a browser says of the page that made the request: "same-origin", "cross-site", "none" and so on.
  std::optional<std::string> fetch_site;
  std::optional<std::string> authorization;
  std::string body;
};

/// Why a request is turned away unrouted, and the path that it was for once its head has come.
struct WireRefusal {
  std::uint16_t status = 400;
  std::string message;
  std::string target;
};

/// Reads a whole request from a non-blocking socket, or says why to turn the client away: 400 for what is malformed
/// or cut short (also a second Host, an HTTP/1.1 request without one, and a transfer coding other than chunked), 408
/// after `patience` of silence, 413 for too large a body.
std::expected<WireRequest, WireRefusal> read_request(const Descriptor& socket, Milliseconds patience);

Result<void> write_response(const Descriptor& socket, const AppShellResponse& response, Milliseconds patience);

}  // namespace oxel
