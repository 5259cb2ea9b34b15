/*
 * Turns slot descriptions into lists of cells and finds the cells that slots share. Slots are
 * first checked against the size limits and expanded one by one, then compared through a map from
 * cell to the letters lying there. Slots are known by their index in the input throughout.
 */
#include "puzzle_solver/grid_layout.h"

#include <map>

#include "support/text.h"

namespace oxel::crossword {
namespace {

/// The cells that the slot covers in its direction.
Result<std::vector<GridCell>> parse_slot_direction(const CrosswordGridSlot& slot) {
  const bool down = is_one_of(to_ascii_lower(slot.direction), {"v", "senkrecht", "vertical"});
  // The start is checked first because the unsigned subtraction would wrap for a start beyond the
  // side. Subtracting also avoids the overflow that start plus length could have: from column 120,
  // a length of 8 still fits and 9 fails.
  if (std::max(slot.start_row, slot.start_col) >= kMaxSide ||
      slot.length > kMaxSide - (down ? slot.start_row : slot.start_col))
    return fail("Der Slot '{0}' ragt über das größte Gitter von {1}×{1} Feldern hinaus.", slot.slot_id, kMaxSide);
  std::vector<GridCell> cells;
  for (std::size_t offset = 0; offset < slot.length; ++offset)
    cells.push_back({slot.start_row + (down ? offset : 0), slot.start_col + (down ? 0 : offset)});
  return cells;
}

Result<std::vector<SlotCrossing>> find_crossings(const std::vector<std::vector<GridCell>>& cells_of_slot) {
  std::vector<SlotCrossing> crossings;
  std::map<std::pair<std::size_t, std::size_t>, std::vector<SlotLetter>> letters_in_cell;
  for (std::size_t slot = 0; slot < cells_of_slot.size(); ++slot) {
    for (std::size_t offset = 0; const GridCell& cell : cells_of_slot[slot]) {
      const SlotLetter letter{slot, offset++};
      std::vector<SlotLetter>& sharing = letters_in_cell[{cell.row, cell.col}];
      // Pairs the letter with all earlier ones in its cell, so three slots through one cell give
      // three crossings. As slots are visited in order, `a` has the smaller index, which the grid
      // search relies on.
      for (const SlotLetter& earlier : sharing) crossings.push_back({earlier, letter, cell});
      sharing.push_back(letter);
    }
    // Checked after each slot, so a pile of overlapping slots stops early.
    if (crossings.size() > kMaxCrossings) return fail("Ein Gitter darf höchstens {} Kreuzungen haben.", kMaxCrossings);
  }
  std::ranges::sort(crossings, {},
                    [](const SlotCrossing& at) { return std::tuple(at.a.slot, at.b.slot, at.a.offset); });
  return crossings;
}

}  // namespace

Result<GridLayout> lay_out_grid(std::span<const CrosswordGridSlot> slots) {
  if (slots.size() > kMaxSlots) return fail("Ein Gitter darf höchstens {} Slots haben.", kMaxSlots);
  GridLayout layout;
  for (const CrosswordGridSlot& slot : slots) {
    OXEL_ASSIGN(std::vector<GridCell> cells, parse_slot_direction(slot));
    // A slot of length 0 has no last cell, but its empty list is still stored so that indices
    // match the input.
    if (!cells.empty()) {
      layout.rows = std::max(layout.rows, cells.back().row + 1);
      layout.cols = std::max(layout.cols, cells.back().col + 1);
    }
    layout.cells_of_slot.push_back(std::move(cells));
  }
  OXEL_ASSIGN(layout.crossings, find_crossings(layout.cells_of_slot));
  return layout;
}

}  // namespace oxel::crossword
