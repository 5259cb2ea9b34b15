#pragma once

/// Child processes. They are started by argument list and never through a shell, and inherit none of our descriptors
/// and none of the variables that hold our keys.

#include <optional>
#include <string>
#include <string_view>

#include "support/clock.h"
#include "support/files.h"
#include "support/result.h"
#include "support/text.h"

namespace oxel {

inline constexpr const char* kSideInputPath = "/dev/fd/3";

struct Command {
  /// The program, looked up on PATH unless it holds a slash, and then its arguments.
  Texts arguments;
  /// Written to its standard input. Secrets go here: every local user can read the arguments.
  std::string input;
  /// A second input, which the program finds under the name `kSideInputPath`.
  std::optional<std::string> side_input;
  Milliseconds time_limit = std::chrono::seconds(10);
  /// Of standard output and error together.
  std::size_t max_output_bytes = 256 << 20;
};

struct ProcessOutput {
  /// 128 plus the signal's number when a signal ended it.
  int exit_status = 0;
  std::string out;
  std::string err;

  bool succeeded() const { return exit_status == 0; }
};

/// Fails when the program cannot be started, and when it outlasts its time limit or floods us with output; in those
/// cases it is killed together with its own children.
Result<ProcessOutput> run_process(const Command& command);

/// Starts a program that lives on by itself, with its standard streams on /dev/null.
Result<void> spawn_detached(const Texts& arguments);

/// As `spawn_detached`, but watches the program for `watch`: its exit status when it ended within that time (a
/// browser that refuses to run ends at once), none when it still runs.
Result<std::optional<int>> spawn_watched(const Texts& arguments, Milliseconds watch);

/// Where on PATH an executable of that name lies.
std::optional<Path> find_program(std::string_view name);

}  // namespace oxel
