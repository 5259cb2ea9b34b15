#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ifeval_guard/constraint.h"

namespace oxel {

struct IfevalConstraintAudit {
  /// "ifeval_01" for the first constraint of the run.
  std::string constraint_id;
  IfevalConstraintSpec constraint_spec;
  bool passed_before_repair = false;
  /// Tested on the final text, so a later repair that broke this one shows here.
  bool passed_after_repair = false;
  std::optional<std::string> repair_action_taken;
};
BOOST_DESCRIBE_STRUCT(IfevalConstraintAudit, (),
                      (constraint_id, constraint_spec, passed_before_repair, passed_after_repair, repair_action_taken))

struct RepairedDraft {
  std::string text;
  /// One for each constraint, in their order.
  std::vector<IfevalConstraintAudit> audits;
};

/// Room for some 85,000 words.
inline constexpr std::size_t kMaxGuardedTextBytes = 1 << 20;

/// The size up to which a text is worked on under these constraints. Every constraint reads the whole text, so for
/// more than a few of them it falls below `kMaxGuardedTextBytes`, which keeps the total work bounded.
std::size_t guarded_text_limit(const IfevalConstraints& constraints);

/// Rewrites the trimmed draft for each constraint it breaks: content first, then structure, punctuation last. A blank
/// draft is replaced by a fixed sentence. A repair that would grow the text beyond `guarded_text_limit` is skipped.
RepairedDraft repair_draft_under_constraints(std::string_view draft, const IfevalConstraints& constraints);

}  // namespace oxel
