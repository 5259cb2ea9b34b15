#include "http/response_text.h"

#include "support/numbers.h"
#include "support/result.h"

namespace oxel {
namespace {

Result<void> take_body(HttpResponse& response, std::string_view body) {
  response.body = body;
  if (to_ascii_lower(response.header("transfer-encoding").value_or("")).contains("chunked")) {
    DecodedChunks decoded = decode_chunked_body(body);
    if (decoded.complete || !decoded.bytes.empty()) response.body = std::move(decoded.bytes);
    if (!decoded.complete) return fail("chunked body is cut short or malformed");
  } else if (const auto length = parse_integer<std::size_t>(response.header("content-length").value_or(""))) {
    if (body.size() < *length) return fail("body ends after {} of {} bytes", body.size(), *length);
  }
  return {};
}

}  // namespace

DecodedChunks decode_chunked_body(std::string_view framed) {
  DecodedChunks decoded;
  while (const auto cut = split_once(framed, "\r\n")) {
    const auto [size_line, rest] = *cut;
    const auto size = parse_integer<std::size_t>(trim(size_line.substr(0, size_line.find(';'))), 16);
    decoded.complete = size == 0U;
    if (!size || decoded.complete) break;
    decoded.bytes += rest.substr(0, *size);
    if (*size > rest.size() || !rest.substr(*size).starts_with("\r\n")) break;
    framed = rest.substr(*size + 2);
  }
  return decoded;
}

HttpResponse read_http_head(std::string_view head) {
  const std::string text = to_valid_utf8(head);
  const std::vector<std::string_view> lines = split_lines(text);
  if (lines.empty()) return {};

  HttpResponse response{.status_line = std::string(lines.front())};
  if (const auto words = split_words(lines.front()); words.size() > 1)
    response.status = parse_integer<std::uint16_t>(words[1]).value_or(0);
  for (const std::string_view line : std::span(lines).subspan(1))
    if (const auto header = split_once(line, ":"))
      response.headers[to_lower(trim(header->first))] = trim(header->second);
  return response;
}

HttpExchange read_http_response(std::string_view bytes) {
  const auto parts = split_once(bytes, "\r\n\r\n");
  if (!parts) return {.response = read_http_head(bytes), .fault = HttpFault::MissingHeaderSeparator};

  HttpExchange exchange{.response = read_http_head(parts->first)};
  if (const Result<void> taken = take_body(exchange.response, parts->second); !taken) {
    exchange.fault = HttpFault::BrokenBody;
    exchange.reason = taken.error();
  }
  return exchange;
}

std::string_view salvage_json_object(std::string_view text) {
  const std::size_t first = text.find('{');
  const std::size_t last = text.rfind('}');
  return last != text.npos && first < last ? text.substr(first, last - first + 1) : trim(text);
}

}  // namespace oxel
