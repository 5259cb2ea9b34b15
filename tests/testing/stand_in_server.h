#pragma once

/// Plays the gateway or a model server on a loopback port, well or badly, and remembers what it was asked.
///
///     StandInServer gateway;
///     gateway.on("GET /api/v1/health", StandInReply::json({{"status", "ok"}}));
///     gateway.on("POST /api/chat", {StandInReply::text("", 404), StandInReply::json(answer).chunked(7)});
///     ask(gateway.url());
///     EXPECT_EQ(gateway.requests().at(0).header("x-api-key"), "secret");

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "support/descriptor.h"
#include "support/json.h"

namespace oxel::testing {

struct StandInRequest {
  std::string method;
  /// The path with its query.
  std::string target;
  /// As it arrived, with the empty line that ends it.
  std::string head;
  std::string body;

  /// Empty when there is none; the name may have any letter case.
  std::string header(std::string_view name) const;
  /// Null when the body is not JSON.
  Json json() const { return parse_json(body).value_or(nullptr); }
};

class StandInReply {
 public:
  static StandInReply json(const Json& value, int status = 200);
  static StandInReply text(std::string body, int status = 200);
  /// Exactly these bytes; none at all to hang up without a word.
  static StandInReply raw(std::string bytes);

  StandInReply with_header(std::string_view name, std::string_view value) const;
  StandInReply chunked(std::size_t chunk_size) const;
  /// Hangs up before the last `missing` bytes.
  StandInReply cut_short(std::size_t missing) const;
  /// Stays silent that long before it answers.
  StandInReply delayed(Milliseconds delay) const;
  /// Keeps the connection open after its bytes, until the client gives up.
  StandInReply never_closing() const;

 private:
  friend class StandInServer;
  std::string bytes() const;
  template <class T>
  StandInReply with(T StandInReply::*member, T value) const;

  int status_ = 200;
  std::string headers_;
  std::string body_;
  bool raw_ = false;
  std::size_t chunk_size_ = 0;
  std::size_t missing_ = 0;
  Milliseconds delay_{0};
  bool never_closing_ = false;
};

/// Listens from construction to destruction, which also ends every delay. What has no script is answered with 404.
class StandInServer {
 public:
  using Handler = std::function<StandInReply(const StandInRequest&)>;

  StandInServer();
  ~StandInServer();

  /// "127.0.0.1:40123"
  const std::string& address() const { return address_; }
  std::string url() const { return "http://" + address_; }

  /// `route` is a method and a path without its query; a final "*" stands for any rest. Replaces an earlier script.
  /// Handlers run one at a time and must not call the server.
  void on(std::string route, Handler handler);
  void on(std::string route, StandInReply reply);
  /// One after the other; the last one repeats.
  void on(std::string route, std::initializer_list<StandInReply> replies);

  /// In the order of their arrival.
  std::vector<StandInRequest> requests() const;

 private:
  void accept_connections();
  void answer(const Descriptor& connection);
  StandInReply record_and_reply(const StandInRequest& request);
  bool stops_within(Milliseconds time);

  std::string address_;
  Descriptor listener_;
  mutable std::mutex mutex_;
  std::condition_variable stop_requested_;
  bool stopping_ = false;
  std::map<std::string, Handler> scripts_;
  std::vector<StandInRequest> requests_;
  std::jthread acceptor_;
};

/// A socket bound to a free loopback port, not yet listening, so that it refuses connections; `address` is set to
/// "127.0.0.1:40123".
Descriptor bind_loopback(std::string& address);

/// "http://127.0.0.1:40123" with a port that is reserved for this process and refuses every connection.
const std::string& refusing_url();

}  // namespace oxel::testing
