#pragma once

/// Requests in and replies out, as bytes: the only place that includes Beast, which is slow to compile. It neither
/// reads nor writes a socket, so the server can wait for any number of connections at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "routing/response.h"

namespace oxel {

inline constexpr std::size_t kMaxRequestBodyBytes = 16 << 20;

struct WireRequest {
  std::string method;
  std::string target;
  std::optional<std::string> host;
  std::optional<std::string> origin;
  /// What a browser says of the page that made the request: "same-origin", "cross-site", "none" and so on.
  std::optional<std::string> fetch_site;
  std::optional<std::string> authorization;
  std::string body;
  /// False when the client asked to close the connection after the reply (HTTP/1.0 unless it asked to keep it).
  bool keep_alive = true;
};

/// Why a request is turned away unrouted, and the path that it was for once its head has come.
struct WireRefusal {
  std::uint16_t status = 400;
  std::string message;
  std::string target;
};

/// Reads the requests of one connection, one after the other, from its bytes as they arrive. Between requests it holds
/// only the bytes that came early, so a connection that waits costs little.
class RequestReader {
 public:
  enum class Progress {
    /// Waiting for more bytes.
    Incomplete,
    /// The head asks for "100 Continue" before the client sends its body: send it, then go on reading.
    WantsContinue,
    /// `take_request` has it.
    Complete,
    /// `refusal` says why; the connection cannot be read any further.
    Refused,
  };

  RequestReader();
  ~RequestReader();
  RequestReader(const RequestReader&) = delete;
  RequestReader& operator=(const RequestReader&) = delete;

  /// Adds what has arrived to what was held back and reads on. Turns away with 400 what is malformed (also a second
  /// Host, an HTTP/1.1 request without one, and a transfer coding other than chunked) and with 413 too large a body.
  Progress take(std::string_view bytes);
  /// Whether a byte of the next request has come.
  bool started() const;
  /// Once `take` has said `Complete`. The reader then goes on with the bytes that came after the request.
  WireRequest take_request();
  const WireRefusal& refusal() const { return refusal_; }
  /// 408, for a request that did not arrive whole in time.
  WireRefusal refuse_as_late() const;
  /// 400, for a request that the client ended halfway.
  WireRefusal refuse_as_cut_short() const;

 private:
  struct Parsing;

  Progress refuse(std::uint16_t status, std::string message);
  WireRefusal refused(std::uint16_t status, std::string message) const;

  std::unique_ptr<Parsing> parsing_;  // None until the first byte of a request.
  std::string early_bytes_;
  WireRefusal refusal_;
};

/// The status line and headers of a reply, which its body follows. With `keep_alive` false they tell the client that
/// the connection closes after it.
std::string response_head(const AppShellResponse& response, bool keep_alive);

inline constexpr std::string_view kContinueBytes = "HTTP/1.1 100 Continue\r\n\r\n";

}  // namespace oxel
