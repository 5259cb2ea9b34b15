/*
 * Carries out the mode that the command line chose and turns the outcome into the exit code of the
 * process. Help and version are answered without any state; the other modes first secure the data
 * directory and then start up, in that order. The modes for a single task print their result and
 * return, while `run_server` stays in `serve` until it is stopped and then ends the process
 * itself.
 */
#include "app_shell/run_mode.h"

#include <cstdlib>

#include "app_shell/allowed_hosts.h"
#include "app_shell/routes.h"
#include "app_shell/server.h"
#include "app_shell/start_up.h"
#include "chat_turn/chat_turn.h"
#include "edition_updater/container_sync.h"
#include "edition_updater/data_dirs.h"
#include "edition_updater/release_check.h"
#include "os_integration/window.h"
#include "support/environment.h"
#include "support/version.h"

namespace oxel {
namespace {

// The exit code says only that a report was printed; trouble that the report itself describes does
// not change it.
int print_report(const auto& report) {
  print_line(to_pretty_json(report));
  return EXIT_SUCCESS;
}

int run_turn(AppState& state, const OxelAppInteractionRequest& request, bool pretty) {
  const Result<FinishedTurn> turn = run_interaction_turn(turn_areas(state), request);
  if (!turn) {
    warn(turn.error());
    return EXIT_FAILURE;
  }
  print_line(pretty ? to_pretty_json(turn->response) : to_json(turn->response));
  return EXIT_SUCCESS;
}

// Needs at least a method and a path in `arguments`; the body is empty when there are just two.
// The request goes straight to the router, without a socket.
int run_ipc(AppState& state, const Texts& arguments) {
  const std::string body = arguments.size() > 2 ? arguments[2] : "";
  const AppShellResponse reply = build_router(state).route_request(arguments[0], arguments[1], body);
  print_line(reply.body);
  // Whole division keeps the first digit: 204 gives 2 and succeeds, 404 gives 4 and fails. The
  // body is printed in both cases.
  return reply.status / 100 == 2 ? EXIT_SUCCESS : EXIT_FAILURE;
}

// A window that does not open is only a warning, since the page can still be reached by its
// address.
void open_window(const std::string& url) {
  if (const Result<std::string> mode = launch_window(find_window_launcher(), url))
    print_line(fmt::format("🖥️  OXEL Native Desktop Window gestartet via {} -> {}", *mode, url));
  else
    warn(fmt::format(" Konnte kein grafisches Fenster öffnen ({}), Server läuft weiter unter {}", mode.error(), url));
}

void note_bound_address(ManagerSuiteState& manager, const Listener& listener) {
  manager.bind_address = listener.address();
  manager.strict_loopback_isolation = is_loopback_host(listener.host);
}

int run_server(AppState& state, const Options& options) {
  // Comes before the socket listens, so the signals are watched by the time the first client can
  // connect.
  const Descriptor stop = watch_stop_signals();
  const Result<Listener> listener = listen_on(options.address);
  if (!listener) {
    warn(listener.error());
    return EXIT_FAILURE;
  }
  // Must happen before requests are served, because `launch_options` reads the address back.
  note_bound_address(*state.manager_suite.lock(), *listener);
  allow_host_names(options.allowed_hosts);
  if (!is_loopback_host(listener->host))
    warn(
        fmt::format("Oxel lauscht auf {}, also nicht nur auf diesem Rechner: Jeder, der diese Adresse erreicht, kann "
                    "die API ohne Anmeldung nutzen, auch Schlüssel und Tresor. Es antwortet nur unter localhost, den "
                    "Adressen dieses Rechners und den mit --allow-host erlaubten Namen.",
                    listener->address()));
  const Router router = build_router(state);
  print_line(fmt::format("Oxel {} läuft auf http://{} (beenden mit Strg+C)", kProgramVersion, listener->address()));
  // The socket already listens, so a window that loads at once waits in the system's queue until
  // `serve` accepts it.
  if (options.open_window) open_window("http://" + listener->address());
  serve(*listener, router, stop);
  // Ends the process without destroying `state` or other objects, so nothing may rely on a
  // destructor to save its data.
  std::quick_exit(EXIT_SUCCESS);  // Connection threads may still be using the state.
}

}  // namespace

int run_mode(const Options& options) {
  if (options.mode == RunMode::Help) {
    print_line(usage_text());
    return EXIT_SUCCESS;
  }
  if (options.mode == RunMode::Version) {
    print_line(fmt::format("oxel {}", kProgramVersion));
    return EXIT_SUCCESS;
  }
  // A failure here ends the program before `start_up` has created any state.
  if (const Result<void> secured = secure_app_data_dir(); !secured) {
    warn(secured.error());
    return EXIT_FAILURE;
  }
  const auto state = start_up(options);
  // A copy, so the connection settings are not locked while an update check or a sync runs.
  const GatewayConnectionConfig gateway = state->connection_config.lock()->gateway_settings;
  switch (options.mode) {
    case RunMode::EditionInfo: return print_report(edition_status(*state->edition.lock()));
    case RunMode::CheckUpdate: return print_report(check_for_update(state->edition.lock()->profile, gateway));
    case RunMode::SyncKaac: return print_report(sync_kaac_containers(*state->edition.lock(), gateway));
    case RunMode::SelfTest: return run_turn(*state, demo_interaction_request(), /*pretty=*/true);
    // `front` needs at least one argument to be present.
    case RunMode::Interact: return run_turn(*state, {.query = options.mode_arguments.front()}, /*pretty=*/false);
    case RunMode::Ipc: return run_ipc(*state, options.mode_arguments);
    // Only `Serve` gets here, as help and version have returned above.
    default: return run_server(*state, options);
  }
}

}  // namespace oxel
