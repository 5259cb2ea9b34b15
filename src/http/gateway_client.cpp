#include "http/gateway_client.h"

#include "http/url.h"
#include "support/version.h"

namespace oxel {
namespace {

constexpr std::size_t kMaxDownloadBytes = 256 << 20;

Failure gateway_failure(const HttpExchange& exchange, std::string_view host) {
  switch (*exchange.fault) {
    case HttpFault::UnsafeRequest: return fail("Request refused: {}", exchange.reason);
    case HttpFault::NoCurl: return fail("Failed to invoke curl for HTTPS {}: {}", host, exchange.reason);
    case HttpFault::Resolve: return fail("DNS/Addr error for {}: {}", host, exchange.reason);
    case HttpFault::Connect: return fail("Connect failed to {}: {}", exchange.peer, exchange.reason);
    case HttpFault::WriteHead: return fail("Write header failed: {}", exchange.reason);
    case HttpFault::WriteBody: return fail("Write body failed: {}", exchange.reason);
    case HttpFault::Read:
    case HttpFault::BrokenBody: return fail("Read failed: {}", exchange.reason);
    case HttpFault::MissingHeaderSeparator: break;
  }
  return fail("Invalid HTTP response (missing header separator)");
}

}  // namespace

Result<HttpResponse> gateway_http_request(const GatewayAccess& gateway, std::string_view method, std::string_view path,
                                          std::optional<std::string_view> body, Milliseconds timeout) {
  Texts headers = {fmt::format("X-API-Key: {}", gateway.api_key),
                   fmt::format("User-Agent: OxelEditionUpdater/{}", kProgramVersion)};
  if (body) headers.push_back("Content-Type: application/json");

  const std::string origin = normalize_gateway_url(gateway.gateway_url);
  HttpExchange exchange =
      http_exchange({method, origin, path, std::move(headers), body, {timeout, timeout, timeout}, kMaxDownloadBytes});
  if (exchange.fault) return gateway_failure(exchange, gateway_host_port(origin));
  if (exchange.response.status == 0) exchange.response.status = 500;
  return std::move(exchange.response);
}

}  // namespace oxel
