/*
 * Shares one catalogue of keyed message texts among all including sources.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline const TextCatalogue kMathEngineTexts("math_engine_v2/texts.txt");

}  // namespace oxel
