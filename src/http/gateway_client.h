#pragma once

/// The client of the gateway's release and container routes.

#include "http/exchange.h"
#include "support/result.h"

namespace oxel {

struct GatewayAccess {
  /// In any form that `normalize_gateway_url` takes.
  std::string_view gateway_url;
  std::string_view api_key;
};

/// A whole reply is a success whatever its status, which is 500 where it cannot be read. `body` is JSON text.
Result<HttpResponse> gateway_http_request(const GatewayAccess& gateway, std::string_view method, std::string_view path,
                                          std::optional<std::string_view> body, Milliseconds timeout);

}  // namespace oxel
