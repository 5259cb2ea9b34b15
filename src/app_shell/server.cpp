#include "app_shell/server.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <cerrno>
#include <csignal>
#include <memory>
#include <thread>

#include "app_shell/allowed_hosts.h"
#include "app_shell/http_wire.h"
#include "support/environment.h"

namespace oxel {
namespace {

using namespace std::chrono_literals;
namespace asio = boost::asio;
using boost::system::error_code;
using tcp = asio::ip::tcp;
using Strand = asio::strand<asio::io_context::executor_type>;
using Socket = tcp::socket::rebind_executor<Strand>::other;
using Timer = asio::steady_timer::rebind_executor<Strand>::other;
using Clock = Timer::clock_type;
using Acceptor = tcp::acceptor;
using AcceptorTimer = asio::steady_timer;

/// For a whole request, counted from its first byte (on a new connection from the connection on), and for a whole
/// reply. A client that sends a byte now and then gets no more time than one that sends nothing.
constexpr Milliseconds kClientPatience = 10s;
/// How long a connection may wait for its next request.
constexpr Milliseconds kIdlePatience = 10s;
constexpr Milliseconds kShutdownPatience = 3s;
constexpr Milliseconds kLinger = 1s;
/// Descriptors kept free of connections, for the files, pipes and peers that requests need.
constexpr rlim_t kReservedDescriptors = 512;
/// A waiting connection costs about 3 kB.
constexpr rlim_t kMostConnections = 32768;
/// Threads that serve the connections: two at first, one answering while the other waits for the sockets, and one
/// more whenever all are answering, up to one a processor (more make the slowest replies slower), but never very few,
/// as a request that waits for a peer or a child process holds one. Few threads for few clients serve one request
/// after the other on a thread whose caches are warm.
constexpr unsigned kFirstThreads = 2;
constexpr unsigned kFewestMostThreads = 16;
constexpr unsigned kMostThreads = 64;
/// Requests of one connection read on one handler's stack, one within the other.
constexpr int kReadsAtOnce = 8;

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

AppShellResponse answer_request(WireRequest& request, const Router& router, bool bound_to_loopback) {
  std::optional<AppShellResponse> response = refuse_foreign_page(request, bound_to_loopback, router);
  if (!response)
    response =
        router.route_request(request.method, request.target, std::move(request.body), std::move(request.authorization));
  return std::move(*response);
}

/// Counts a request from the moment it has been read until its reply is written or the connection is gone.
class RequestInProgress {
 public:
  RequestInProgress() { ++requests_in_progress; }
  ~RequestInProgress() { --requests_in_progress; }
  RequestInProgress(const RequestInProgress&) = delete;
  RequestInProgress& operator=(const RequestInProgress&) = delete;
};

void run_requests(asio::io_context& io) {
  for (;;) try {
      io.run();
      return;
    } catch (const std::exception& exception) {
      warn(fmt::format("Eine Verbindung wurde abgebrochen: {}", exception.what()));
    }
}

/// The threads that run the handlers of all connections. They never end.
class Pool {
 public:
  explicit Pool(asio::io_context& io)
      : io_(io), most_(std::clamp(std::thread::hardware_concurrency(), kFewestMostThreads, kMostThreads)) {}

  /// False when not even one could be started.
  bool start() {
    while (started_ < kFirstThreads && add()) continue;
    return started_ > 0;
  }

  /// For as long as a request is being answered.
  class Answering {
   public:
    explicit Answering(Pool& pool) : pool_(pool) {
      if (++pool_.answering_ >= pool_.started_) pool_.add();
    }
    ~Answering() { --pool_.answering_; }
    Answering(const Answering&) = delete;
    Answering& operator=(const Answering&) = delete;

   private:
    Pool& pool_;
  };

 private:
  bool add() {
    for (unsigned started = started_; started < most_;)
      if (started_.compare_exchange_weak(started, started + 1)) try {
          std::thread(run_requests, std::ref(io_)).detach();
          return true;
        } catch (const std::system_error& error) {
          --started_;
          if (!warned_.exchange(true)) warn(fmt::format("Kein weiterer Thread für Verbindungen: {}", error.what()));
          return false;
        }
    return false;
  }

  asio::io_context& io_;
  const unsigned most_;
  std::atomic<unsigned> started_ = 0;
  std::atomic<unsigned> answering_ = 0;
  std::atomic<bool> warned_ = false;
};

class Connections;

/// One client's connection: request after request until it ends, breaks a rule or misses a deadline. Its handlers run
/// one at a time on its strand; none of them waits for the client.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(Socket socket, Connections& connections);
  ~Connection();

  Socket::executor_type executor() { return socket_.get_executor(); }

  void start() {
    error_code ignored;
    socket_.non_blocking(true, ignored);
    phase_ = Phase::Reading;
    set_deadline(kClientPatience);
    wait_for_input();
  }

 private:
  enum class Phase { Waiting, Reading, Inviting, Answering, Writing, Lingering, Closed };
  enum class Then { NextRequest, Linger };

  /// Reads what is there on this thread, which a request that has come with its connection usually is, and waits
  /// for the socket only when nothing is. Every few requests that came at once, it hands on to a fresh handler, as each
  /// reads the next one from within the one before.
  void wait_for_input() {
    if (waiting_for_input_) return;
    error_code error;
    std::size_t count = 0;
    if (++read_at_once_ <= kReadsAtOnce) count = socket_.read_some(asio::buffer(first_bytes_), error);
    if (read_at_once_ <= kReadsAtOnce && error != asio::error::would_block) return on_input(error, count);
    read_at_once_ = 0;
    waiting_for_input_ = true;
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](error_code error) {
      self->waiting_for_input_ = false;
      if (error) return self->close();
      self->wait_for_input();
    });
  }

  /// Takes what has come, and what else is there to be read at once.
  void on_input(error_code error, std::size_t count) {
    if (phase_ != Phase::Waiting && phase_ != Phase::Reading && phase_ != Phase::Lingering) return;
    if (phase_ == Phase::Lingering) return error ? close() : wait_for_input();
    if (error == asio::error::eof) return reader_.started() ? refuse(reader_.refuse_as_cut_short()) : close();
    if (error) return close();
    if (phase_ == Phase::Waiting) {
      phase_ = Phase::Reading;
      set_deadline(kClientPatience);
    }
    RequestReader::Progress progress = reader_.take({first_bytes_.data(), count});
    thread_local std::array<char, 64 << 10> more;
    for (bool full = count == first_bytes_.size(); full && progress == RequestReader::Progress::Incomplete;) {
      count = socket_.read_some(asio::buffer(more), error);
      if (error == asio::error::would_block) break;
      if (error) return error == asio::error::eof ? refuse(reader_.refuse_as_cut_short()) : close();
      progress = reader_.take({more.data(), count});
      full = count == more.size();
    }
    go_on(progress);
  }

  void go_on(RequestReader::Progress progress) {
    switch (progress) {
      case RequestReader::Progress::Incomplete: return wait_for_input();
      case RequestReader::Progress::WantsContinue: return invite();
      case RequestReader::Progress::Complete: return answer();
      case RequestReader::Progress::Refused: return refuse(reader_.refusal());
    }
  }

  void invite() {
    phase_ = Phase::Inviting;
    asio::async_write(socket_, asio::buffer(kContinueBytes), [self = shared_from_this()](error_code error, auto) {
      if (self->phase_ != Phase::Inviting) return;
      if (error) return self->close();
      self->phase_ = Phase::Reading;
      self->go_on(self->reader_.take({}));
    });
  }

  void answer();

  void refuse(const WireRefusal& refusal);

  /// Most replies fit into the socket at once: they are written here, and only the rest waits for the client.
  void write(AppShellResponse response, bool keep_alive) {
    phase_ = Phase::Writing;
    const Then then = keep_alive ? Then::NextRequest : Then::Linger;
    head_ = response_head(response, keep_alive);
    body_ = std::move(response.body);
    error_code error;
    std::size_t written = 0;
    while (written < head_.size() + body_.size() && !error) written += socket_.write_some(unwritten(written), error);
    if (written == head_.size() + body_.size()) return written_all(then);
    if (error != asio::error::would_block) return close();
    set_deadline(kClientPatience);
    asio::async_write(socket_, unwritten(written), [self = shared_from_this(), then](error_code error, auto) {
      if (self->phase_ != Phase::Writing) return;
      return error ? self->close() : self->written_all(then);
    });
  }

  std::array<asio::const_buffer, 2> unwritten(std::size_t written) const {
    if (written < head_.size()) return {asio::buffer(head_) + written, asio::buffer(body_)};
    return {asio::const_buffer(), asio::buffer(body_) + (written - head_.size())};
  }

  void written_all(Then then) {
    in_progress_.reset();
    std::string().swap(head_);
    std::string().swap(body_);
    return then == Then::NextRequest ? await_next_request() : linger();
  }

  void await_next_request() {
    if (reader_.started()) {  // Pipelined: the next request came with this one.
      phase_ = Phase::Reading;
      set_deadline(kClientPatience);
      if (++read_at_once_ <= kReadsAtOnce) return go_on(reader_.take({}));
      read_at_once_ = 0;
      return asio::post(socket_.get_executor(), [self = shared_from_this()] {
        if (self->phase_ == Phase::Reading) self->go_on(self->reader_.take({}));
      });
    }
    phase_ = Phase::Waiting;
    set_deadline(kIdlePatience);
    wait_for_input();
  }

  /// Closing a socket with unread input resets it, which can cost the client the reply.
  void linger() {
    phase_ = Phase::Lingering;
    error_code ignored;
    socket_.shutdown(tcp::socket::shutdown_send, ignored);
    set_deadline(kLinger);
    wait_for_input();
  }

  void close() {
    phase_ = Phase::Closed;
    error_code ignored;
    socket_.close(ignored);
    timer_.cancel();
  }

  /// Moving the deadline later, as every request does, leaves the timer as it is: cancelling a wait costs a handler.
  void set_deadline(Milliseconds patience) {
    deadline_ = Clock::now() + patience;
    if (timer_waits_ > 0 && timer_.expiry() <= deadline_) return;
    timer_.expires_at(deadline_);
    wait_for_deadline();
  }

  void wait_for_deadline() {
    ++timer_waits_;
    timer_.async_wait([self = shared_from_this()](error_code error) {
      // A wait that had ended before the timer was set again still comes, without an error.
      if (--self->timer_waits_ > 0 || error || self->phase_ == Phase::Closed) return;
      if (self->deadline_ == Clock::time_point::max()) return;  // Answering: writing the reply sets a new one.
      if (Clock::now() < self->deadline_) {
        self->timer_.expires_at(self->deadline_);
        return self->wait_for_deadline();
      }
      self->on_deadline();
    });
  }

  void on_deadline() {
    switch (phase_) {
      case Phase::Reading: return refuse(reader_.refuse_as_late());
      case Phase::Answering: return;
      case Phase::Closed: return;
      default: return close();
    }
  }

  Socket socket_;
  Timer timer_;
  int timer_waits_ = 0;
  Clock::time_point deadline_ = Clock::time_point::max();
  Connections& connections_;
  Phase phase_ = Phase::Reading;
  bool waiting_for_input_ = false;
  int read_at_once_ = 0;
  /// Small, as it is held while the connection waits.
  std::array<char, 1024> first_bytes_;
  RequestReader reader_;
  std::string head_;
  std::string body_;
  std::optional<RequestInProgress> in_progress_;
};

/// Accepts connections while fewer than the most that the descriptors allow are open, and hands out what they share.
class Connections {
 public:
  Connections(asio::io_context& io, Pool& pool, int listening_socket, bool bound_to_loopback, const Router& router,
              std::size_t most)
      : io_(io),
        pool_(pool),
        acceptor_(io),
        retry_(io),
        router_(router),
        bound_to_loopback_(bound_to_loopback),
        most_(most) {
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    ::getsockname(listening_socket, reinterpret_cast<sockaddr*>(&bound), &size);
    error_code error;
    acceptor_.assign(bound.ss_family == AF_INET6 ? tcp::v6() : tcp::v4(), ::dup(listening_socket), error);
    if (error) warn(fmt::format("Der Server kann keine Verbindungen annehmen: {}", error.message()));
  }

  void start() {
    asio::post(io_, [this] { accept(); });
  }

  /// No further connections, once the listening socket has been shut down, and each connection closes after the reply
  /// it is working on.
  void stop() { stopping_ = true; }

  const Router& router() const { return router_; }
  Pool& pool() const { return pool_; }
  bool bound_to_loopback() const { return bound_to_loopback_; }
  bool stopping() const { return stopping_; }

  void opened() { ++open_; }
  void closed() {
    if (open_-- >= most_) resume();
  }

 private:
  /// One accept at a time, each started by the one before or by `resume`, so the acceptor needs no strand. The
  /// connection's first request is read and answered on the same thread, once the next accept is waiting.
  void accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](error_code error, Socket socket) {
      if (stopping_ || error == asio::error::operation_aborted || error == asio::error::bad_descriptor ||
          error == asio::error::invalid_argument)  // The listening socket has been shut down.
        return;
      if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space ||
          error == asio::error::no_memory) {
        retry_.expires_after(10ms);  // Until a connection ends.
        return retry_.async_wait([this](error_code aborted) { aborted || stopping_ ? void() : accept(); });
      }
      std::shared_ptr<Connection> connection;
      if (!error) connection = std::make_shared<Connection>(std::move(socket), *this);
      if (open_ < most_) {
        accept();
      } else {
        paused_ = true;  // The next connection waits in the queue of the listening socket until one closes.
        if (open_ < most_) resume();
      }
      if (connection) asio::dispatch(connection->executor(), [connection] { connection->start(); });
    });
  }

  void resume() {
    if (paused_.exchange(false) && !stopping_) accept();
  }

  asio::io_context& io_;
  Pool& pool_;
  Acceptor acceptor_;
  AcceptorTimer retry_;
  const Router& router_;
  const bool bound_to_loopback_;
  const std::size_t most_;
  std::atomic<std::size_t> open_ = 0;
  std::atomic<bool> stopping_ = false;
  std::atomic<bool> paused_ = false;
};

Connection::Connection(Socket socket, Connections& connections)
    : socket_(std::move(socket)), timer_(socket_.get_executor()), connections_(connections) {
  connections_.opened();
}

Connection::~Connection() { connections_.closed(); }

void Connection::answer() {
  phase_ = Phase::Answering;
  deadline_ = Clock::time_point::max();
  in_progress_.emplace();
  WireRequest request = reader_.take_request();
  const bool keep_alive = request.keep_alive && !connections_.stopping();
  try {
    std::optional<Pool::Answering> answering(connections_.pool());
    AppShellResponse response = answer_request(request, connections_.router(), connections_.bound_to_loopback());
    answering.reset();
    write(std::move(response), keep_alive);
  } catch (const std::exception& exception) {
    warn(fmt::format("Eine Verbindung wurde abgebrochen: {}", exception.what()));
    close();
  }
}

void Connection::refuse(const WireRefusal& refusal) {
  write(connections_.router().error_form(refusal.target)(refusal.message, refusal.status), /*keep_alive=*/false);
}

/// As many connections as the descriptors allow, after raising their limit as far as it goes, up to the most.
std::size_t most_connections() {
  rlimit limit{};
  ::getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &limit);
  ::getrlimit(RLIMIT_NOFILE, &limit);
  const rlim_t free =
      limit.rlim_cur > 2 * kReservedDescriptors ? limit.rlim_cur - kReservedDescriptors : limit.rlim_cur / 2;
  return std::min(free, kMostConnections);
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
  // The threads outlive this call.
  static asio::io_context io;
  static const auto work = asio::make_work_guard(io);
  static Pool pool(io);
  static Connections connections(io, pool, listener.socket.number(), is_loopback_host(listener.host), router,
                                 most_connections());
  connections.start();
  if (!pool.start()) return;

  for (pollfd watched{stop.number(), POLLIN, 0}; ::poll(&watched, 1, -1) < 0;) continue;
  connections.stop();
  ::shutdown(listener.socket.number(), SHUT_RDWR);
  for (const Deadline deadline(kShutdownPatience); requests_in_progress > 0 && !deadline.passed();)
    std::this_thread::sleep_for(5ms);
}

}  // namespace oxel
