#include "app_shell/start_up.h"

namespace oxel {

std::shared_ptr<AppState> start_up([[maybe_unused]] const Options& options) {
  const auto state = build_app_state();
  return state;
}

}  // namespace oxel
