/*
 * Gives the verifier one catalogue of message texts, shared by its sources.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline const TextCatalogue kMathVerifierTexts("math_verifier/texts.txt");

}  // namespace oxel
