/*
 * Gives the legal code one shared catalogue of its messages.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline const TextCatalogue kLegalTexts("legal/texts.txt");

}  // namespace oxel
