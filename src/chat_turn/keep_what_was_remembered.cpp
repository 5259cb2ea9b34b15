/*
 * Saves the personal context when steps before it, such as `learn_hard_rules`, have set
 * `remembers`.
 */
#include "chat_turn/steps.h"

namespace oxel::steps {

void keep_what_was_remembered(Turn& turn) {
  // Without a save callback the turn passes silently, with no warning.
  if (!turn.remembers || !turn.areas.keep_personal_context) return;
  if (const Result<void> kept = turn.areas.keep_personal_context(); !kept)
    turn.warnings.push_back(kTurnTexts.fill("memory.not_saved", kept.error()));
}

}  // namespace oxel::steps
