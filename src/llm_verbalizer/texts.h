#pragma once

#include "support/assets.h"

namespace oxel {

inline const TextCatalogue kVerbalizerTexts{"llm_verbalizer/texts.txt"};

/// What the deterministic answer puts before a follow-up question. Whoever removes the question removes this too.
inline constexpr std::string_view kCheckInLeadIn = "\n\nÜbrigens: ";

}  // namespace oxel
