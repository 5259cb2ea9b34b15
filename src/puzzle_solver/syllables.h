#pragma once

#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"
#include "support/result.h"

namespace oxel {

/// Answers one clue after the other with the best word whose syllables are all still in the pool, and never takes a
/// word back. An empty pool and an empty list of clues each stand for the example's.
/// Fails only at the `ScoringTimeLimit`.
Result<LexicalPuzzleReport> solve_syllable_puzzle(const PuzzleLexiconState& lexicon, const Texts& pool = {},
                                                  const Texts& clues = {});

}  // namespace oxel
