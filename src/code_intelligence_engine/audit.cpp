/*
 * Audits a snippet line by line with textual rules and builds the modernized text alongside the
 * findings. The ecosystem is settled first, then whether there is anything to check; only then are
 * rules chosen and lines scanned. The scan carries two pieces of context from line to line: the
 * comment just above and the latest function opening. Score and badge come last, since they rest
 * on the counts that the scan leaves in the report.
 */
#include "code_intelligence_engine/audit.h"

#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

constexpr std::uint64_t kFullScore = 100;
constexpr std::uint64_t kCriticalPenalty = 25;
constexpr std::uint64_t kWarningPenalty = 12;

/// Follows the lines of a snippet and knows the comment that ends directly above the current one.
class CommentAbove {
 public:
  /// Empty for a line that is itself a comment, so that a long comment is searched only once.
  std::string advance_to(std::string_view line) {
    const std::string_view code = trim_start(line);
    const bool is_block = is_in_block_ || code.starts_with("/*");
    // Stays set until a line holds the closing mark, so the inner lines of a block need no mark of
    // their own.
    is_in_block_ = is_block && !code.contains("*/");
    // A line that is no comment, even a blank one, uses the comment up, so nothing after a gap is
    // excused by it.
    if (!is_block && !code.starts_with("//")) return std::exchange(comment_, {});
    comment_.append(code).push_back('\n');
    return {};
  }

 private:
  std::string comment_;
  bool is_in_block_ = false;
};

void add_finding(CodeAuditReport& report, const CodeAuditRule& rule, std::string_view line, std::uint64_t number,
                 std::string_view function) {
  ++report.findings_count;
  ++(rule.severity == CodeSeverity::Critical ? report.critical_count : report.warning_count);
  // Stands after the counting, so that findings past the limit still lower the score and decide
  // the badge.
  if (report.findings.size() == kMaxListedFindings) return;

  const std::string rewritten = rewrite_line(rule, std::string(line), function);
  report.findings.push_back({.rule_id = rule.rule_id,
                             .ecosystem = report.ecosystem,
                             .severity = rule.severity,
                             .line_number = number,
                             .deprecated_pattern = rule.deprecated_pattern.value_or(std::string(trim(line))),
                             .valid_until_version = rule.valid_until_version,
                             .replaced_in_version = rule.replaced_in_version,
                             .change_record_id = rule.change_record_id,
                             .title_de = rule.title_de,
                             .explanation_de = rule.explanation_de,
                             .replacement_code = rule.replacement_code.value_or(std::string(trim(rewritten)))});
}

void scan_lines(CodeAuditReport& report, std::string_view snippet, const std::vector<CodeAuditRule>& rules) {
  CommentAbove comments;
  std::string_view function;
  for (std::uint64_t number = 1; !snippet.empty(); ++number) {
    if (number > 1) report.modernized_code += '\n';
    const std::string_view line = take_line(snippet);
    const std::string comment = comments.advance_to(line);
    // Set before the rules run, so that a one-line function is judged by its own return type.
    if (opens_function(line)) function = line;
    std::string modernized(line);
    for (const CodeAuditRule& rule : rules) {
      if (!breaks_rule(rule, line, comment)) continue;
      add_finding(report, rule, line, number, function);
      // Rewrites pile up here while the test above keeps to the submitted line, so one rule's
      // replacement can neither trigger nor hide another.
      modernized = rewrite_line(rule, std::move(modernized), function);
    }
    report.modernized_code += modernized;
  }
}

CodeAuditBadge badge_of(const CodeAuditReport& report) {
  if (report.findings_count == 0) return CodeAuditBadge::ReadyForProduction;
  return report.critical_count > 0 ? CodeAuditBadge::ActionRequired : CodeAuditBadge::ModernizationRecommended;
}

}  // namespace

CodeAuditReport audit_code_snippet(std::string_view snippet, std::string_view ecosystem_hint) {
  CodeAuditReport report;
  report.ecosystem = detect_code_ecosystem(snippet, ecosystem_hint);
  const std::optional<std::string> nothing_to_check = nothing_to_check_notice(snippet);
  const std::optional<std::string> language = unsupported_language_of(snippet, ecosystem_hint, report.ecosystem);
  // An unsupported language or prose is copied through without rules and gets no score. An empty
  // snippet with no foreign hint takes the other branch, where it has no findings and scores 100.
  if (language || (nothing_to_check && !is_blank(snippet))) {
    scan_lines(report, snippet, {});
    report.status_badge = CodeAuditBadge::LanguageNotSupported;
    report.notice_de = language ? unsupported_language_notice(*language) : *nothing_to_check;
  } else {
    const std::vector<CodeAuditRule> rules = audit_rules_for(report.ecosystem, snippet);
    Texts titles;
    std::ranges::transform(rules, std::back_inserter(titles), &CodeAuditRule::title_de);
    report.notice_de = nothing_to_check.value_or(checked_rules_notice(report.ecosystem, titles));
    scan_lines(report, snippet, rules);
    // One critical finding and two warnings cost 25 + 2 * 12 = 49 and leave 51. Five critical ones
    // cost 125, which the saturating subtraction turns into 0 instead of wrapping around.
    const std::uint64_t penalty = kCriticalPenalty * report.critical_count + kWarningPenalty * report.warning_count;
    report.health_score = static_cast<std::uint32_t>(saturating_sub(kFullScore, penalty));
    report.status_badge = badge_of(report);
  }
  report.original_code = snippet;
  report.unified_diff = "--- a/snippet\n+++ b/snippet\n" + report.modernized_code;
  return report;
}

}  // namespace oxel
