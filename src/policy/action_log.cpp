#include "policy/action_log.h"

namespace oxel {

void record_mcp_execution(McpActionLog& log, const McpActionRecord& record) { log[record.action_id] = record; }

Result<McpActionRecord> rollback_mcp_action(McpActionLog& log, const std::string& action_id) {
  const auto found = log.find(action_id);
  if (found == log.end()) return fail("MCP action '{}' not found in audit log", action_id);
  found->second.status = McpActionStatus::RolledBack;
  return found->second;
}

}  // namespace oxel
