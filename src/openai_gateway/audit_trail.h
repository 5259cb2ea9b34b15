#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "entropy/routing_report.h"

namespace oxel {

inline constexpr std::string_view kDefaultChatModel = "oxel-local-sovereign";

/// One chat turn, or one request that was blocked.
/// Whether the governance profile let a request through.
BOOST_DEFINE_ENUM_CLASS(GovernanceStatus, Allowed, BlockedByGovernanceProfile)
constexpr auto json_spelling(GovernanceStatus) { return Spelling::ScreamingSnake; }

struct OpenAiAuditEntry {
  /// For display: identifiers repeat once the trail is full.
  std::string entry_id;
  std::uint64_t timestamp_epoch_sec = 0;
  std::string caller_app;
  std::string endpoint;
  std::string model_requested;
  std::string query_preview;
  std::string answering_container;
  std::string output_mode;
  double shannon_entropy_bits = 0;
  std::uint64_t latency_ms = 0;
  std::string provenance_source;
  GovernanceStatus governance_status = GovernanceStatus::Allowed;
};
BOOST_DESCRIBE_STRUCT(OpenAiAuditEntry, (),
                      (entry_id, timestamp_epoch_sec, caller_app, endpoint, model_requested, query_preview,
                       answering_container, output_mode, shannon_entropy_bits, latency_ms, provenance_source,
                       governance_status))

/// Finds an entry again, however many others were inserted meanwhile.
enum class AuditTicket : std::uint64_t { None };

/// The 50 newest entries.
class AuditTrail {
 public:
  static constexpr std::size_t kCapacity = 50;

  AuditTicket push_audit_entry(OpenAiAuditEntry entry);
  /// Null once the entry has been dropped.
  OpenAiAuditEntry* find(AuditTicket ticket);
  /// Newest first.
  const std::deque<OpenAiAuditEntry>& entries() const { return entries_; }

 private:
  std::deque<OpenAiAuditEntry> entries_;
  std::uint64_t pushed_ = 0;
};

/// The provenance of an entry whose text a language model wrote.
inline constexpr std::string_view kModelWordedProvenance = "G_Fact + Controlled Verbalizer";

struct TurnAudit {
  std::string_view query;
  std::uint64_t now_epoch_sec = 0;
  /// The engine that answered.
  std::string answering_container;
  EntropyOutputMode output_mode = EntropyOutputMode::Mode1TransactionalCardOnly;
  double shannon_entropy_bits = 0;
  std::uint64_t elapsed_us = 0;
  /// Chooses the provenance text.
  bool zero_llm_fast_path = false;
};

/// Enters a chat turn as one of the program's own pages; chat completions corrects the caller afterwards.
AuditTicket audit_chat_turn(AuditTrail& trail, const TurnAudit& turn);

}  // namespace oxel
