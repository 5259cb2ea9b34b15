#pragma once

#include "policy/message.h"

namespace oxel {

/// A task that a message poses beyond doubt. Its material may hold any other engine's keywords: a table that lists
/// "Wärmepumpe", "Apotheke" or "a=1" is no habit, route or equation.
enum class PosedTask { None, Table, SelfAudit, Reasoning };

PosedTask posed_task_of(const Message& message);

/// A table task of the benchmark family (reformat, join, column types, typos); a table pasted with a question about
/// its numbers is a table task too, but none of these.
bool poses_benchmark_table_task(const Message& message);

}  // namespace oxel
