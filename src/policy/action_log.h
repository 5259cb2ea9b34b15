#pragma once

/// The log of tool actions that the user has approved. It only keeps records: nothing is executed or undone.

#include <cstdint>
#include <map>
#include <string>

#include "support/describe.h"
#include "support/result.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(McpActionStatus, Executed, RolledBack)
constexpr auto json_spelling(McpActionStatus) { return Spelling::ScreamingSnake; }

/// The payloads are kept as the texts they came as, JSON or not.
struct McpActionRecord {
  std::string action_id;
  std::string tool_name;
  std::string forward_payload_json;
  std::string inverse_rollback_payload_json;
  McpActionStatus status = McpActionStatus::Executed;
  std::uint64_t timestamp_epoch_sec = 0;
};
BOOST_DESCRIBE_STRUCT(McpActionRecord, (),
                      (action_id, tool_name, forward_payload_json, inverse_rollback_payload_json, status,
                       timestamp_epoch_sec))

/// By action id.
using McpActionLog = std::map<std::string, McpActionRecord>;

/// The log keeps at most this many records, each with names and payloads at most this long.
inline constexpr std::size_t kMaxActionRecords = 500;
inline constexpr std::size_t kMaxActionNameBytes = 1024;
inline constexpr std::size_t kMaxActionPayloadBytes = 32 << 10;

/// Replaces an earlier record with the same id. When the log is full a rolled-back record makes room; when none is
/// rolled back, the new record is refused, so that no action that might still be undone is forgotten.
Result<void> record_mcp_execution(McpActionLog& log, const McpActionRecord& record);

/// Marks the record as rolled back and keeps it in the log. Fails for an unknown id.
Result<McpActionRecord> rollback_mcp_action(McpActionLog& log, const std::string& action_id);

}  // namespace oxel
