#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "halvo_bridge/gateway_config.h"
#include "http/exchange.h"
#include "support/json.h"

namespace oxel {

struct GatewayAddress {
  /// Normalised. Its scheme decides the transport, so a key meant for HTTPS never travels in the clear.
  std::string url;
  std::string host_port;
};

/// The gateway's address, and then the fallback's if it names another host or port.
std::vector<GatewayAddress> gateway_candidate_addresses(const GatewayConnectionConfig& settings);

/// The graph requests of one sync. A reply is null unless the gateway answered with status 200 and JSON.
class GatewayClient {
 public:
  explicit GatewayClient(const GatewayConnectionConfig& settings);

  /// In the order in which to try them.
  const std::vector<GatewayAddress>& addresses() const { return addresses_; }

  Json get(const GatewayAddress& address, std::string_view path, const HttpTimeouts& timeouts);
  Json post(const GatewayAddress& address, std::string_view path, std::string_view body, const HttpTimeouts& timeouts);

  /// Whether any request has left the device, answered or not. Each one tells of the question or its subject.
  bool has_sent_request() const { return has_sent_request_; }

 private:
  Json ask(const GatewayAddress& address, std::string_view method, std::string_view path,
           std::optional<std::string_view> body, const HttpTimeouts& timeouts);

  std::vector<GatewayAddress> addresses_;
  std::string api_key_;
  std::string basic_token_;
  bool has_sent_request_ = false;
};

}  // namespace oxel
