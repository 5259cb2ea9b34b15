#include "app_shell/server.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include "app_shell/http_wire.h"
#include "support/environment.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;

constexpr Milliseconds kClientPatience = 10s;
constexpr Milliseconds kShutdownPatience = 3s;
constexpr Milliseconds kLinger = 1s;

std::atomic<int> requests_in_progress = 0;

std::string_view without_port(std::string_view authority) {
  return authority.ends_with(']') ? authority : authority.substr(0, authority.rfind(':'));
}

/// Any web page the user visits can make the browser call this server. The Origin header gives such a call away, and
/// the Host header one that comes by a foreign name rebound to loopback.
std::optional<AppShellResponse> refuse_foreign_page(const WireRequest& request, bool bound_to_loopback) {
  if (bound_to_loopback && request.host && !is_loopback_host(without_port(*request.host)))
    return error_reply("Dieser Server antwortet nur unter localhost oder einer Loopback-Adresse.", 403);
  const bool guarded_by_keys = request.target.starts_with("/v1/") || request.target.starts_with("/api/v1/");
  if (request.origin && !guarded_by_keys &&
      !equals_ignoring_ascii_case(*request.origin, "http://" + request.host.value_or("")))
    return error_reply("Anfragen fremder Webseiten sind nicht erlaubt.", 403);
  return std::nullopt;
}

/// Closing a socket with unread input resets it, which can cost the client the reply.
void discard_input(const Descriptor& socket) {
  ::shutdown(socket.number(), SHUT_WR);
  const Deadline deadline(kLinger);
  for (std::string input; !deadline.passed() && socket.read_some(input, deadline).value_or(0) > 0;) input.clear();
}

void handle_connection(const Descriptor& socket, const Router& router, bool bound_to_loopback) {
  auto request = read_request(socket, kClientPatience);
  if (!request) {
    if (write_response(socket, request.error(), kClientPatience)) discard_input(socket);
    return;
  }
  ++requests_in_progress;
  std::optional<AppShellResponse> response = refuse_foreign_page(*request, bound_to_loopback);
  if (!response)
    response = router.route_request(request->method, request->target, std::move(request->body),
                                    std::move(request->authorization));
  write_response(socket, *response, kClientPatience);  // A client that has left needs no reply.
  --requests_in_progress;
}

void start_connection_thread(Descriptor socket, const Router& router, bool bound_to_loopback) try {
  std::thread([socket = std::move(socket), &router, bound_to_loopback] {
    try {
      handle_connection(socket, router, bound_to_loopback);
    } catch (const std::exception& exception) {
      warn(fmt::format("Eine Verbindung wurde abgebrochen: {}", exception.what()));
    }
  }).detach();
} catch (const std::system_error& error) {
  warn(fmt::format("Eine Verbindung wurde abgewiesen: {}", error.what()));
}

}  // namespace

Descriptor watch_stop_signals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return Descriptor(::signalfd(-1, &signals, SFD_CLOEXEC));
}

void serve(const Listener& listener, const Router& router, const Descriptor& stop) {
  const bool bound_to_loopback = is_loopback_host(listener.host);
  pollfd watched[] = {{listener.socket.number(), POLLIN, 0}, {stop.number(), POLLIN, 0}};
  while (::poll(watched, 2, -1) < 0 || watched[1].revents == 0) {
    Descriptor socket(::accept4(listener.socket.number(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (socket)
      start_connection_thread(std::move(socket), router, bound_to_loopback);
    else if (errno == EMFILE || errno == ENFILE)
      std::this_thread::sleep_for(10ms);  // Until a connection ends; the pending one would keep us spinning.
  }
  for (const Deadline deadline(kShutdownPatience); requests_in_progress > 0 && !deadline.passed();)
    std::this_thread::sleep_for(5ms);
}

}  // namespace oxel
