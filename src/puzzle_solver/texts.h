/*
 * Gives each file that includes it the same text catalogue.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline constinit const TextCatalogue kPuzzleTexts("puzzle_solver/texts.txt");

}  // namespace oxel
