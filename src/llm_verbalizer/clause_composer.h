#pragma once

#include <string>
#include <string_view>

#include "llm_verbalizer/payload.h"

namespace oxel {

/// The answer that needs no model: the solver's prose, or else the `draft` unless it is blank, each in the payload's
/// tone; or else one sentence for each claim.
std::string compose_clauses(const VerbalizerPayload& payload, std::string_view draft, bool may_ask_check_in);

/// Appends " [claim_id]" for each claim that `text` has to cite and does not. Returns those identifiers.
Texts append_missing_anchors(std::string& text, const std::vector<VerifiedClaim>& claims);

}  // namespace oxel
