#pragma once

#include <string_view>

#include "math_engine_v2/report.h"

namespace oxel {

/// Turns a formula that was recognised in an image from LaTeX into the engine's syntax. When its dimensions do not
/// fit, tries whether a typical misreading, such as "+" for a multiplication dot, explains that.
VisionOcrReport heal_ocr_expression(std::string_view recognised, const SymbolTexts& units);

}  // namespace oxel
