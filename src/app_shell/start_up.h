#pragma once

#include <memory>

#include "app_shell/app_state.h"
#include "app_shell/command_line.h"

namespace oxel {

/// The state as the user left it and asked for it: seeded, then the edition, the vault and the gateway options.
std::shared_ptr<AppState> start_up(const Options& options);

}  // namespace oxel
