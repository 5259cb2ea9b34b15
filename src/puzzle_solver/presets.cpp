/*
 * Maps a preset id to the solver that it demonstrates and runs that solver on the given lexicon.
 * The mask and anagram presets take their letters and clue from the built-in examples, while the
 * grid and syllable solvers are called with the lexicon alone.
 */
#include "puzzle_solver/presets.h"

#include "puzzle_solver/anagram.h"
#include "puzzle_solver/crossword_grid.h"
#include "puzzle_solver/crossword_mask.h"
#include "puzzle_solver/examples.h"
#include "puzzle_solver/syllables.h"

namespace oxel {

Result<LexicalPuzzleReport> run_puzzle_preset(const PuzzleLexiconState& lexicon, std::string_view preset_id) {
  const PuzzleExamples& examples = puzzle_examples();
  if (preset_id == kDefaultPuzzlePreset)
    return solve_crossword_mask(lexicon, examples.goddess.clue, examples.goddess.letters);
  if (is_one_of(preset_id, {"crossword_umlaut_muenchen", "crossword_umlaut_kroete"}))
    return solve_crossword_mask(lexicon, examples.umlaut.clue, examples.umlaut.letters);
  if (preset_id == "crossword_2d_grid_ac3") return solve_crossword_grid_ac3(lexicon);
  // The letters come before the clue here, but after it for the mask solver. Both are strings, so
  // swapping them would still compile.
  if (preset_id == "anagram_amphibian") return solve_anagram(lexicon, examples.anagram.letters, examples.anagram.clue);
  if (preset_id == "syllable_puzzle") return solve_syllable_puzzle(lexicon);
  return fail("Unbekanntes Puzzle-Preset: {}", preset_id);
}

}  // namespace oxel
