/// The replies of other servers, and the URLs that name them.

#include "http/response_text.h"
#include "http/url.h"
#include "target.h"

void oxel::fuzz::try_input(std::string_view input) {
  const HttpExchange exchange = read_http_response(input);
  // Removing headers and chunk framing can only shorten the text.
  expect(exchange.response.body.size() <= input.size());
  salvage_json_object(exchange.response.body);
  expect(decode_chunked_body(input).bytes.size() <= input.size());

  gateway_host_port(input);
  url_host(input);
  join_endpoint_url(input, "/v1/models");
  const std::string base_path = split_url(input).base_path;
  // A lone slash has to become empty, since it would also end with one. The calls above only have
  // to return.
  expect(base_path.empty() || (base_path.starts_with('/') && !base_path.ends_with('/')));
}
