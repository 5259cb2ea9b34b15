#include "app_shell/server.h"

#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <thread>

#include "app_shell/allowed_hosts.h"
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

/// Any web page the user visits can make the browser call this server, with keys or without: those of a fresh
/// installation are the same everywhere. The Origin header gives such a call away, Sec-Fetch-Site one that a link or
/// an image makes without an Origin, and the Host header one that comes by a foreign name rebound to loopback.
std::optional<AppShellResponse> refuse_foreign_page(const WireRequest& request, bool bound_to_loopback,
                                                    const Router& router) {
  const ErrorForm refuse = router.error_form(request.target);
  if (request.host && !is_allowed_host(without_port(*request.host), bound_to_loopback))
    return refuse(
        "Dieser Server antwortet nur unter localhost, den Adressen dieses Rechners und den Namen, die "
        "--allow-host erlaubt.",
        403);
  const bool from_other_site = request.fetch_site && (equals_ignoring_ascii_case(*request.fetch_site, "cross-site") ||
                                                      equals_ignoring_ascii_case(*request.fetch_site, "same-site"));
  if (from_other_site ||
      (request.origin && !equals_ignoring_ascii_case(*request.origin, "http://" + request.host.value_or(""))))
    return refuse("Anfragen fremder Webseiten sind nicht erlaubt.", 403);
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
    const WireRefusal& refusal = request.error();
    const AppShellResponse response = router.error_form(refusal.target)(refusal.message, refusal.status);
    if (write_response(socket, response, kClientPatience)) discard_input(socket);
    return;
  }
  ++requests_in_progress;
  std::optional<AppShellResponse> response = refuse_foreign_page(*request, bound_to_loopback, router);
  if (!response)
    response = router.route_request(request->method, request->target, std::move(request->body),
                                    std::move(request->authorization));
  std::ignore = write_response(socket, *response, kClientPatience);  // A client that has left needs no reply.
  --requests_in_progress;
}

/// Each connection has a thread to itself, but a thread that is done waits for the next one: starting a thread and
/// faulting in its stack costs more than a chat turn.
class Acceptors {
 public:
  Acceptors(const Listener& listener, const Router& router)
      : socket_(listener.socket.number()), router_(router), bound_to_loopback_(is_loopback_host(listener.host)) {}

  void add_thread() {
    ++waiting_;
    try {
      std::thread(&Acceptors::work, this).detach();
    } catch (const std::system_error& error) {
      --waiting_;  // Connections queue up until a busy thread is done.
      warn(fmt::format("Kein weiterer Thread für Verbindungen: {}", error.what()));
    }
  }

 private:
  static constexpr int kMaxWaitingThreads = 2;

  void work() {
    while (Descriptor connection = next_connection()) {
      if (--waiting_ == 0) add_thread();
      try {
        handle_connection(connection, router_, bound_to_loopback_);
      } catch (const std::exception& exception) {
        warn(fmt::format("Eine Verbindung wurde abgebrochen: {}", exception.what()));
      }
      if (!start_waiting()) return;
    }
  }

  /// False when enough threads are waiting already.
  bool start_waiting() {
    for (int waiting = waiting_; waiting < kMaxWaitingThreads;)
      if (waiting_.compare_exchange_weak(waiting, waiting + 1)) return true;
    return false;
  }

  /// None once the listening socket has been shut down.
  Descriptor next_connection() const {
    for (;;) {
      Descriptor connection(::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
      if (connection || errno == EINVAL) return connection;
      std::this_thread::sleep_for(10ms);  // Most likely out of descriptors, until a connection ends.
    }
  }

  const int socket_;
  const Router& router_;
  const bool bound_to_loopback_;
  std::atomic<int> waiting_ = 0;
};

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
  static Acceptors acceptors(listener, router);  // Its threads outlive this call.
  acceptors.add_thread();
  for (pollfd watched{stop.number(), POLLIN, 0}; ::poll(&watched, 1, -1) < 0;) continue;
  ::shutdown(listener.socket.number(), SHUT_RDWR);
  for (const Deadline deadline(kShutdownPatience); requests_in_progress > 0 && !deadline.passed();)
    std::this_thread::sleep_for(5ms);
}

}  // namespace oxel
