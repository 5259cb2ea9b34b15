/*
 * Feeds the bytes of a connection through a Beast parser that exists only while a request is being
 * read, and formats the heads of replies. `take` collects bytes in `early_bytes_`, creates the
 * parser when needed, checks the head and tells the caller how to go on. After `Complete`,
 * `take_request` must come before the next `take`: it moves the request out and drops the parser,
 * so that the next request starts afresh with the bytes left over. A refusal takes its target from
 * the parser, so it is built while the parser still exists.
 */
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

// Empty when the field is absent, but an empty string when it is there without a value. Of
// repeated fields it sees the first, which is why `ambiguity_in_head` counts them.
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
  // One `put` may stop early, for instance at the end of the head, so the loop goes on until the
  // bytes run out. Bytes after a finished request stay in `buffer` for the next one.
  while (!error && used < buffer.size() && !parser.is_done())
    used += parser.put(boost::asio::buffer(buffer) + used, error);
  buffer.erase(0, used);
  // `need_more` only means that the unread rest is too short to parse: after "GET / HT" those 8
  // bytes stay in `buffer` and are offered again with the next ones. Past 65536 unread bytes it
  // counts as an error.
  if (error == http::error::need_more && buffer.size() <= kMaxHeadBytes) return {};
  return error;
}

/// A request that two parties could read apart: which host it is for, or where its body ends.
std::optional<std::string> ambiguity_in_head(const Parser& parser) {
  const auto& head = parser.get();
  const std::size_t hosts = head.count(http::field::host);
  if (hosts > 1) return "Die Anfrage nennt mehr als einen Host.";
  // Beast writes HTTP/1.1 as 11 and HTTP/1.0 as 10, so a 1.0 request may come without a Host.
  if (hosts == 0 && head.version() >= 11) return "Einer HTTP/1.1-Anfrage fehlt der Host.";
  const std::size_t codings = head.count(http::field::transfer_encoding);
  // `header` is dereferenced only when the count is 1, so it has a value. The whole value must
  // match: "gzip, chunked" is refused too.
  if (codings > 1 ||
      (codings == 1 && !equals_ignoring_ascii_case(*header(parser, http::field::transfer_encoding), "chunked")))
    return "Die Anfrage nutzt eine andere Übertragungskodierung als chunked.";
  return std::nullopt;
}

}  // namespace

// One for each request, since a Beast parser reads a single message. The limits must be set before
// the first byte goes in.
struct RequestReader::Parsing {
  Parsing() {
    parser.header_limit(kMaxHeadBytes);
    parser.body_limit(kMaxRequestBodyBytes);
  }

  Parser parser;
  // Keeps `WantsContinue` to once per request: the next `take` skips the head check and waits for
  // the body.
  bool head_checked = false;
};

// Constructor and destructor are defined here because `parsing_` can be deleted only where
// `Parsing` is a complete type.
RequestReader::RequestReader() = default;
RequestReader::~RequestReader() = default;

bool RequestReader::started() const { return parsing_ || !early_bytes_.empty(); }

RequestReader::Progress RequestReader::take(std::string_view bytes) {
  early_bytes_ += bytes;
  if (!started()) return Progress::Incomplete;
  if (!parsing_) parsing_ = std::make_unique<Parsing>();
  Parser& parser = parsing_->parser;
  const auto error = feed(parser, early_bytes_);
  // Must come before the general test, which would turn this error into a 400.
  if (error == http::error::body_limit) return refuse(413, "Die Anfrage ist größer als 16 MiB.");
  if (error) return refuse(400, "Die Anfrage ist kein gültiges HTTP: " + error.message());
  if (parser.is_header_done() && !parsing_->head_checked) {
    parsing_->head_checked = true;
    if (const auto ambiguity = ambiguity_in_head(parser)) return refuse(400, *ambiguity);
    if (!parser.is_done() &&
        equals_ignoring_ascii_case(header(parser, http::field::expect).value_or(""), "100-continue"))
      return Progress::WantsContinue;
  }
  if (!parser.is_done()) return Progress::Incomplete;
  // The trailer of a chunked body can add fields, such as a second Host, after the head was
  // checked.
  if (const auto ambiguity = ambiguity_in_head(parser)) return refuse(400, *ambiguity);
  return Progress::Complete;
}

// Needs a parser, so it may be called once per `Complete`. Bytes of a further request may already
// be held; `started` then stays true, and `take` with no new bytes reads them.
WireRequest RequestReader::take_request() {
  const std::unique_ptr<Parsing> parsing = std::move(parsing_);
  const Parser& parser = parsing->parser;
  if (early_bytes_.empty()) std::string().swap(early_bytes_);  // A large request leaves a large buffer.
  return WireRequest{.method = std::string(parser.get().method_string()),
                     .target = std::string(parser.get().target()),
                     .host = header(parser, http::field::host),
                     .origin = header(parser, http::field::origin),
                     .fetch_site = header(parser, "Sec-Fetch-Site"),
                     .authorization = header(parser, http::field::authorization),
                     .body = std::move(parsing->parser.get().body()),
                     .keep_alive = parser.get().keep_alive()};
}

WireRefusal RequestReader::refuse_as_late() const { return refused(408, "Die Anfrage kam nicht rechtzeitig an."); }

WireRefusal RequestReader::refuse_as_cut_short() const { return refused(400, "Die Anfrage ist unvollständig."); }

RequestReader::Progress RequestReader::refuse(std::uint16_t status, std::string message) {
  refusal_ = refused(status, std::move(message));
  return Progress::Refused;
}

WireRefusal RequestReader::refused(std::uint16_t status, std::string message) const {
  // Without a parser, as when a connection times out before its first byte, the target is empty.
  return {status, std::move(message), parsing_ ? std::string(parsing_->parser.get().target()) : std::string()};
}

std::string response_head(const AppShellResponse& response, bool keep_alive) {
  const std::string_view reason = http::obsolete_reason(http::int_to_status(response.status));
  // Proxies and browsers must not hold back an event stream to cache it.
  const bool event_stream = response.content_type.starts_with("text/event-stream");
  // The cache line brings its own line break, so leaving it out adds no empty line, which would
  // end the head too soon.
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n{}"
      "X-Content-Type-Options: nosniff\r\nX-Frame-Options: DENY\r\nConnection: {}\r\n\r\n",
      response.status, reason, response.content_type, response.body.size(),
      event_stream ? "Cache-Control: no-cache\r\n" : "", keep_alive ? "keep-alive" : "close");
}

}  // namespace oxel
