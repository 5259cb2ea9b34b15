#include "app_shell/app_state.h"

#include "llm_verbalizer/presets.h"

namespace oxel {

std::shared_ptr<AppState> build_app_state() {
  auto state = std::make_shared<AppState>();
  run_verbalizer_preset(*state->verbalizer.lock(), kQuadraticPreset);
  return state;
}

VaultAreas vault_areas(AppState& state) {
  return {state.graph_cache,       state.policy, state.open_loops, state.north_star_goals, state.relationship_cadence,
          state.connection_config, state.llm};
}

}  // namespace oxel
