/*
 * Picks the audit rules that fit a snippet and applies them to single lines by plain substring
 * search. Rules are filtered once per snippet; testing a line and rewriting it are separate, so a
 * rule without rewrites can still report a finding.
 */
#include "code_intelligence_engine/audit_rules.h"

#include "support/assets.h"

namespace oxel {

std::vector<CodeAuditRule> audit_rules_for(CodeEcosystem ecosystem, std::string_view snippet) {
  static const auto table =
      read_asset<std::map<CodeEcosystem, std::vector<CodeAuditRule>>>("code_intelligence_engine/audit_rules.json");
  const auto does_not_apply = [snippet](const auto& entry) {
    return entry.only_with && !snippet.contains(*entry.only_with);
  };
  // A copy, because the filtering below must not thin out the table shared by later calls.
  std::vector<CodeAuditRule> rules = table.at(ecosystem);
  std::erase_if(rules, does_not_apply);
  for (CodeAuditRule& rule : rules) std::erase_if(rule.rewrites, does_not_apply);
  return rules;
}

bool breaks_rule(const CodeAuditRule& rule, std::string_view line, std::string_view comment_above) {
  if (!contains_any(line, rule.triggers)) return false;
  if (rule.unless_line_begins && trim_start(line).starts_with(*rule.unless_line_begins)) return false;
  const auto& excuse = rule.unless_commented;
  return !excuse || !(line.contains(*excuse) || comment_above.contains(*excuse));
}

bool opens_function(std::string_view line) {
  const std::string_view code = trim_start(line);
  return !code.starts_with("//") && (code.starts_with("fn ") || line.contains(" fn "));
}

std::string rewrite_line(const CodeAuditRule& rule, std::string line, std::string_view function) {
  const std::size_t arrow = function.find("->");
  const std::string_view returned = arrow == std::string_view::npos ? "" : function.substr(arrow);
  for (const CodeRewrite& rewrite : rule.rewrites) {
    const auto& needed = rewrite.only_in_function_returning;
    // With no function seen the rewrite goes ahead; under "fn main() {", which has no arrow,
    // `returned` is empty and the rewrite is skipped.
    if (needed && !function.empty() && !contains_any(returned, *needed)) continue;
    line = replace_all(line, rewrite.from, rewrite.to);
  }
  return line;
}

}  // namespace oxel
