#include "app_shell/http_wire.h"

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/status.hpp>
#include <boost/beast/http/string_body.hpp>

#include "support/text.h"

namespace oxel {
namespace {

namespace http = boost::beast::http;
using Parser = http::request_parser<http::string_body>;

constexpr std::uint32_t kMaxHeadBytes = 64 << 10;

template <typename Name>
std::optional<std::string> header(const Parser& parser, Name name) {
  const auto found = parser.get().find(name);
  if (found == parser.get().end()) return std::nullopt;
  return std::string(trim(found->value()));
}

/// Hands the parser all of `buffer` that it can use yet.
boost::beast::error_code feed(Parser& parser, std::string& buffer) {
  boost::beast::error_code error;
  std::size_t used = 0;
  while (!error && used < buffer.size() && !parser.is_done())
    used += parser.put(boost::asio::buffer(buffer) + used, error);
  buffer.erase(0, used);
  if (error == http::error::need_more && buffer.size() <= kMaxHeadBytes) return {};
  return error;
}

/// A request that two parties could read apart: which host it is for, or where its body ends.
std::optional<std::string> ambiguity_in_head(const Parser& parser) {
  const auto& head = parser.get();
  const std::size_t hosts = head.count(http::field::host);
  if (hosts > 1) return "Die Anfrage nennt mehr als einen Host.";
  if (hosts == 0 && head.version() >= 11) return "Einer HTTP/1.1-Anfrage fehlt der Host.";
  const std::size_t codings = head.count(http::field::transfer_encoding);
  if (codings > 1 ||
      (codings == 1 && !equals_ignoring_ascii_case(*header(parser, http::field::transfer_encoding), "chunked")))
    return "Die Anfrage nutzt eine andere Übertragungskodierung als chunked.";
  return std::nullopt;
}

std::unexpected<WireRefusal> refuse(const Parser& parser, std::uint16_t status, std::string message) {
  return std::unexpected(WireRefusal{status, std::move(message), std::string(parser.get().target())});
}

}  // namespace

std::expected<WireRequest, WireRefusal> read_request(const Descriptor& socket, Milliseconds patience) {
  Parser parser;
  parser.header_limit(kMaxHeadBytes);
  parser.body_limit(kMaxRequestBodyBytes);
  std::string buffer;
  for (bool invited = false; !parser.is_done();) {
    if (!invited && parser.is_header_done()) {
      invited = true;
      if (const auto ambiguity = ambiguity_in_head(parser)) return refuse(parser, 400, *ambiguity);
      if (equals_ignoring_ascii_case(header(parser, http::field::expect).value_or(""), "100-continue"))
        std::ignore =
            socket.write_all("HTTP/1.1 100 Continue\r\n\r\n", Deadline(patience));  // A gone client fails to read.
    }
    const Result<std::size_t> received = socket.read_some(buffer, Deadline(patience));
    if (!received) return refuse(parser, 408, "Die Anfrage kam nicht rechtzeitig an.");
    if (*received == 0) return refuse(parser, 400, "Die Anfrage ist unvollständig.");
    const auto error = feed(parser, buffer);
    if (error == http::error::body_limit) return refuse(parser, 413, "Die Anfrage ist größer als 16 MiB.");
    if (error) return refuse(parser, 400, "Die Anfrage ist kein gültiges HTTP: " + error.message());
  }
  if (const auto ambiguity = ambiguity_in_head(parser)) return refuse(parser, 400, *ambiguity);
  return WireRequest{.method = std::string(parser.get().method_string()),
                     .target = std::string(parser.get().target()),
                     .host = header(parser, http::field::host),
                     .origin = header(parser, http::field::origin),
                     .fetch_site = header(parser, "Sec-Fetch-Site"),
                     .authorization = header(parser, http::field::authorization),
                     .body = std::move(parser.get().body())};
}

Result<void> write_response(const Descriptor& socket, const AppShellResponse& response, Milliseconds patience) {
  const std::string_view reason = http::obsolete_reason(http::int_to_status(response.status));
  // Proxies and browsers must not hold back an event stream to cache it.
  const bool event_stream = response.content_type.starts_with("text/event-stream");
  std::string bytes = fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}"
      "X-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nConnection: close\r\n\r\n",
      response.status, reason, response.content_type, response.body.size(),
      event_stream ? "Cache-Control: no-cache\r\n" : "");
  bytes += response.body;
  return socket.write_all(bytes, Deadline(patience));
}

}  // namespace oxel
