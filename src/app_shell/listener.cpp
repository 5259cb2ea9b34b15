/*
 * Opens the socket that the server listens on, and tells whether a host is this machine's
 * loopback. `listen_on` counts upward from the wanted port and calls `try_listen` for each; only a
 * taken port makes it go on. `describe_bound` then asks the socket itself where it ended up, so
 * port 0 comes back as the port that the system chose.
 */
#include "app_shell/listener.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <cerrno>
#include <memory>

#include "support/environment.h"
#include "support/numbers.h"

namespace oxel {
namespace {

constexpr unsigned kFallbackPorts = 25;

// `port_taken` marks the one failure after which another port is worth trying.
struct BindError {
  bool port_taken = false;
  std::string reason;
};

Listener describe_bound(Descriptor socket) {
  sockaddr_storage storage{};
  auto* bound = reinterpret_cast<sockaddr*>(&storage);
  socklen_t size = sizeof storage;
  ::getsockname(socket.number(), bound, &size);
  // Both begin empty, so a failed lookup yields an empty host and port 0.
  char host[NI_MAXHOST] = "";
  char port[NI_MAXSERV] = "";
  ::getnameinfo(bound, size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV);
  return {std::move(socket), storage.ss_family == AF_INET6 ? fmt::format("[{}]", host) : host,
          parse_integer<std::uint16_t>(port).value_or(0)};
}

std::expected<Listener, BindError> try_listen(const std::string& host, unsigned port) {
  const addrinfo hints{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  // A host that cannot be resolved leaves `port_taken` false, which ends the search at once.
  if (const int error = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found))
    return std::unexpected(BindError{.reason = ::gai_strerror(error)});
  const std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> address(found, ::freeaddrinfo);

  Descriptor socket(::socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC, 0));
  const int on = 1;
  // The chain stops at the first call that fails, so `errno` below belongs to that call. The
  // option must be set before `bind`; it lets a restarted server take its port again while old
  // connections linger in TIME_WAIT.
  if (!socket || ::setsockopt(socket.number(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 ||
      ::bind(socket.number(), address->ai_addr, address->ai_addrlen) != 0 || ::listen(socket.number(), SOMAXCONN) != 0)
    return std::unexpected(BindError{errno == EADDRINUSE, os_error_text(errno)});
  return describe_bound(std::move(socket));
}

}  // namespace

Result<Listener> listen_on(const BindAddress& address) {
  // From 7878 the last try is 7903; from 65530 it is 65535, as higher ports do not exist.
  const unsigned last_port = std::min<unsigned>(address.port + kFallbackPorts, UINT16_MAX);
  for (unsigned port = address.port;; ++port) {
    auto listener = try_listen(address.host, port);
    if (listener) {
      if (port != address.port)
        warn(fmt::format("Port {} ist belegt; Oxel weicht auf Port {} aus.", address.port, port));
      return std::move(*listener);
    }
    if (!listener.error().port_taken || port == last_port)
      return fail("Oxel kann nicht auf {}:{} lauschen: {}", address.host, address.port, listener.error().reason);
  }
}

bool is_loopback_host(std::string_view host) {
  if (equals_ignoring_ascii_case(host, "localhost") || host == "[::1]") return true;
  in_addr address{};
  return ::inet_pton(AF_INET, std::string(host).c_str(), &address) == 1 &&
         ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
}

}  // namespace oxel
