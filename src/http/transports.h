#pragma once

/// The two ways of `http_exchange`, which checks the request before it takes either.

#include "http/exchange.h"

namespace oxel {

/// Tries only the first address that the host resolves to, and reads until the peer closes.
HttpExchange exchange_over_socket(const HttpRequest& request);

/// Headers and body reach curl through pipes. It gets two seconds to connect, and for the whole exchange the read
/// time-out, but at least five seconds.
HttpExchange exchange_through_curl(const HttpRequest& request);

}  // namespace oxel
