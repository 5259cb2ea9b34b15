/*
 * Adds approved actions to a bounded map and marks them as rolled back. Each check that can refuse
 * a record runs before the map changes, so a failure leaves the log as it was.
 */
#include "policy/action_log.h"

namespace oxel {

Result<void> record_mcp_execution(McpActionLog& log, const McpActionRecord& record) {
  if (std::max(record.forward_payload_json.size(), record.inverse_rollback_payload_json.size()) >
      kMaxActionPayloadBytes)
    return fail("Eine Nutzlast darf höchstens {} KiB lang sein.", kMaxActionPayloadBytes >> 10);
  if (std::max(record.action_id.size(), record.tool_name.size()) > kMaxActionNameBytes)
    return fail("Kennung und Werkzeug einer Aktion dürfen höchstens {} Bytes lang sein.", kMaxActionNameBytes);
  // Replacing a known id adds no entry, so even at 500 records it evicts nothing.
  if (log.size() >= kMaxActionRecords && !log.contains(record.action_id)) {
    // The map is sorted by id, so this finds the rolled-back record with the smallest id, not the
    // oldest.
    const auto done =
        std::ranges::find(log, McpActionStatus::RolledBack, [](const auto& entry) { return entry.second.status; });
    if (done == log.end())
      return fail("Das Aktionsprotokoll ist mit {} Aktionen voll; mache zuerst eine rückgängig.", kMaxActionRecords);
    log.erase(done);
  }
  log[record.action_id] = record;
  return {};
}

Result<McpActionRecord> rollback_mcp_action(McpActionLog& log, const std::string& action_id) {
  const auto found = log.find(action_id);
  if (found == log.end()) return fail("MCP action '{}' not found in audit log", action_id);
  found->second.status = McpActionStatus::RolledBack;
  return found->second;
}

}  // namespace oxel
