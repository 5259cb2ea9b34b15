#include "app_shell/app_state.h"

namespace oxel {

std::shared_ptr<AppState> build_app_state() {
  auto state = std::make_shared<AppState>();
  return state;
}

}  // namespace oxel
