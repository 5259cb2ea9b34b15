/*
 * Holds the text catalogue shared by the chess code, initialized statically.
 */
#pragma once

#include "support/assets.h"

namespace oxel {

inline constinit const TextCatalogue kChessTexts("chess_mentor/texts.txt");

}  // namespace oxel
