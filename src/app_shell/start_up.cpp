#include "app_shell/start_up.h"

namespace oxel {

std::shared_ptr<AppState> start_up(const Options& options) {
  const auto state = build_app_state();
  apply_edition(*state->edition.lock(), options.edition);
  return state;
}

}  // namespace oxel
