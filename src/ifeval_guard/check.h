#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "ifeval_guard/constraint.h"

namespace oxel {

/// The one definition of what it means for a text to obey a constraint.
bool constraint_satisfied(std::string_view text, const IfevalConstraintSpec& constraint);

namespace ifeval {

/// Both ends belong to the range.
struct CountRange {
  std::uint64_t least = 0;
  std::uint64_t most = UINT64_MAX;

  bool contains(std::uint64_t count) const { return count >= least && count <= most; }
};

CountRange allowed_word_counts(const NumberWords& rule);

/// The keywords that `text` lacks, as the rule spells them.
Texts missing_keywords(std::string_view text, const IncludeKeywords& rule);

/// Trimmed and in lower case, without the empty ones.
std::set<std::string, std::less<>> normalised_words(const ForbiddenWords& rule);

}  // namespace ifeval
}  // namespace oxel
