#pragma once

/// The desktop entry that starts the program, with its window, at login.

#include "support/files.h"

namespace oxel {

Path autostart_file_path();

/// Writes or removes the entry. Without `exec_path` it starts the running executable.
Result<void> set_autostart(bool enabled, const std::optional<std::string>& exec_path);

}  // namespace oxel
