#pragma once

/// Where the slots of a crossword lie, and where they meet. Rows, columns and offsets count from 0.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "support/describe.h"
#include "support/result.h"

namespace oxel {

struct CrosswordGridSlot {
  std::string slot_id;
  /// "v", "vertical" and "senkrecht", in any letter case, run down; everything else runs across.
  std::string direction;
  std::uint64_t start_row = 0;
  std::uint64_t start_col = 0;
  std::uint64_t length = 0;
  /// Ignored unless it has the slot's length.
  std::string initial_mask;
  std::string clue_de;
};
BOOST_DESCRIBE_STRUCT(CrosswordGridSlot, (), (slot_id, direction, start_row, start_col, length, initial_mask, clue_de))

namespace crossword {

inline constexpr std::size_t kMaxSide = 128;
inline constexpr std::size_t kMaxSlots = 400;
/// One in every cell. Only slots that lie on top of each other can have more.
inline constexpr std::size_t kMaxCrossings = kMaxSide * kMaxSide;

struct GridCell {
  std::size_t row = 0;
  std::size_t col = 0;
};

/// One letter of one slot's word.
struct SlotLetter {
  std::size_t slot = 0;
  std::size_t offset = 0;
};

/// A cell that two slots share; `a` is the one that is listed first.
struct SlotCrossing {
  SlotLetter a;
  SlotLetter b;
  GridCell cell;
};

struct GridLayout {
  std::size_t rows = 5;
  std::size_t cols = 7;
  std::vector<std::vector<GridCell>> cells_of_slot;
  /// By first slot, second slot and offset.
  std::vector<SlotCrossing> crossings;
};

/// Fails for a grid beyond the limits above.
Result<GridLayout> lay_out_grid(std::span<const CrosswordGridSlot> slots);

}  // namespace crossword
}  // namespace oxel
