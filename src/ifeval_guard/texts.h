/*
 * Makes one text catalogue available to all code that includes it.
 */
#pragma once

#include "support/assets.h"

namespace oxel::ifeval {

inline const TextCatalogue kTexts("ifeval_guard/texts.txt");

}  // namespace oxel::ifeval
