#include "os_integration/window.h"

#include <tuple>

#include "edition_updater/data_dirs.h"
#include "support/process.h"

namespace oxel {
namespace {

constexpr const char* kXdgOpen = "/usr/bin/xdg-open";
constexpr const char* kLaunchers[] = {"/usr/bin/google-chrome",
                                      "/usr/bin/chromium",
                                      "/usr/bin/chromium-browser",
                                      "/usr/bin/brave-browser",
                                      "/usr/bin/microsoft-edge",
                                      "/usr/bin/firefox",
                                      kXdgOpen,
                                      "/usr/bin/open"};

Result<std::string> launch_app_window(std::string_view launcher, std::string_view url) {
  const Path profile = with_suffix(app_data_dir(), "/window-profile");
  std::ignore = ensure_directory(profile);
  const Result<void> started = spawn_detached(
      {std::string(launcher), fmt::format("--app={}", url), "--window-size=1180,840", "--class=oxel-client-app",
       "--user-data-dir=" + profile.native(), "--no-first-run", "--no-default-browser-check"});
  if (!started) return fail("Failed to spawn chromeless window via {}: {}", launcher, started.error());
  return fmt::format("ChromelessAppWindow ({})", launcher);
}

Result<std::string> launch_default_browser(std::string_view url) {
  if (!path_exists(kXdgOpen)) return fail("No graphical window launcher detected on host");
  const Result<void> started = spawn_detached({kXdgOpen, std::string(url)});
  if (!started) return fail("Failed to spawn via xdg-open: {}", started.error());
  return "XdgOpenDesktopSession";
}

}  // namespace

std::string find_window_launcher() {
  for (const char* launcher : kLaunchers)
    if (path_exists(launcher)) return launcher;
  return "system-default";
}

Result<std::string> launch_window(std::string_view launcher, std::string_view url) {
  return contains_any(launcher, {"chrome", "chromium", "brave", "edge"}) ? launch_app_window(launcher, url)
                                                                         : launch_default_browser(url);
}

}  // namespace oxel
