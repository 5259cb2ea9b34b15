/*
 * Turns the gateway settings into one or two addresses to try and sends a sync's graph requests to
 * whichever the caller picks. Both request kinds run through one private method, which adds the
 * credentials prepared by the constructor and records whether anything was sent.
 */
#include "halvo_bridge/gateway_client.h"

#include "http/graph_client.h"
#include "http/url.h"

namespace oxel {

std::vector<GatewayAddress> gateway_candidate_addresses(const GatewayConnectionConfig& settings) {
  std::vector<GatewayAddress> addresses;
  for (const std::string& url : {settings.gateway_url, settings.fallback_url}) {
    GatewayAddress address{normalize_gateway_url(url), gateway_host_port(url)};
    // Only `host_port` is compared, so two URLs that agree there leave one entry, the gateway's
    // own.
    if (addresses.empty() || address.host_port != addresses.front().host_port) addresses.push_back(std::move(address));
  }
  return addresses;
}

GatewayClient::GatewayClient(const GatewayConnectionConfig& settings)
    : addresses_(gateway_candidate_addresses(settings)),
      api_key_(settings.api_key),
      basic_token_(basic_auth_token(settings.api_key)) {}

Json GatewayClient::get(const GatewayAddress& address, std::string_view path, const HttpTimeouts& timeouts) {
  return ask(address, "GET", path, std::nullopt, timeouts);
}

Json GatewayClient::post(const GatewayAddress& address, std::string_view path, std::string_view body,
                         const HttpTimeouts& timeouts) {
  return ask(address, "POST", path, body, timeouts);
}

Json GatewayClient::ask(const GatewayAddress& address, std::string_view method, std::string_view path,
                        std::optional<std::string_view> body, const HttpTimeouts& timeouts) {
  GraphReply reply = graph_backend_json_request({address.url, api_key_, basic_token_}, method, path, body, timeouts);
  // Once true it stays true: a later request that fails to go out must not hide an earlier one.
  has_sent_request_ |= reply.request_written;
  // A missing value becomes JSON null, so callers see every kind of failure alike.
  return std::move(reply.value).value_or(nullptr);
}

}  // namespace oxel
