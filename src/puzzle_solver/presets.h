#pragma once

#include "puzzle_solver/lexicon.h"
#include "puzzle_solver/puzzle_report.h"
#include "support/result.h"

namespace oxel {

inline constexpr std::string_view kDefaultPuzzlePreset = "crossword_mask_athene";

/// Solves one of the examples: the default, "crossword_umlaut_muenchen" (also known as "crossword_umlaut_kroete"),
/// "crossword_2d_grid_ac3", "anagram_amphibian" or "syllable_puzzle". Fails for any other id.
Result<LexicalPuzzleReport> run_puzzle_preset(const PuzzleLexiconState& lexicon, std::string_view preset_id);

}  // namespace oxel
