/*
 * Reads the example puzzles from a JSON asset on the first call and hands out that same object
 * from then on.
 */
#include "puzzle_solver/examples.h"

#include "support/assets.h"

namespace oxel {

const PuzzleExamples& puzzle_examples() {
  static const auto examples = read_asset<PuzzleExamples>("puzzle_solver/examples.json");
  return examples;
}

}  // namespace oxel
