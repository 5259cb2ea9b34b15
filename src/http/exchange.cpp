#include "http/exchange.h"

#include "http/transports.h"
#include "http/url.h"

namespace oxel {

std::optional<std::string> HttpResponse::header(std::string_view lower_case_name) const {
  const auto found = headers.find(lower_case_name);
  return found == headers.end() ? std::nullopt : std::optional(found->second);
}

HttpExchange http_exchange(const HttpRequest& request) {
  if (has_control_char(request.method) || has_control_char(request.origin) || has_control_char(request.path) ||
      std::ranges::any_of(request.headers, has_control_char))
    return {.fault = HttpFault::UnsafeRequest, .reason = "control character in method, host, path or header"};
  return split_url(request.origin).secure ? exchange_through_curl(request) : exchange_over_socket(request);
}

}  // namespace oxel
