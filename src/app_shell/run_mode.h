#pragma once

/// What `main` starts: the one place that needs the whole application, kept out of `main.cpp` so that it compiles
/// against this header alone.

#include "app_shell/command_line.h"

namespace oxel {

/// Builds the application state and runs the mode that `options` chose: a one-shot mode that prints one JSON
/// document, or the server until a stop signal. Returns the process's exit code.
int run_mode(const Options& options);

}  // namespace oxel
