#pragma once

/// Every test runs in a fresh, empty directory that is both its working directory and its home, with none of the
/// program's settings in the environment and no way to the user's keyring or display. Variables that a test sets are
/// undone after it.

#include <string>
#include <string_view>

#include "support/files.h"

namespace oxel::testing {

/// The directory of the running test.
Path sandbox();

/// Writes `sandbox() / name`, with its parent directories, and returns the path.
Path write_sandbox_file(const Path& name, std::string_view content);

/// Puts at `sandbox() / name`, with its parent directories, a file that opens but fails to read, as on a failing disk,
/// even for root, whom permission bits do not stop; returns the path. It is a link, which a test removes before writing
/// there.
Path write_unreadable_sandbox_file(const Path& name);

/// Puts a shell script on PATH under that name, ahead of any real program.
void install_fake_program(std::string_view name, std::string_view script);

void set_env(const char* name, const std::string& value);

/// A file below tests/, such as "chess_mentor/fixtures/graph.json".
Path fixture_path(const Path& name);
std::string read_fixture(const Path& name);

}  // namespace oxel::testing
