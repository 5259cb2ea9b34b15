#pragma once

#include "puzzle_solver/grid_layout.h"
#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"

namespace oxel {

/// Fills a crossword, preferring in each slot the best answer to its clue; without slots, the example grid. A grid that
/// cannot be filled is reported as unsolved. Only one beyond the limits of grid_layout.h or the `ScoringTimeLimit`
/// fails.
Result<LexicalPuzzleReport> solve_crossword_grid_ac3(const PuzzleLexiconState& lexicon,
                                                     std::span<const CrosswordGridSlot> slots = {});

}  // namespace oxel
