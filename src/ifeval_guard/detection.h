#pragma once

#include <cstddef>
#include <string_view>

#include "ifeval_guard/constraint.h"

namespace oxel {

/// A list of keywords or forbidden words in a prompt is read up to this many entries.
inline constexpr std::size_t kMaxDetectedListWords = 256;

/// The formal instructions of an English or German prompt, found by the fixed phrasings in
/// `assets/ifeval_guard/phrasings.json`: at most one of each kind, and always in the same order of kinds.
IfevalConstraints detect_ifeval_constraints(std::string_view prompt);

}  // namespace oxel
