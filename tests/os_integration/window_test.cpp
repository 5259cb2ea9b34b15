/*
 * Opens windows with fake browsers, shell scripts under a browser's name, and checks the arguments
 * they receive and the message when no window comes up.
 */
#include "os_integration/window.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/clock.h"
#include "testing/sandbox.h"

namespace oxel::testing {
namespace {

TEST(Window, AChromiumBrowserGetsAnAppWindowWithAProfileOfItsOwn) {
  set_env("DISPLAY", ":0");
  // The script writes under another name and then renames the file, so the loop below never sees
  // it half written.
  install_fake_program("brave", R"(echo "$@" > new && mv new arguments)");
  EXPECT_EQ(launch_window("brave", "http://127.0.0.1:7878"), "ChromelessAppWindow (brave)");

  // The browser runs as a process of its own, so its file may appear after the launch has
  // returned.
  for (const Deadline patience(std::chrono::seconds(60)); !path_exists("arguments") && !patience.passed();)
    std::this_thread::sleep_for(Milliseconds(5));
  const Path profile = sandbox() / ".local/share/oxel/window-profile";
  EXPECT_EQ(read_file("arguments"),
            "--app=http://127.0.0.1:7878 --window-size=1180,840 --class=oxel-client-app --user-data-dir=" +
                profile.native() + " --no-first-run --no-default-browser-check\n");
  EXPECT_TRUE(is_folder(profile));
  EXPECT_THAT(launch_window("/gone/chrome", "http://x").error(),
              ::testing::StartsWith("Failed to spawn chromeless window via /gone/chrome: "));
}

TEST(Window, SaysWhyNoWindowOpened) {
  // Both variables have to be empty, as either display would do.
  set_env("DISPLAY", "");
  set_env("WAYLAND_DISPLAY", "");
  EXPECT_THAT(launch_window("chromium", "http://x").error(), ::testing::HasSubstr("kein Bildschirm"));

  // As root, Chromium refuses to run without giving up its sandbox, and ends at once.
  set_env("WAYLAND_DISPLAY", "wayland-0");
  // Ends at once with an error, which must not pass for an opened window.
  install_fake_program("chromium", "exit 1");
  const Result<std::string> launched = launch_window("chromium", "http://x");
  EXPECT_THAT(launched ? *launched : launched.error(), ::testing::HasSubstr("chromium hat sich sofort beendet"));
}

}  // namespace
}  // namespace oxel::testing
