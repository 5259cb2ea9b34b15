#pragma once

#include "llm_verbalizer/verbalizer_state.h"

namespace oxel {

/// Turns a payload and an optional draft into the final answer; calls no model and never fails.
///
/// A draft that has lost a protected literal is replaced by the composed text, follow-up questions that are not due
/// are removed, missing anchors are appended, and formal instructions in the question are enforced. The caller holds
/// the locks of both states, `ifeval_benchmark` first.
VerbalizerReport run_closed_world_verbalizer(VerbalizerState& state, VerbalizerJob job, IfevalGuardState& guard_state);

}  // namespace oxel
