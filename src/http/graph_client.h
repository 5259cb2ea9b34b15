#pragma once

/// The client of the gateway's graph and catalogue routes.

#include "http/exchange.h"
#include "support/json.h"

namespace oxel {

struct GraphBackend {
  /// "https://host:port", "http://host:port" or, meaning the latter, "host:port".
  std::string_view address;
  std::string_view api_key;
  /// Already in Base64.
  std::string_view basic_token;
};

struct GraphReply {
  /// Only from a reply with status 200; text around a JSON object is dropped.
  std::optional<Json> value;
  /// Whether the gateway may have seen the request, even if it gave no usable answer.
  bool request_written = false;
};

/// Fails silently: the caller tries the next address or answers locally. `body` is JSON text.
GraphReply graph_backend_json_request(const GraphBackend& backend, std::string_view method, std::string_view path,
                                      std::optional<std::string_view> body, const HttpTimeouts& timeouts);

}  // namespace oxel
