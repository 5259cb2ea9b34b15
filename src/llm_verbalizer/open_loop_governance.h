#pragma once

/// Keeps follow-up questions about the user's life from becoming a nuisance.

#include <cstdint>
#include <string>

#include "llm_verbalizer/verbalizer_report.h"

namespace oxel {

/// Allows one question, only in the companion's tone and only after the cooldown. Advances or resets the counter.
OpenLoopGovernanceReport govern_open_loops(const PersonaDirective& persona, std::uint64_t& turns_since_last_open_loop);

/// Takes the questions that were offered but not allowed out of `text`.
void remove_throttled_questions(std::string& text, const PersonaDirective& persona, bool may_ask_check_in);

}  // namespace oxel
