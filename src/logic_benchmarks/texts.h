#pragma once

#include <string>

#include "support/assets.h"
#include "support/text.h"

namespace oxel {

inline constinit const TextCatalogue kLogicTexts("logic_benchmarks/texts.txt");

/// The form of every final answer.
inline std::string bold_answer(std::string_view answer) { return fmt::format("**{}**", answer); }

/// Lines of the form "  - step".
inline void append_steps(Texts& lines, std::span<const std::string> steps) {
  for (const std::string& step : steps) lines.push_back("  - " + step);
}

}  // namespace oxel
