#include "os_integration/window.h"

#include <tuple>

#include "edition_updater/data_dirs.h"
#include "support/environment.h"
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

/// A browser that cannot open a window (no display, or it refuses to run as root) fails within this time.
constexpr Milliseconds kStartWatch = std::chrono::milliseconds(2500);

bool has_display() { return env_unless_blank("DISPLAY") || env_unless_blank("WAYLAND_DISPLAY"); }

Result<std::string> launch_default_browser(std::string_view url) {
  if (!path_exists(kXdgOpen)) return fail("No graphical window launcher detected on host");
  const Result<std::optional<int>> started = spawn_watched({kXdgOpen, std::string(url)}, kStartWatch);
  if (!started) return fail("Failed to spawn via xdg-open: {}", started.error());
  if (*started && **started != 0) return fail("xdg-open konnte keinen Browser öffnen (Exit-Status {})", **started);
  return "XdgOpenDesktopSession";
}

Result<std::string> launch_app_window(std::string_view launcher, std::string_view url) {
  const Path profile = with_suffix(app_data_dir(), "/window-profile");
  std::ignore = ensure_directory(profile);
  const Result<std::optional<int>> started = spawn_watched(
      {std::string(launcher), fmt::format("--app={}", url), "--window-size=1180,840", "--class=oxel-client-app",
       "--user-data-dir=" + profile.native(), "--no-first-run", "--no-default-browser-check"},
      kStartWatch);
  if (!started) return fail("Failed to spawn chromeless window via {}: {}", launcher, started.error());
  // A browser that hands the page to one already running ends at once too, but without a failure.
  if (!*started || **started == 0) return fmt::format("ChromelessAppWindow ({})", launcher);
  // It failed at once; the desktop's default browser may still open the page.
  const std::string ended = fmt::format("{} hat sich sofort beendet (Exit-Status {})", launcher, **started);
  const Result<std::string> fallback = launch_default_browser(url);
  if (!fallback) return fail("{}; {}", ended, fallback.error());
  return fmt::format("{} ({})", *fallback, ended);
}

}  // namespace

std::string find_window_launcher() {
  for (const char* launcher : kLaunchers)
    if (path_exists(launcher)) return launcher;
  return "system-default";
}

Result<std::string> launch_window(std::string_view launcher, std::string_view url) {
  if (!has_display()) return fail("kein Bildschirm gefunden: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt");
  return contains_any(launcher, {"chrome", "chromium", "brave", "edge"}) ? launch_app_window(launcher, url)
                                                                         : launch_default_browser(url);
}

}  // namespace oxel
