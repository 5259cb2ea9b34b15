#pragma once

#include "advisor/cadence.h"
#include "policy/message.h"

namespace oxel {

/// The first mode, in the order of the enumeration, of whose words the message holds one.
SituationMode classify_situation_mode(const Message& message);

}  // namespace oxel
