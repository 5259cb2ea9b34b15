/*
 * Checks a board against the rules and explains each breach. Rows, columns and boxes are searched
 * for repeated digits, then the empty cells for those without a candidate, and the board is valid
 * when neither search finds anything. Valid does not mean solvable, as no solution is sought here.
 */
#include "sudoku_mentor/validation.h"

#include "sudoku_mentor/texts.h"

namespace oxel {
namespace {

using namespace sudoku;
using enum SudokuContradictionKind;

SudokuContradiction duplicate(Unit unit, std::uint8_t digit, Cell first, Cell again) {
  const SudokuContradictionKind kind = unit.kind == UnitKind::Row      ? DuplicateInRow
                                       : unit.kind == UnitKind::Column ? DuplicateInCol
                                                                       : DuplicateInBox;
  NamedValues values = values_of_cell(again, digit);
  values.emplace_back("first_row", row_of(first) + 1);
  values.emplace_back("first_col", col_of(first) + 1);
  return {
      kind, unit.label(), digit, {position_of(first), position_of(again)}, kTexts.fill_named(json_name(kind), values)};
}

SudokuContradiction dead_end(Cell cell) {
  // A dead end concerns no particular digit, so `digit` keeps its default and the text values get
  // 0.
  return {.kind = ZeroCandidatesDeadEnd,
          .unit_label_de = fmt::format("Zelle (Zeile {}, Spalte {})", row_of(cell) + 1, col_of(cell) + 1),
          .cells_1based = {position_of(cell)},
          .explanation_de = kTexts.fill_named(json_name(ZeroCandidatesDeadEnd), values_of_cell(cell, 0))};
}

void find_duplicates(const SudokuBoard& board, Unit unit, std::vector<SudokuContradiction>& found) {
  // Indexed by the digit itself, which leaves slot 0 unused.
  std::array<std::optional<Cell>, 10> first_with;
  for (const Cell cell : unit.cells()) {
    const std::uint8_t digit = board[cell];
    if (digit == 0) continue;
    // The first cell stays recorded, so a digit that stands three times gives two contradictions,
    // both naming that first cell.
    if (first_with[digit])
      found.push_back(duplicate(unit, digit, *first_with[digit], cell));
    else
      first_with[digit] = cell;
  }
}

}  // namespace

SudokuBoardValidation validate_sudoku_board(const SudokuBoard& board) {
  std::vector<SudokuContradiction> found;
  // Equal digits that share both a row and a box are reported once for each of the two units.
  for (const UnitKind kind : kUnitKinds)
    for (std::size_t index = 0; index < 9; ++index) find_duplicates(board, {kind, index}, found);
  const CandidateMasks masks = compute_candidate_masks(board);
  for (Cell cell = 0; cell < kCellCount; ++cell)
    if (board[cell] == 0 && masks[cell] == 0) found.push_back(dead_end(cell));

  const std::uint64_t empty = std::ranges::count(board, 0);
  // Initializers are evaluated in the order written, so `found` is tested before the last one
  // moves it away.
  return {.is_valid = found.empty(),
          .is_complete = found.empty() && empty == 0,
          .filled_cells_count = kCellCount - empty,
          .empty_cells_count = empty,
          .contradictions = std::move(found)};
}

}  // namespace oxel
