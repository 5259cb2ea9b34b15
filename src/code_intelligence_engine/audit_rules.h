#pragma once

#include <optional>
#include <string>
#include <vector>

#include "code_intelligence_engine/ecosystem.h"
#include "support/text.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(CodeSeverity, Critical, Warning)
constexpr auto json_spelling(CodeSeverity) { return Spelling::Snake; }

struct CodeRewrite {
  std::string from;
  std::string to;
  /// Applies only if this stands somewhere in the snippet.
  std::optional<std::string> only_with;
  /// Applies only where the line stands in no function seen above, or in one whose return type holds one of these:
  /// the `?` of `.map_err(|e| e.to_string())?` compiles only where the error can be made from a `String`.
  std::optional<Texts> only_in_function_returning;
};
BOOST_DESCRIBE_STRUCT(CodeRewrite, (), (from, to, only_with, only_in_function_returning))

/// An entry of assets/code_intelligence_engine/audit_rules.json. Every test is for a case-sensitive substring.
struct CodeAuditRule {
  std::string rule_id;
  CodeSeverity severity = CodeSeverity::Warning;
  /// A line matches when it has one of these.
  Texts triggers;
  /// Applies only if this stands somewhere in the snippet.
  std::optional<std::string> only_with;
  /// After its indentation.
  std::optional<std::string> unless_line_begins;
  /// Excuses a line when it stands on it, or in the comment directly above.
  std::optional<std::string> unless_commented;
  /// Each works on the result of the one before.
  std::vector<CodeRewrite> rewrites;
  /// Without one, a finding quotes the line.
  std::optional<std::string> deprecated_pattern;
  std::string valid_until_version;
  std::string replaced_in_version;
  std::string change_record_id;
  std::string title_de;
  std::string explanation_de;
  /// Without one, a finding quotes the rewritten line.
  std::optional<std::string> replacement_code;

  static constexpr std::array kDefaulted{"rewrites"};
};
BOOST_DESCRIBE_STRUCT(CodeAuditRule, (),
                      (rule_id, severity, triggers, only_with, unless_line_begins, unless_commented, rewrites,
                       deprecated_pattern, valid_until_version, replaced_in_version, change_record_id, title_de,
                       explanation_de, replacement_code))

/// The rules and rewrites of the ecosystem that apply to this snippet, in the order in which they are tested.
std::vector<CodeAuditRule> audit_rules_for(CodeEcosystem ecosystem, std::string_view snippet);

/// `comment_above` is the comment that ends on the line before, if there is one.
bool breaks_rule(const CodeAuditRule& rule, std::string_view line, std::string_view comment_above);

/// `function` is the latest line above, or this one, that opens a function; empty when there is none.
std::string rewrite_line(const CodeAuditRule& rule, std::string line, std::string_view function = {});

/// Whether the line opens a function, as "fn main() {" or "pub async fn f() -> Result<(), E> {" does.
bool opens_function(std::string_view line);

}  // namespace oxel
