#pragma once

#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"

namespace oxel {

/// Every word that fits a mask such as "_ T _ E _ E" or "6", ranked by the clue and then alphabetically. A blank mask
/// ranks the whole lexicon; no word fits one that has neither letters nor gaps, such as "40".
LexicalPuzzleReport solve_crossword_mask(const PuzzleLexiconState& lexicon, std::string_view clue,
                                         std::string_view mask);

}  // namespace oxel
