/*
 * Gives each test its own temporary directory and a bare environment, and starts the test program.
 * main registers a listener that sets up before a test and cleans up after it. The file helpers
 * build on the directory that the listener chose last, so they are meant to be called while a test
 * runs.
 */
#include "testing/sandbox.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>

#include "support/descriptor.h"
#include "support/environment.h"
#include "support/text.h"

namespace oxel::testing {
namespace {

namespace fs = std::filesystem;

Path current_sandbox;
Path tests_directory;

class SandboxListener : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    // mkdtemp overwrites the six X in place, so the template has to be a writable string.
    std::string name = fs::temp_directory_path() / "oxel-test-XXXXXX";
    current_sandbox = ::mkdtemp(name.data());
    fs::current_path(current_sandbox);
    ::clearenv();
    set_env("HOME", current_sandbox);
    // The sandbox's bin comes first, which lets an installed script hide a real program of the
    // same name.
    set_env("PATH", fmt::format("{}/bin:{}", current_sandbox.native(), search_path_));
    set_env("USER", "tester");
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    // Leaves the directory before it is deleted, so that the process is not left in one that no
    // longer exists.
    fs::current_path(current_sandbox.parent_path());
    std::error_code ignored;
    fs::remove_all(current_sandbox, ignored);
  }

  // Read when the listener is built, before the first clearenv wipes PATH.
  const std::string search_path_ = env_var("PATH").value_or("/usr/bin:/bin");
};

}  // namespace

Path sandbox() { return current_sandbox; }

Path write_sandbox_file(const Path& name, std::string_view content) {
  const Path path = sandbox() / name;
  ensure_directory(path.parent_path()).value();
  write_file_atomically(path, with_suffix(path, ".new"), content, Mode::Shared).value();
  return path;
}

Path write_unreadable_sandbox_file(const Path& name) {
  const Path path = sandbox() / name;
  ensure_directory(path.parent_path()).value();
  // Reading a process's memory at address zero fails with EIO.
  fs::create_symlink("/proc/self/mem", path);
  return path;
}

void install_fake_program(std::string_view name, std::string_view script) {
  // Without the execute bit the search through PATH would pass over the script.
  fs::permissions(write_sandbox_file(Path("bin") / name, fmt::format("#!/bin/sh\n{}\n", script)), fs::perms::owner_all);
}

void set_env(const char* name, const std::string& value) { ::setenv(name, value.c_str(), 1); }

Path fixture_path(const Path& name) { return tests_directory / name; }
std::string read_fixture(const Path& name) { return read_file(fixture_path(name)).value(); }

}  // namespace oxel::testing

// The tests directory is read and made absolute before any test runs, because tests clear the
// environment and change the working directory. GoogleTest owns the appended listener and deletes
// it.
int main(int argc, char** argv) {
  oxel::ignore_broken_pipes();
  // ctest names the directory; a test program started by hand is expected to be started in the project's root.
  oxel::testing::tests_directory = std::filesystem::absolute(oxel::env_var("OXEL_TESTS_DIR").value_or("tests"));
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new oxel::testing::SandboxListener);
  return RUN_ALL_TESTS();
}
