#include "http/exchange.h"

#include "http/refusal_memory.h"
#include "http/transports.h"
#include "http/url.h"

namespace oxel {
namespace {

bool is_unsafe(const HttpRequest& request) {
  return has_control_char(request.method) || has_control_char(request.origin) || has_control_char(request.path) ||
         std::ranges::any_of(request.headers, has_control_char);
}

HttpExchange unsafe_request() {
  return {.fault = HttpFault::UnsafeRequest, .reason = "control character in method, host, path or header"};
}

}  // namespace

std::optional<std::string> HttpResponse::header(std::string_view lower_case_name) const {
  const auto found = headers.find(lower_case_name);
  return found == headers.end() ? std::nullopt : std::optional(found->second);
}

HttpExchange http_exchange(const HttpRequest& request) {
  if (is_unsafe(request)) return unsafe_request();
  return split_url(request.origin).secure ? exchange_through_curl(request) : exchange_over_socket(request);
}

std::optional<HttpExchange> foregone_exchange(const HttpRequest& request) {
  if (is_unsafe(request)) return unsafe_request();
  const UrlParts url = split_url(request.origin);
  if (url.secure) return std::nullopt;
  if (const HttpExchange* refusal = RefusalMemory::recall(url.plain_host_port())) return *refusal;
  return std::nullopt;
}

}  // namespace oxel
