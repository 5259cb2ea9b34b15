#pragma once

#include <cstdint>

#include "code_intelligence_engine/ecosystem.h"
#include "support/text.h"

namespace oxel {

struct IssueQueueEntry {
  std::string issue_id;
  std::string status;
  std::string title;
};
BOOST_DESCRIBE_STRUCT(IssueQueueEntry, (), (issue_id, status, title))

struct StackTraceDiagnosis {
  CodeEcosystem ecosystem = CodeEcosystem::Python;
  std::string error_code;
  std::string fix_patch_snippet;
  IssueQueueEntry matched_issue_queue;
  std::string root_cause_de;
  std::string title_de;
  /// Each begins with its own number.
  Texts verified_fix_steps_de;
};
BOOST_DESCRIBE_STRUCT(StackTraceDiagnosis, (),
                      (ecosystem, error_code, fix_patch_snippet, matched_issue_queue, root_cause_de, title_de,
                       verified_fix_steps_de))

/// The diagnosis of the first known error whose signature is in the text, whatever the hint. Any other text gets
/// general advice that claims no cause, under a code such as "RUST_DIAGNOSTIC".
StackTraceDiagnosis diagnose_stack_trace(std::string_view error_text, std::string_view ecosystem_hint);

}  // namespace oxel
