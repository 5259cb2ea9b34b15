#pragma once

/// One blocking request and its reply over a fresh connection: no keep-alive, no redirects, no retries. Plain HTTP
/// goes over a socket of our own, HTTPS through curl, which checks the certificate. The clients beside this file add
/// their headers, decide which replies they accept and word the faults.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "support/clock.h"
#include "support/text.h"

namespace oxel {

/// How long to wait for the connection and for each single read and write.
struct HttpTimeouts {
  Milliseconds connect;
  Milliseconds read;
  Milliseconds write = std::chrono::seconds(1);

  /// For all reads together, so that a peer cannot hold us by sending a byte now and then.
  Milliseconds whole_reply() const { return 2 * read; }
};

struct HttpRequest {
  std::string_view method;
  /// Scheme, host and port; the scheme defaults to plain HTTP and the port to that of the scheme.
  std::string_view origin;
  /// Sent unchanged.
  std::string_view path;
  /// Lines such as "Accept: application/json". Host, Content-Length and Connection are added.
  Texts headers;
  std::optional<std::string_view> body;
  HttpTimeouts timeouts;
  /// A peer that sends more is cut off.
  std::size_t max_reply_bytes = 16 << 20;
};

struct HttpResponse {
  /// 0 when the status line names none.
  std::uint16_t status = 0;
  std::string status_line;
  /// By lower-case name; of two with one name the later counts.
  std::map<std::string, std::string, std::less<>> headers;
  /// Without chunk framing.
  std::string body;

  std::optional<std::string> header(std::string_view lower_case_name) const;
};

/// Where an exchange broke off, in the order in which it proceeds.
enum class HttpFault {
  /// A control character in method, host, path or a header; nothing was sent.
  UnsafeRequest,
  /// HTTPS only: curl could not be run.
  NoCurl,
  Resolve,
  /// Also a certificate that does not hold.
  Connect,
  WriteHead,
  WriteBody,
  /// Also a reply that is too slow or too long.
  Read,
  /// What arrived has no empty line behind its head.
  MissingHeaderSeparator,
  /// The body is shorter than announced, or its chunks are cut short or malformed.
  BrokenBody,
};

struct HttpExchange {
  /// After a fault, as much as had arrived.
  HttpResponse response;
  std::optional<HttpFault> fault;
  /// The system's or curl's words for the fault. Never holds a header value.
  std::string reason;
  /// The socket address that was tried, such as "127.0.0.1:9981".
  std::string peer;

  /// Whether a connection was made, so that the other side may have seen the request.
  bool request_written() const { return !fault || *fault > HttpFault::Connect; }
};

HttpExchange http_exchange(const HttpRequest& request);

/// What `http_exchange` would answer without trying to connect: for a request that it would not send, or to a server
/// that has refused a connection in this `RefusalMemory`. Nothing when it would try. Its body plays no part.
std::optional<HttpExchange> foregone_exchange(const HttpRequest& request);

}  // namespace oxel
