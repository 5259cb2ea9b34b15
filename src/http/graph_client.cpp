#include "http/graph_client.h"

#include <fmt/format.h>

#include "http/response_text.h"

namespace oxel {
namespace {

/// Broken framing does not matter here, since a JSON object that was cut short does not parse.
std::optional<Json> reply_value(const HttpResponse& response) {
  if (response.status != 200 || !is_valid_utf8(response.body)) return std::nullopt;
  if (std::optional<Json> whole = parse_json(trim(response.body))) return whole;
  return parse_json(salvage_json_object(response.body));
}

}  // namespace

GraphReply graph_backend_json_request(const GraphBackend& backend, std::string_view method, std::string_view path,
                                      std::optional<std::string_view> body, const HttpTimeouts& timeouts) {
  Texts headers = {"Accept: application/json", fmt::format("X-API-Key: {}", backend.api_key),
                   fmt::format("Authorization: Basic {}", backend.basic_token)};
  if (body) headers.insert(headers.begin(), "Content-Type: application/json");

  const HttpExchange exchange = http_exchange({method, backend.address, path, std::move(headers), body, timeouts});
  GraphReply reply{.request_written = exchange.request_written()};
  if (!exchange.fault || exchange.fault == HttpFault::BrokenBody) reply.value = reply_value(exchange.response);
  return reply;
}

}  // namespace oxel
