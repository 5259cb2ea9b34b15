#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "routing/request.h"
#include "routing/response.h"

namespace oxel {

/// What becomes of a non-empty body that is not JSON.
enum class MalformedBody {
  /// It counts as empty, so every member takes its default.
  CountsAsEmpty,
  /// 400, and the handler does not run. For routes whose defaults would store something that the user never sent, or
  /// pass a verdict on input that was never read.
  IsRefused,
};

/// A longer body gets 413 unread, unless its route takes documents. The bound keeps every handler quick, and keeps what
/// is stored and repeated in later replies small.
inline constexpr std::size_t kMaxOrdinaryBodyBytes = 2 << 20;

/// What a client is told of a fault of the server's own; the details are for the log, not for the client.
inline constexpr std::string_view kInternalFaultText =
    "Die Anfrage konnte wegen eines Fehlers im Programm nicht bearbeitet werden. Die Einzelheiten stehen im "
    "Protokoll des Servers.";

/// How a family of routes words a refusal that comes before its handler runs (too large, not JSON, a fault of the
/// handler, or one of the server's own).
using ErrorForm = AppShellResponse (*)(std::string_view message, std::uint16_t status);

/// Maps method and exact path to a handler. Filled once at start-up; from then on any thread may route.
class Router {
 public:
  using Handler = std::function<AppShellResponse(const Request&)>;

  void get(std::string_view path, Handler handler);
  void post(std::string_view path, Handler handler);
  void post(std::string_view path, MalformedBody malformed_body, Handler handler);
  /// Lets a POST route that is already mounted take any body that the server does.
  void allow_documents(std::string_view path);
  /// Every path that begins with `prefix` and has no exact route.
  void get_prefix(std::string_view prefix, Handler handler);
  /// Refusals of the paths that begin with `prefix` take this form; all others that of `error_reply`. Below such a
  /// prefix a path without a route is refused in that form too (404), and a route asked with the wrong method with
  /// 405, as the clients of that family expect.
  void use_error_form(std::string_view prefix, ErrorForm form);
  /// The form of refusals for `target`, a path with or without its query.
  ErrorForm error_form(std::string_view target) const;

  /// `target` is the path with its query. Never throws: an exception from a handler becomes a 500 reply with
  /// `kInternalFaultText`, and its details go to the standard error with the method and the path.
  AppShellResponse route_request(std::string_view method, std::string_view target, std::string body = {},
                                 std::optional<std::string> authorization = {}) const;

  /// "GET /api/state" and so on, sorted; without the prefix routes.
  std::vector<std::string> routes() const;

 private:
  struct Route {
    Handler handler;
    MalformedBody malformed_body = MalformedBody::CountsAsEmpty;
    bool takes_documents = false;
  };

  void add(std::string_view method, std::string_view path, Route route);
  AppShellResponse dispatch(std::string_view method, std::string_view target, std::string body,
                            std::optional<std::string> authorization) const;
  AppShellResponse internal_fault(std::string_view method, std::string_view target, std::string_view detail) const;
  const Route* find(std::string_view method, std::string_view path) const;
  AppShellResponse refuse_unrouted(std::string_view method, std::string_view path) const;

  std::map<std::string, Route> exact_;
  std::map<std::string, Route> by_prefix_;
  std::vector<std::pair<std::string, ErrorForm>> error_forms_;
};

}  // namespace oxel
