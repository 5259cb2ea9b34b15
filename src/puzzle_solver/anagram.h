#pragma once

#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"

namespace oxel {

/// Every word that can be laid from the letters with at most two left over; each of "*?_" stands for any letter. Exact
/// anagrams come first, then the better answer to the clue, then the longer word.
LexicalPuzzleReport solve_anagram(const PuzzleLexiconState& lexicon, std::string_view letters,
                                  std::string_view clue = {});

}  // namespace oxel
