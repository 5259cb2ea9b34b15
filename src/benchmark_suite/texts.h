/*
 * Gives the suite's sources one shared catalogue for their wording.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline constinit const TextCatalogue kSuiteTexts("benchmark_suite/texts.txt");

}  // namespace oxel
