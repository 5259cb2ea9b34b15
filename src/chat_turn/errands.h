#pragma once

/// What the turn says of the errands outside the chat that a message asks for.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reading/requests_to_act.h"

namespace oxel {

/// "Bestellen und Anrufen kann ich nicht für dich – …": one sentence that names every errand asked for, and says that
/// none of them was done.
std::string decline_of(const std::vector<RequestToAct>& errands);

/// What the message tells beside its errands, without what an errand is to pass on: "ruf meine mutter an, ich bin so
/// traurig" keeps its sadness, "schick meinem chef eine mail, dass ich krank bin" tells nothing of how one is.
std::string told_beside_errands(std::string_view message, const RequestsToAct& errands);

/// The rule that a draft claims no errand as done.
inline constexpr std::string_view kErrandClaimRuleId = "NO_ERRAND_CLAIMED_AS_DONE";

/// `draft` without its sentences that say an errand has been done ("Ich habe den Tisch für 19 Uhr reserviert."): the
/// companion carries none out, so such a sentence reports a success that never happened. Nothing when there is none.
std::optional<std::string> without_claims_of_errands(std::string_view draft);

}  // namespace oxel
