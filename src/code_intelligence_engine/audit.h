#pragma once

#include <cstdint>
#include <optional>

#include "code_intelligence_engine/audit_rules.h"

namespace oxel {

/// A finding is far longer than the line it is about, so a huge snippet must not have all of them spelled out.
inline constexpr std::size_t kMaxListedFindings = 2000;

BOOST_DEFINE_ENUM_CLASS(CodeAuditBadge, ReadyForProduction, ActionRequired, ModernizationRecommended,
                        LanguageNotSupported)
constexpr auto json_spelling(CodeAuditBadge) { return Spelling::ScreamingSnake; }

struct CodeAuditFinding {
  std::string rule_id;
  CodeEcosystem ecosystem = CodeEcosystem::Python;
  CodeSeverity severity = CodeSeverity::Warning;
  /// From 1.
  std::uint64_t line_number = 0;
  std::string deprecated_pattern;
  std::string valid_until_version;
  std::string replaced_in_version;
  /// The address of the rule's reference page.
  std::string change_record_id;
  std::string title_de;
  std::string explanation_de;
  /// What this rule alone makes of the line.
  std::string replacement_code;
};
BOOST_DESCRIBE_STRUCT(CodeAuditFinding, (),
                      (rule_id, ecosystem, severity, line_number, deprecated_pattern, valid_until_version,
                       replaced_in_version, change_record_id, title_de, explanation_de, replacement_code))

struct CodeAuditReport {
  /// For a language that no ecosystem covers, the guess that was overruled.
  CodeEcosystem ecosystem = CodeEcosystem::Python;
  std::string_view target_version = "2026-LTS";
  /// The counts include the findings that are not listed.
  std::uint64_t findings_count = 0;
  std::uint64_t critical_count = 0;
  std::uint64_t warning_count = 0;
  /// From 0 to 100; none for a language that no ecosystem covers, whose snippet is not checked.
  std::optional<std::uint32_t> health_score;
  CodeAuditBadge status_badge = CodeAuditBadge::ReadyForProduction;
  /// Why a snippet was not checked.
  std::optional<std::string> notice_de;
  /// By line and then by rule; at most `kMaxListedFindings`.
  std::vector<CodeAuditFinding> findings;
  std::string original_code;
  /// Line for line, with every rewrite applied; joined by line feeds, with none at the end.
  std::string modernized_code;
  /// Two header lines and the modernized code; it has no hunks.
  std::string unified_diff;
  /// A fixed marker, not a digest.
  std::string_view blake3_audit_stamp = "blake3_code_v1_offline_verified";
};
BOOST_DESCRIBE_STRUCT(CodeAuditReport, (),
                      (ecosystem, target_version, findings_count, critical_count, warning_count, health_score,
                       status_badge, notice_de, findings, original_code, modernized_code, unified_diff,
                       blake3_audit_stamp))

/// Tests each line as it was submitted against the rules of the snippet's ecosystem. Purely textual: nothing is parsed.
CodeAuditReport audit_code_snippet(std::string_view snippet, std::string_view ecosystem_hint);

}  // namespace oxel
