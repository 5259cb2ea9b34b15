/*
 * Runs a scripted HTTP server on a loopback port. One thread accepts connections and starts
 * another for each; that one reads a single request, records it and picks its reply under the
 * mutex, then waits out any delay and writes the bytes without the lock. Replies are values: each
 * modifier returns a changed copy, and bytes() renders the result at the end. Destruction sets
 * stopping_, which ends the waits, and shuts the listener down, which ends the accept loop.
 */
#include "testing/stand_in_server.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <stdexcept>

#include "support/text.h"

namespace oxel::testing {
namespace {

// Each read starts a new deadline of this length, so it limits one silence and not the whole
// request. It also limits how long a never_closing reply holds its connection.
constexpr Milliseconds kPatience = std::chrono::seconds(60);

std::optional<StandInRequest> read_request(const Descriptor& connection) {
  std::string bytes;
  const auto more = [&] { return connection.read_some(bytes, Deadline(kPatience)).value_or(0) > 0; };
  while (!bytes.contains("\r\n\r\n"))
    if (!more()) return std::nullopt;

  StandInRequest request{.head = bytes.substr(0, bytes.find("\r\n\r\n") + 4)};
  const auto words = split_words(request.head);
  request.method = words.at(0);
  request.target = words.at(1);
  // Without a usable Content-Length the body counts as empty. Part of the body may have come with
  // the head, so the loop below compares totals: a head of 80 bytes and a length of 20 read on
  // until 100. A client that hangs up early leaves a shorter body.
  const auto length = parse_integer<std::size_t>(request.header("content-length")).value_or(0);
  while (bytes.size() < request.head.size() + length && more()) continue;
  request.body = bytes.substr(request.head.size());
  return request;
}

}  // namespace

Descriptor bind_loopback(std::string& address) {
  Descriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  // The port stays zero, which lets the system pick a free one; getsockname then writes it into
  // bound.
  sockaddr_in bound{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const generic = reinterpret_cast<sockaddr*>(&bound);
  socklen_t size = sizeof bound;
  if (::bind(socket.number(), generic, size) != 0 || ::getsockname(socket.number(), generic, &size) != 0)
    throw std::runtime_error(os_error_text(errno));
  address = fmt::format("127.0.0.1:{}", ntohs(bound.sin_port));
  return socket;
}

std::string StandInRequest::header(std::string_view name) const {
  for (const std::string_view line : split_lines(head))
    if (const auto parts = split_once(line, ":"); parts && equals_ignoring_ascii_case(parts->first, name))
      return std::string(trim(parts->second));
  return {};
}

template <class T>
StandInReply StandInReply::with(T StandInReply::*member, T value) const {
  StandInReply changed = *this;
  changed.*member = std::move(value);
  return changed;
}

StandInReply StandInReply::json(const Json& value, int status) {
  return text(to_json(value), status).with_header("Content-Type", "application/json");
}

StandInReply StandInReply::text(std::string body, int status) {
  return StandInReply().with(&StandInReply::body_, std::move(body)).with(&StandInReply::status_, status);
}

StandInReply StandInReply::raw(std::string bytes) { return text(std::move(bytes)).with(&StandInReply::raw_, true); }

StandInReply StandInReply::with_header(std::string_view name, std::string_view value) const {
  return with(&StandInReply::headers_, fmt::format("{}{}: {}\r\n", headers_, name, value));
}

StandInReply StandInReply::chunked(std::size_t chunk_size) const {
  return with(&StandInReply::chunk_size_, chunk_size);
}
StandInReply StandInReply::cut_short(std::size_t missing) const { return with(&StandInReply::missing_, missing); }
StandInReply StandInReply::delayed(Milliseconds delay) const { return with(&StandInReply::delay_, delay); }
StandInReply StandInReply::never_closing() const { return with(&StandInReply::never_closing_, true); }

std::string StandInReply::bytes() const {
  std::string bytes = fmt::format("HTTP/1.1 {} {}\r\n{}", status_, status_ < 300 ? "OK" : "Error", headers_);
  // A raw reply drops the status line and headers built above, but cut_short still applies to it.
  if (raw_) {
    bytes = body_;
  } else if (chunk_size_ == 0) {
    bytes += fmt::format("Content-Length: {}\r\n\r\n{}", body_.size(), body_);
  } else {
    bytes += "Transfer-Encoding: chunked\r\n\r\n";
    // A body of 10 bytes with a chunk size of 4 goes out as chunks of 4, 4 and 2. Sizes are
    // written in hexadecimal, and an empty body sends only the closing zero chunk.
    for (std::size_t offset = 0; offset < body_.size(); offset += chunk_size_) {
      const std::string chunk = body_.substr(offset, chunk_size_);
      bytes += fmt::format("{:x}\r\n{}\r\n", chunk.size(), chunk);
    }
    bytes += "0\r\n\r\n";
  }
  // Cuts after the framing is done, so the announced length stays whole: "hello world" with 5
  // missing promises 11 bytes and delivers 6. In a chunked reply the first 5 bytes to go are the
  // closing chunk.
  bytes.resize(saturating_sub(bytes.size(), missing_));
  return bytes;
}

// address_ is declared before listener_ and so already exists when bind_loopback fills it.
StandInServer::StandInServer() : listener_(bind_loopback(address_)) {
  ::listen(listener_.number(), SOMAXCONN);
  // Started after listen, since accept4 fails on a socket that does not listen and the loop would
  // end at once.
  acceptor_ = std::jthread([this] { accept_connections(); });
}

// The lock is released at the end of this body, before any member is destroyed, so waiting threads
// can go on. acceptor_ is declared last and therefore joined first, while the mutex and scripts
// its threads use still exist.
StandInServer::~StandInServer() {
  const std::scoped_lock lock(mutex_);
  stopping_ = true;
  stop_requested_.notify_all();
  ::shutdown(listener_.number(), SHUT_RDWR);
}

void StandInServer::on(std::string route, Handler handler) {
  const std::scoped_lock lock(mutex_);
  scripts_[std::move(route)] = std::move(handler);
}

void StandInServer::on(std::string route, StandInReply reply) {
  on(std::move(route), [reply](const StandInRequest&) { return reply; });
}

void StandInServer::on(std::string route, std::initializer_list<StandInReply> replies) {
  // The counter lives in the stored handler and needs no lock of its own, as handlers run under
  // mutex_. Two replies are given as 0, 1, 1, 1.
  on(std::move(route), [replies = std::vector(replies), next = 0UZ](const StandInRequest&) mutable {
    return replies[std::min(next++, replies.size() - 1)];
  });
}

std::vector<StandInRequest> StandInServer::requests() const {
  const std::scoped_lock lock(mutex_);
  return requests_;
}

void StandInServer::accept_connections() {
  // Leaving the function joins these threads, so the acceptor ends only after every conversation
  // has.
  std::vector<std::jthread> conversations;
  while (Descriptor connection{::accept4(listener_.number(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)})
    conversations.emplace_back([this, connection = std::move(connection)] { answer(connection); });
}

void StandInServer::answer(const Descriptor& connection) {
  const std::optional<StandInRequest> request = read_request(connection);
  if (!request) return;
  const StandInReply reply = record_and_reply(*request);
  if (stops_within(reply.delay_)) return;
  if (connection.write_all(reply.bytes(), Deadline(kPatience)) && reply.never_closing_) stops_within(kPatience);
}

StandInReply StandInServer::record_and_reply(const StandInRequest& request) {
  const std::scoped_lock lock(mutex_);
  requests_.push_back(request);
  const std::string route = request.method + " " + request.target.substr(0, request.target.find('?'));
  if (const auto exact = scripts_.find(route); exact != scripts_.end()) return exact->second(request);
  for (const auto& [pattern, handler] : scripts_)
    if (pattern.ends_with('*') && route.starts_with(pattern.substr(0, pattern.size() - 1))) return handler(request);
  return StandInReply::json({{"error", "no such route"}}, 404);
}

bool StandInServer::stops_within(Milliseconds time) {
  std::unique_lock lock(mutex_);
  // True when the server is stopping, false when the time ran out. The condition also catches a
  // stop announced before the wait began.
  return stop_requested_.wait_for(lock, time, [this] { return stopping_; });
}

const std::string& refusing_url() {
  // The order matters: binding fills address, and url is built from it. The descriptor stays open
  // until the process ends, which keeps the port taken.
  static std::string address;
  static const Descriptor bound_but_deaf = bind_loopback(address);
  static const std::string url = "http://" + address;
  return url;
}

}  // namespace oxel::testing
