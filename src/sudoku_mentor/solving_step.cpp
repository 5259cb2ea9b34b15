/*
 * Finds the next digit for a board and puts the reason into words. The techniques run from simple
 * to costly over one set of candidate masks, and the first that succeeds yields a `Deduction`,
 * from which the step with its label, candidates and explanation is built. The pair technique
 * narrows the masks in place, and whatever runs after it reads the narrowed ones. Only the last
 * resort searches, and it draws on the budget that the caller passes in.
 */
#include "sudoku_mentor/solving_step.h"

#include <bit>

#include "sudoku_mentor/texts.h"
#include "sudoku_mentor/validation.h"

namespace oxel {
namespace {

using namespace sudoku;
using enum SudokuStrategy;

/// What a technique has found, before it is put into words.
struct Deduction {
  SudokuStrategy strategy;
  Cell cell;
  std::uint8_t digit;
  // Stays true for techniques that need no search. False means that some other candidate was not
  // refuted, be it that it also leads to a solution or that the budget ran out.
  bool forced = true;
  /// Each alternative fails on the board it makes, without a further guess.
  bool refuted_at_once = true;
  /// What only this technique's explanation mentions.
  NamedValues details;
};

// The position of the lowest set bit is the digit, so a mask with only bit 5 set gives 5. Needs
// exactly one set bit; of several it would return the smallest.
std::uint8_t only_digit(CandidateMask mask) { return static_cast<std::uint8_t>(std::countr_zero(mask)); }

// Does not consult the board: a filled cell has an empty mask and so never matches.
std::optional<Deduction> naked_single(const CandidateMasks& masks) {
  for (Cell cell = 0; cell < kCellCount; ++cell)
    if (std::has_single_bit(masks[cell])) return Deduction{NakedSingle, cell, only_digit(masks[cell])};
  return std::nullopt;
}

// Looks for a digit that a single cell of the unit allows. If only one cell of a box can take 7,
// it gets the 7 even when 2 and 4 are also among its candidates.
std::optional<Deduction> hidden_single(const CandidateMasks& masks, UnitKind kind, SudokuStrategy strategy) {
  for (std::size_t index = 0; index < 9; ++index) {
    const auto cells = Unit{kind, index}.cells();
    for (std::uint8_t digit = 1; digit <= 9; ++digit) {
      const auto allows_digit = [&](Cell cell) { return (masks[cell] & bit_of(digit)) != 0; };
      if (std::ranges::count_if(cells, allows_digit) == 1)
        return Deduction{strategy, *std::ranges::find_if(cells, allows_digit), digit};
    }
  }
  return std::nullopt;
}

/// Takes the pair's digits from the other cells of its row, until that leaves one of them a single candidate.
std::optional<Deduction> eliminate_pair(CandidateMasks& masks, Cell first, Cell second) {
  const CandidateMask pair = masks[first];
  for (const Cell cell : unit_of(first, UnitKind::Row).cells()) {
    if (cell == first || cell == second || (masks[cell] & pair) == 0) continue;
    // With the pair {2, 5}, a cell with {2, 5, 8} is left with 8 and gives the step, while one
    // with {2, 6, 8} keeps two candidates and the loop goes on.
    masks[cell] &= ~pair;
    if (!std::has_single_bit(masks[cell])) continue;
    return Deduction{.strategy = NakedPairElimination,
                     .cell = cell,
                     .digit = only_digit(masks[cell]),
                     .details = {{"first_col", col_of(first) + 1},
                                 {"second_col", col_of(second) + 1},
                                 {"pair", digit_list(candidate_digits_from_mask(pair))}}};
  }
  return std::nullopt;
}

/// The eliminations stay in `masks`, so later pairs and the last resort build on them.
std::optional<Deduction> naked_pair(CandidateMasks& masks) {
  for (Cell first = 0; first < kCellCount; ++first) {
    if (std::popcount(masks[first]) != 2) continue;
    // Starting behind `first` meets each pair once. The row check also ends the loop at the last
    // cell, since index 81 lies in another row and `masks` is not read there.
    for (Cell second = first + 1; row_of(second) == row_of(first); ++second) {
      if (masks[second] != masks[first]) continue;
      if (auto deduction = eliminate_pair(masks, first, second)) return deduction;
    }
  }
  return std::nullopt;
}

// Only a completed search without a solution counts as a refutation; an exhausted budget gives
// false. The board is a copy, so the trial digit does not reach the caller.
bool is_refuted(SudokuBoard board, Cell cell, std::uint8_t digit, SudokuSearchBudget& budget) {
  board[cell] = digit;
  return solve_sudoku_backtracking(board, budget) == SudokuSearchOutcome::Unsolvable;
}

/// With `digit` in `cell`, an empty cell has no candidate left, or a unit no place for a digit that it lacks.
bool fails_at_once(SudokuBoard board, Cell cell, std::uint8_t digit) {
  board[cell] = digit;
  const CandidateMasks masks = compute_candidate_masks(board);
  for (Cell other = 0; other < kCellCount; ++other)
    if (board[other] == 0 && masks[other] == 0) return true;
  for (const UnitKind kind : {UnitKind::Row, UnitKind::Column, UnitKind::Box})
    for (std::size_t index = 0; index < 9; ++index) {
      // Placed digits and candidates must together cover all nine. If 4 stands nowhere in a row
      // and none of its cells allows it, bit 4 is missing from both masks.
      CandidateMask present = 0, possible = 0;
      for (const Cell member : Unit{kind, index}.cells()) {
        if (board[member] != 0) present |= bit_of(board[member]);
        possible |= masks[member];
      }
      if ((present | possible) != kAllDigits) return true;
    }
  return false;
}

std::optional<Deduction> minimum_remaining_values(const SudokuBoard& board, const CandidateMasks& masks,
                                                  SudokuStepBudget& budget) {
  // The search fills in its argument, so it gets a copy; the refutations below still need the
  // unsolved board.
  SudokuBoard solution = board;
  if (!is_sudoku_solvable(solution, budget.for_solutions)) return std::nullopt;

  // An empty mask counts as 10, more than any cell can have, which keeps filled cells from being
  // chosen.
  const auto choices = [](CandidateMask mask) { return mask == 0 ? 10 : std::popcount(mask); };
  const auto cell = static_cast<Cell>(std::ranges::min_element(masks, {}, choices) - masks.begin());
  // Taken from the narrowed masks, so digits that a pair has ruled out need no refutation.
  const SudokuDigits alternatives = digits_without(candidate_digits_from_mask(masks[cell]), solution[cell]);
  // With the candidates {2, 5, 9} and 5 in the solution, both 2 and 9 must be refuted. The check
  // stops at the first that is not, which spares the remaining searches.
  const bool forced = std::ranges::all_of(
      alternatives, [&](std::uint8_t digit) { return is_refuted(board, cell, digit, budget.for_refutations); });
  const bool at_once =
      std::ranges::all_of(alternatives, [&](std::uint8_t digit) { return fails_at_once(board, cell, digit); });
  return Deduction{
      MrvUniquenessProof, cell, solution[cell], forced, at_once, {{"alternatives", digit_list(alternatives)}}};
}

// The order decides which technique is named: a cell that is both a naked and a hidden single is
// reported as naked. Pairs come after the singles because they alter the masks.
std::optional<Deduction> deduce(const SudokuBoard& board, CandidateMasks& masks, SudokuStepBudget& budget) {
  if (auto found = naked_single(masks)) return found;
  if (auto found = hidden_single(masks, UnitKind::Box, HiddenSingleBox)) return found;
  if (auto found = hidden_single(masks, UnitKind::Row, HiddenSingleRow)) return found;
  if (auto found = hidden_single(masks, UnitKind::Column, HiddenSingleCol)) return found;
  if (auto found = naked_pair(masks)) return found;
  return minimum_remaining_values(board, masks, budget);
}

std::string explain(const Deduction& deduction, const SudokuSolvingStep& step) {
  NamedValues values = values_of_cell(deduction.cell, deduction.digit);
  add_blockers(values, step.exclusion_proof);
  values.emplace_back("candidates", digit_list(step.candidates_before));
  values.emplace_back("mask", step.candidate_mask_bits);
  values.insert(values.end(), deduction.details.begin(), deduction.details.end());
  // Tests the weakest claim first, so that an unproved digit never gets a text that calls it
  // forced. Techniques without a search leave both flags true and use the text of their strategy.
  const std::string key = !deduction.forced            ? "step.unproved_choice"
                          : !deduction.refuted_at_once ? "step.refuted_by_search"
                                                       : fmt::format("step.{}", variant_name(step.strategy));
  return kTexts.fill_named(key, values);
}

}  // namespace

std::optional<SudokuSolvingStep> find_next_sudoku_step(const SudokuBoard& board, std::uint64_t step_index,
                                                       SudokuStepBudget& budget) {
  const SudokuBoardValidation validation = validate_sudoku_board(board);
  // Past this line at least one cell is empty and each empty cell has a candidate.
  if (!validation.is_valid || validation.is_complete) return std::nullopt;
  CandidateMasks masks = compute_candidate_masks(board);
  const std::optional<Deduction> deduction = deduce(board, masks, budget);
  if (!deduction) return std::nullopt;

  const Cell cell = deduction->cell;
  SudokuSolvingStep step{
      .step_index = step_index,
      .row_1based = row_of(cell) + 1,
      .col_1based = col_of(cell) + 1,
      .digit = deduction->digit,
      .strategy = deduction->strategy,
      .strategy_label_de = kTexts.text(deduction->forced ? fmt::format("label.{}", variant_name(deduction->strategy))
                                                         : "label.unproved_choice"),
      .candidate_mask_bits = candidate_mask_pattern(masks[cell]),
      .exclusion_proof = inspect_sudoku_cell(board, row_of(cell), col_of(cell))};
  // After a pair the mask holds just the answer, say {8}. The inspection worked from the board
  // alone and still has the {2, 5, 8} from before the elimination.
  step.candidates_before = step.strategy == NakedPairElimination ? step.exclusion_proof.remaining_candidates
                                                                 : candidate_digits_from_mask(masks[cell]);
  // Must come last, since the text uses the candidates, the mask and the proof stored in the step.
  step.explanation_de = explain(*deduction, step);
  return step;
}

// The step carries no flag of its own, so the label tells. The label for an unproved choice must
// therefore differ from those of the strategies.
bool is_proven_step(const SudokuSolvingStep& step) {
  return step.strategy_label_de != kTexts.view("label.unproved_choice");
}

std::optional<SudokuSolvingStep> find_next_sudoku_step(const SudokuBoard& board, std::uint64_t step_index) {
  SudokuStepBudget budget;
  return find_next_sudoku_step(board, step_index, budget);
}

}  // namespace oxel
