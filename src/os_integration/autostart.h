#pragma once

/// The desktop entry that starts the program, with its window, at login.

#include "support/files.h"
#include "support/text.h"

namespace oxel {

Path autostart_file_path();

/// Where the entry's icon is installed, in the user's icon theme; none without a home.
std::optional<Path> autostart_icon_path();

/// Writes the entry and its icon, or removes both. Without `exec_path` it starts the running executable; `options`
/// follow it, so that the program that starts at login is the installation the user runs (edition, address, vault).
Result<void> set_autostart(bool enabled, const std::optional<std::string>& exec_path, const Texts& options = {});

}  // namespace oxel
