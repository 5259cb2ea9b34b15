#include <cstdlib>

#include "app_shell/command_line.h"
#include "app_shell/routes.h"
#include "app_shell/server.h"
#include "app_shell/start_up.h"
#include "support/environment.h"
#include "support/version.h"

namespace oxel {
namespace {

constexpr int kExitUsage = 2;

int run_ipc(AppState& state, const Texts& arguments) {
  const std::string body = arguments.size() > 2 ? arguments[2] : "";
  const AppShellResponse reply = build_router(state).route_request(arguments[0], arguments[1], body);
  print_line(reply.body);
  return reply.status / 100 == 2 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int run_server(AppState& state, const Options& options) {
  const Descriptor stop = watch_stop_signals();
  const Result<Listener> listener = listen_on(options.address);
  if (!listener) {
    warn(listener.error());
    return EXIT_FAILURE;
  }
  const Router router = build_router(state);
  print_line(fmt::format("Oxel {} läuft auf http://{} (beenden mit Strg+C)", kProgramVersion, listener->address()));
  serve(*listener, router, stop);
  std::quick_exit(EXIT_SUCCESS);  // Connection threads may still be using the state.
}

int run(const Options& options) {
  if (options.mode == RunMode::Help) {
    print_line(usage_text());
    return EXIT_SUCCESS;
  }
  const auto state = start_up(options);
  switch (options.mode) {
    case RunMode::Ipc: return run_ipc(*state, options.mode_arguments);
    default: return run_server(*state, options);
  }
}

}  // namespace
}  // namespace oxel

int main(int argc, char** argv) {
  oxel::ignore_broken_pipes();
  const auto options = oxel::parse_command_line(oxel::Texts(argv, argv + argc), oxel::env_setting("OXEL_EDITION"));
  if (options) return oxel::run(*options);
  oxel::warn(options.error() + " „oxel --help“ zeigt alle Optionen.");
  return oxel::kExitUsage;
}
