#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <expected>
#include <memory>

#include "http/refusal_memory.h"
#include "http/response_text.h"
#include "http/transports.h"
#include "http/url.h"
#include "support/descriptor.h"
#include "support/numbers.h"

namespace oxel {
namespace {

using AddressList = std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>;

Result<AddressList> resolve(std::string_view host_port) {
  const std::size_t colon = host_port.rfind(':');
  const auto port = parse_integer<std::uint16_t>(host_port.substr(colon + 1));
  if (!port) return fail("invalid port value");
  const std::string host(trim_any(host_port.substr(0, colon), U"[]"));

  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (const int error = ::getaddrinfo(host.c_str(), std::to_string(*port).c_str(), &hints, &found))
    return fail("failed to lookup address information: {}", ::gai_strerror(error));
  return AddressList(found, ::freeaddrinfo);
}

std::string address_text(const addrinfo& address) {
  char host[NI_MAXHOST] = "";
  char port[NI_MAXSERV] = "";
  ::getnameinfo(address.ai_addr, address.ai_addrlen, host, sizeof host, port, sizeof port,
                NI_NUMERICHOST | NI_NUMERICSERV);
  return address.ai_family == AF_INET6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

struct ConnectFailure {
  std::string reason;
  bool refused = false;
};

ConnectFailure connect_failure(int error_number) {
  return {.reason = os_error_text(error_number), .refused = error_number == ECONNREFUSED};
}

std::expected<Descriptor, ConnectFailure> connect_to(const addrinfo& address, Milliseconds timeout) {
  Descriptor socket(::socket(address.ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (!socket) return std::unexpected(connect_failure(errno));
  if (::connect(socket.number(), address.ai_addr, address.ai_addrlen) != 0 && errno != EINPROGRESS)
    return std::unexpected(connect_failure(errno));
  if (Result<void> ready = socket.wait_for(POLLOUT, Deadline(timeout)); !ready)
    return std::unexpected(ConnectFailure{.reason = std::move(ready.error())});
  int error = 0;
  socklen_t size = sizeof error;
  ::getsockopt(socket.number(), SOL_SOCKET, SO_ERROR, &error, &size);
  if (error != 0) return std::unexpected(connect_failure(error));
  return socket;
}

std::string request_text(const HttpRequest& request, std::string_view host_port) {
  std::string text = fmt::format("{} {} HTTP/1.1\r\nHost: {}\r\n", request.method, request.path, host_port);
  for (const std::string& header : request.headers) text.append(header).append("\r\n");
  if (request.body) text += fmt::format("Content-Length: {}\r\n", request.body->size());
  text.append("Connection: close\r\n\r\n").append(request.body.value_or(""));
  return text;
}

/// Leaves in `unsent` what did not go out.
Result<void> send_all(const Descriptor& socket, std::string_view& unsent, Milliseconds timeout) {
  while (!unsent.empty()) {
    OXEL_TRY(socket.wait_for(POLLOUT, Deadline(timeout)));
    const ssize_t sent = ::send(socket.number(), unsent.data(), unsent.size(), MSG_NOSIGNAL);
    if (sent >= 0) unsent.remove_prefix(sent);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) return os_failure(errno);
  }
  return {};
}

Result<void> receive_all(const Descriptor& socket, std::string& bytes, const HttpRequest& request) {
  for (const Deadline whole_reply(request.timeouts.whole_reply()); !whole_reply.passed();) {
    const Deadline next_bytes(std::min(request.timeouts.read, whole_reply.remaining()));
    OXEL_ASSIGN(const std::size_t received, socket.read_some(bytes, next_bytes));
    if (received == 0) return {};
    if (bytes.size() > request.max_reply_bytes) return fail("reply exceeds {} bytes", request.max_reply_bytes);
  }
  return os_failure(ETIMEDOUT);
}

HttpExchange converse(const Descriptor& socket, const HttpRequest& request, std::string_view host_port) {
  const std::string text = request_text(request, host_port);
  std::string_view unsent = text;
  if (const Result<void> sent = send_all(socket, unsent, request.timeouts.write); !sent) {
    const bool head_is_out = unsent.size() <= request.body.value_or("").size();
    return {.fault = head_is_out ? HttpFault::WriteBody : HttpFault::WriteHead, .reason = sent.error()};
  }

  std::string bytes;
  const Result<void> received = receive_all(socket, bytes, request);
  HttpExchange exchange = read_http_response(bytes);
  if (!received) {
    exchange.fault = HttpFault::Read;
    exchange.reason = received.error();
  }
  return exchange;
}

}  // namespace

HttpExchange exchange_over_socket(const HttpRequest& request) {
  const std::string host_port = split_url(request.origin).plain_host_port();
  if (const HttpExchange* refusal = RefusalMemory::recall(host_port)) return *refusal;
  const Result<AddressList> addresses = resolve(host_port);
  if (!addresses) return {.fault = HttpFault::Resolve, .reason = addresses.error()};

  const auto socket = connect_to(**addresses, request.timeouts.connect);
  HttpExchange exchange = socket ? converse(*socket, request, host_port)
                                 : HttpExchange{.fault = HttpFault::Connect, .reason = socket.error().reason};
  exchange.peer = address_text(**addresses);
  if (!socket && socket.error().refused) RefusalMemory::remember(host_port, exchange);
  return exchange;
}

}  // namespace oxel
