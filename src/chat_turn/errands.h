#pragma once

/// What the turn says of the errands outside the chat that a message asks for.

#include <string>
#include <vector>

#include "reading/requests_to_act.h"

namespace oxel {

/// "Bestellen und Anrufen kann ich nicht für dich – …": one sentence that names every errand asked for, and says that
/// none of them was done.
std::string decline_of(const std::vector<RequestToAct>& errands);

}  // namespace oxel
