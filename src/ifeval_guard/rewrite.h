#pragma once

/// For each kind of constraint, the fixed text operation that makes a text obey it; no model is asked. Content that
/// the text lacks (words, sentences, paragraphs, items) is never made up, so such a constraint stays unmet.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "ifeval_guard/constraint.h"

namespace oxel::ifeval {

struct Draft {
  std::string_view text;
  /// No rewrite may come out longer, in bytes.
  std::size_t size_limit = 0;
  /// Some constraint of the run wants its paragraphs divided by "* * *".
  bool wants_asterisk_divider = false;
};

struct Rewrite {
  std::string text;
  /// What was done, in German.
  std::string action;
};

/// Nothing when the result would be too long, or when only filler could meet the constraint; finding that out takes
/// no more memory than the limit.
std::optional<Rewrite> rewrite_to_obey(const Draft& draft, const Constraint& constraint);

}  // namespace oxel::ifeval
