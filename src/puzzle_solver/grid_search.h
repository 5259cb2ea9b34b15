#pragma once

/// A crossword as a constraint problem: one word for each slot, and one letter for each crossing.

#include <optional>

#include "puzzle_solver/grid_layout.h"
#include "puzzle_solver/lexicon.h"

namespace oxel::crossword {

/// The words that a slot may still take, in the order in which to try them. Where the slot has a crossing, they all
/// have its length.
using Domain = std::vector<const PuzzleLexiconEntry*>;

/// A crossing has ruled out some words of one of its slots.
struct Reduction {
  std::size_t pass = 0;
  SlotCrossing crossing;
  std::size_t slot = 0;
  std::size_t words_before = 0;
  std::size_t words_after = 0;
};

/// Drops the words that no word of a crossing slot agrees with, in passes over all crossings until one changes nothing
/// or 16 have run.
std::vector<Reduction> enforce_arc_consistency(std::span<Domain> domains, std::span<const SlotCrossing> crossings);

/// The first filling, one word for each slot; nothing when there is none or the search runs out of steps.
std::optional<std::vector<const PuzzleLexiconEntry*>> backtrack_crossword_slots(
    std::span<const Domain> domains, std::span<const SlotCrossing> crossings);

}  // namespace oxel::crossword
