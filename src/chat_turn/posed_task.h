#pragma once

#include "policy/message.h"

namespace oxel {

/// A task that a message poses beyond doubt. Its material may hold any other engine's keywords: a table that lists
/// "Wärmepumpe", "Apotheke" or "a=1" is no habit, route or equation.
enum class PosedTask { None, Table, SelfAudit, Reasoning };

PosedTask posed_task_of(const Message& message);

}  // namespace oxel
