/*
 * Builds the process-wide state and hands out the groups of areas that a chat turn and the vault
 * work on. The member initialisers of `AppState` do most of the seeding; `build_app_state` adds
 * the edition and the verbalizer preset.
 */
#include "app_shell/app_state.h"

#include "llm_verbalizer/presets.h"
#include "vault/vault.h"

namespace oxel {

std::shared_ptr<AppState> build_app_state() {
  auto state = std::make_shared<AppState>();
  apply_edition(*state->edition.lock(), Edition::Universal);
  run_verbalizer_preset(*state->verbalizer.lock(), kQuadraticPreset);
  return state;
}

TurnAreas turn_areas(AppState& state) {
  // The keystore, the surface, the edition, the legal and code areas and the arena are left out,
  // so a turn cannot reach them through this record.
  return {
      .sphere_session = state.sphere_session,
      .graph_cache = state.graph_cache,
      .policy = state.policy,
      .model_residency = state.model_residency,
      .open_loops = state.open_loops,
      .north_star_goals = state.north_star_goals,
      .relationship_cadence = state.relationship_cadence,
      .connection_config = state.connection_config,
      .llm = state.llm,
      .household_merchants = state.household_merchants,
      .evidence_anchors = state.evidence_anchors,
      .geo = state.geo,
      .entropy_router = state.entropy_router,
      .puzzle_lexicon = state.demos.view(&Demos::puzzle_lexicon),
      .sudoku = state.demos.view(&Demos::sudoku),
      .math = state.demos.view(&Demos::math),
      .chess = state.demos.view(&Demos::chess),
      .habits = state.habits,
      .reasoning_benchmark = state.reasoning_benchmark,
      .data_benchmark = state.data_benchmark,
      .benchmark_suite = state.benchmark_suite,
      .ifeval_benchmark = state.ifeval_benchmark,
      .verbalizer = state.verbalizer,
      .manager_suite = state.manager_suite,
      .keep_personal_context = [&state]() -> Result<void> {
        // The callback holds `state` by reference and gathers the vault's areas when it is called,
        // so `state` must outlive the returned record.
        OXEL_TRY(save_vault(vault_areas(state)));
        return {};
      },
  };
}

VaultAreas vault_areas(AppState& state) {
  // Filled by position, so the order must match that of `VaultAreas`.
  return {state.graph_cache,       state.policy, state.open_loops, state.north_star_goals, state.relationship_cadence,
          state.connection_config, state.llm};
}

}  // namespace oxel
