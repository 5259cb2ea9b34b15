/*
 * Runs the verbalizer on a job read from a bundled asset, with the tone replaced on request.
 */
#include "llm_verbalizer/presets.h"

#include "llm_verbalizer/verbalizer.h"
#include "support/assets.h"

namespace oxel {
namespace {

const VerbalizerJob& preset_named(std::string_view name) {
  using Presets = std::map<std::string, VerbalizerJob, std::less<>>;
  // Read on the first call and kept for good, so the returned reference stays valid. The asset
  // must contain the quadratic preset, because the fallback lookup is dereferenced unchecked.
  static const auto presets = read_asset<Presets>("llm_verbalizer/presets.json");
  return presets.find(presets.contains(name) ? name : kQuadraticPreset)->second;
}

}  // namespace

VerbalizerReport run_verbalizer_preset(VerbalizerState& state, std::string_view name,
                                       std::optional<ToneRegister> tone_override) {
  // A copy, since the changes below must not reach the shared preset.
  VerbalizerJob job = preset_named(name);
  PersonaDirective& persona = job.payload.persona_directive;
  persona.tone_register = tone_override.value_or(persona.tone_register);
  if (name == kHouseholdPreset) {
    persona.situation_mode = variant_name(persona.tone_register);
    // Sets the caller's own counter to the threshold, so that the cooldown has just run out.
    state.turns_since_last_open_loop = kOpenLoopCooldownTurns;
  }
  IfevalGuardState scratch_guard;
  return run_closed_world_verbalizer(state, std::move(job), scratch_guard);
}

}  // namespace oxel
