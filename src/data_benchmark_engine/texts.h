/*
 * Shares one constant-initialized text catalogue among the sources that include it.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline constinit const TextCatalogue kDataTexts("data_benchmark_engine/texts.txt");

}  // namespace oxel
