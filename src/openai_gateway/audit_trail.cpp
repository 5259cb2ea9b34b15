/*
 * Keeps a bounded, newest-first log of requests. Each push returns a running number as a ticket,
 * and `find` turns that number back into a position, so a caller can amend its entry after others
 * were added.
 */
#include "openai_gateway/audit_trail.h"

#include <fmt/format.h>

#include <utility>

namespace oxel {

AuditTicket AuditTrail::push_audit_entry(OpenAiAuditEntry entry) {
  entries_.push_front(std::move(entry));
  if (entries_.size() > kCapacity) entries_.pop_back();
  return AuditTicket(++pushed_);
}

OpenAiAuditEntry* AuditTrail::find(AuditTicket ticket) {
  // With 53 pushes, ticket 50 has three newer entries and sits at index 3. Ticket 3 gives 50, past
  // the end, and `None` gives `pushed_`, which is never below the size.
  const std::uint64_t newer_entries = pushed_ - std::to_underlying(ticket);
  return newer_entries < entries_.size() ? &entries_[newer_entries] : nullptr;
}

AuditTicket audit_chat_turn(AuditTrail& trail, const TurnAudit& turn) {
  constexpr std::size_t kPreviewLength = 80;
  // Latency is rounded down but is at least 1: 2500 µs gives 2 and 400 µs gives 1.
  return trail.push_audit_entry(
      {.entry_id = fmt::format("audit_{}_{}", turn.now_epoch_sec, trail.entries().size() + 1),
       .timestamp_epoch_sec = turn.now_epoch_sec,
       .caller_app = "Oxel Native App / WebUI",
       .endpoint = "/api/interact",
       .model_requested = std::string(kDefaultChatModel),
       .query_preview = std::string(first_chars(turn.query, kPreviewLength)),
       .answering_container = turn.answering_container,
       .output_mode = std::string(variant_name(turn.output_mode)),
       .shannon_entropy_bits = turn.shannon_entropy_bits,
       .latency_ms = std::max<std::uint64_t>(1, turn.elapsed_us / 1000),
       .provenance_source = std::string(turn.zero_llm_fast_path ? "G_Fact / Deterministic Graph Fast-Path (0% LLM)"
                                                                : kModelWordedProvenance),
       .governance_status = GovernanceStatus::Allowed});
}

}  // namespace oxel
