#include "http/model_client.h"

#include <fmt/format.h>

#include "http/response_text.h"
#include "http/url.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kQuotedBodyChars = 240;

Texts model_headers(const ModelEndpointRequest& request, bool secure) {
  Texts headers;
  for (const std::string& header : request.extra_headers)
    if (!is_blank(header)) headers.emplace_back(trim(header));
  if (secure || request.method == "GET") headers.push_back("Accept: application/json");
  if (request.method != "GET") headers.push_back("Content-Type: application/json");
  return headers;
}

std::string plain_fault_text(const HttpExchange& exchange, std::string_view host) {
  switch (*exchange.fault) {
    case HttpFault::Resolve: return fmt::format("Resolve error for {}: {}", host, exchange.reason);
    case HttpFault::Connect: return fmt::format("Connect timeout/refused ({}): {}", host, exchange.reason);
    case HttpFault::WriteHead:
    case HttpFault::WriteBody: return "HTTP write error: " + exchange.reason;
    case HttpFault::MissingHeaderSeparator: return "Malformed HTTP response (missing header separator)";
    default: return "HTTP read error: " + exchange.reason;
  }
}

std::optional<ModelEndpointError> plain_error(const HttpExchange& exchange, std::string_view host) {
  const HttpResponse& response = exchange.response;
  const bool answered = !exchange.fault || exchange.fault == HttpFault::BrokenBody;
  if (answered && !contains_any(response.status_line, {" 200 ", " 201 "}))
    return {{"HTTP status error: " + response.status_line, response.status}};
  if (exchange.fault) return {{plain_fault_text(exchange, host)}};
  if (!is_valid_utf8(response.body)) return {{"HTTP read error: stream did not contain valid UTF-8"}};
  return std::nullopt;
}

/// A server may repeat the key that it refuses, which is the last word of one of the caller's headers.
std::string without_credentials(std::string text, const Texts& headers) {
  for (const std::string& header : headers) {
    const std::string_view line = trim(header);
    text = replace_all(text, line.substr(line.rfind(' ') + 1), "********");
  }
  return text;
}

std::optional<ModelEndpointError> secure_error(const HttpExchange& exchange, std::string_view url,
                                               const Texts& headers) {
  const HttpResponse& response = exchange.response;
  if (exchange.fault == HttpFault::NoCurl)
    return {{fmt::format("Failed to invoke curl for HTTPS {}: {}", url, exchange.reason)}};
  if (response.status / 100 != 2) {
    const std::string detail =
        to_valid_utf8(response.status == 0 ? exchange.reason : without_credentials(response.body, headers));
    return {{fmt::format("HTTPS {} returned HTTP {}: {}", url, response.status,
                         first_chars(trim(detail), kQuotedBodyChars)),
             response.status}};
  }
  if (exchange.fault) return {{fmt::format("HTTPS {} broke off: {}", url, exchange.reason)}};
  return std::nullopt;
}

/// Where `request` goes, and how.
class ModelExchange {
 public:
  explicit ModelExchange(const ModelEndpointRequest& request)
      : request_(request),
        url_(split_url(request.base_url)),
        origin_(url_.origin()),
        path_(join_base_path(url_.base_path, request.path)) {}

  HttpRequest http_request() const {
    return {
        .method = request_.method,
        .origin = origin_,
        .path = path_,
        .headers = model_headers(request_, url_.secure),
        .body = request_.method == "GET" ? std::nullopt : std::optional(request_.body),
        .timeouts = {request_.connect_timeout, std::max(request_.read_timeout, 200ms), 2s},
    };
  }

  std::expected<std::string, ModelEndpointError> answer(const HttpExchange& exchange) const {
    if (exchange.fault == HttpFault::UnsafeRequest)
      return std::unexpected(ModelEndpointError{"Request refused: " + exchange.reason});

    if (auto error = url_.secure ? secure_error(exchange, origin_ + path_, request_.extra_headers)
                                 : plain_error(exchange, url_.plain_host_port())) {
      error->request_written = exchange.request_written();
      return std::unexpected(std::move(*error));
    }
    return to_valid_utf8(salvage_json_object(exchange.response.body));
  }

 private:
  const ModelEndpointRequest& request_;
  const UrlParts url_;
  const std::string origin_;
  const std::string path_;
};

}  // namespace

std::expected<std::string, ModelEndpointError> llm_http_request(const ModelEndpointRequest& request) {
  const ModelExchange exchange(request);
  return exchange.answer(http_exchange(exchange.http_request()));
}

std::optional<ModelEndpointError> foregone_model_error(const ModelEndpointRequest& request) {
  const ModelExchange exchange(request);
  const std::optional<HttpExchange> foregone = foregone_exchange(exchange.http_request());
  if (!foregone) return std::nullopt;
  return exchange.answer(*foregone).error();
}

}  // namespace oxel
