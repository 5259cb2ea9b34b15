#pragma once

#include <optional>

#include "sudoku_mentor/backtracking.h"
#include "sudoku_mentor/inspection.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(SudokuStrategy, NakedSingle, HiddenSingleRow, HiddenSingleCol, HiddenSingleBox,
                        NakedPairElimination, MrvUniquenessProof)

struct SudokuSolvingStep {
  std::uint64_t step_index = 0;
  std::uint64_t row_1based = 0;
  std::uint64_t col_1based = 0;
  std::uint8_t digit = 0;
  SudokuStrategy strategy{};
  std::string strategy_label_de;
  std::string candidate_mask_bits;
  SudokuDigits candidates_before;
  /// The cell as it was before the step.
  SudokuCellInspection exclusion_proof;
  std::string explanation_de;
};
BOOST_DESCRIBE_STRUCT(SudokuSolvingStep, (),
                      (step_index, row_1based, col_1based, digit, strategy, strategy_label_de, candidate_mask_bits,
                       candidates_before, exclusion_proof, explanation_de))

/// The searching that one action may do, however many steps it takes. The two are apart so that a proof that proves
/// too costly does not keep the following steps from being found.
struct SudokuStepBudget {
  SudokuSearchBudget for_solutions;
  SudokuSearchBudget for_refutations;
};

/// The next digit by the simplest technique that finds one: naked single, hidden single (in a box, a row, a column),
/// naked pair in a row, and at last the solver's digit for the cell with the fewest candidates. That digit is only
/// called forced when the solver has refuted every other.
///
/// There is no step on an invalid or complete board, nor when the solver is needed and finds no solution in its budget.
std::optional<SudokuSolvingStep> find_next_sudoku_step(const SudokuBoard& board, std::uint64_t step_index,
                                                       SudokuStepBudget& budget);
std::optional<SudokuSolvingStep> find_next_sudoku_step(const SudokuBoard& board, std::uint64_t step_index);

/// False for a digit that the solver chose without refuting every other.
bool is_proven_step(const SudokuSolvingStep& step);

}  // namespace oxel
