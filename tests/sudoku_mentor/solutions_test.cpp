/*
 * Compares the solver's verdict on how many solutions a board has with a count made here by brute
 * force. Random boards are built from a solved grid, those with a visible contradiction are
 * dropped, and the rest go both to the local counter and to `sudoku_status_view`. Where the view
 * calls its next digit forced, every other digit that fits the cell is planted and must leave no
 * solution. A second test pins one board on which that proof needs further guesses.
 */
#include <gmock/gmock.h>

#include <random>

#include "sudoku_mentor/mentor.h"

namespace oxel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

using Grid = std::array<int, 81>;

// The cell itself is compared too, so a filled cell must be cleared before its own digit is
// tested. `box` is the index of the box's top left cell: cell 40 is row 4, column 4, which gives
// 27 + 3 = 30.
bool allows(const Grid& grid, int cell, int digit) {
  const int row = cell / 9, col = cell % 9, box = row / 3 * 27 + col / 3 * 3;
  for (int i = 0; i < 9; ++i)
    if (grid[row * 9 + i] == digit || grid[i * 9 + col] == digit || grid[box + i / 3 * 9 + i % 3] == digit)
      return false;
  return true;
}

/// Solutions up to two, counted by plain backtracking; -1 when it takes too long to tell.
int count_solutions(Grid& grid, long& nodes) {
  // The budget is shared by the whole recursion and falls by one with each call, so it bounds the
  // total work and not the depth.
  if (--nodes < 0) return -1;
  int best = -1, fewest = 10;
  for (int cell = 0; cell < 81; ++cell) {
    if (grid[cell] != 0) continue;
    int options = 0;
    for (int digit = 1; digit <= 9; ++digit) options += allows(grid, cell, digit);
    // Branching on the cell with the fewest candidates keeps the tree small. A cell with none wins
    // at once with 0, and the loop below then finds no digit and returns 0. Starting at 10, above
    // the possible 9, makes the first empty cell count.
    if (options < fewest) best = cell, fewest = options;
  }
  // No empty cell is left. The givens are not compared with each other here, so the caller has to
  // pass a grid without clashes.
  if (best < 0) return 1;
  int found = 0;
  for (int digit = 1; digit <= 9 && found < 2; ++digit) {
    if (!allows(grid, best, digit)) continue;
    grid[best] = digit;
    const int below = count_solutions(grid, nodes);
    // Emptied before the early return, so the grid comes back as it was on every path.
    grid[best] = 0;
    // One undecided branch makes the whole count undecided, even if a solution was found before
    // it.
    if (below < 0) return -1;
    found += below;
  }
  // A branch can add two to the one already found; the cap keeps the result usable as an index
  // from 0 to 2.
  return std::min(found, 2);
}

/// No digit twice in a unit, and every empty cell with a candidate: nothing that a look at the board would object to.
bool looks_valid(Grid grid) {
  for (int cell = 0; cell < 81; ++cell) {
    // Taken out of the copy for the test, as the digit would otherwise clash with itself.
    const int digit = std::exchange(grid[cell], 0);
    bool open = digit != 0 && allows(grid, cell, digit);
    for (int other = 1; digit == 0 && other <= 9; ++other) open = open || allows(grid, cell, other);
    if (!open) return false;
    grid[cell] = digit;
  }
  return true;
}

/// An empty cell without a candidate, or a row, column or box without a place for a digit that it lacks.
bool fails_at_once(const Grid& grid) {
  if (!looks_valid(grid)) return true;
  for (int unit = 0; unit < 27; ++unit) {
    // Units 0 to 8 are rows, 9 to 17 columns and 18 to 26 boxes. Unit 22 is box 4, and its member
    // 5 is 27 + 3 + 9 + 2 = 41.
    const auto member = [&](int i) {
      if (unit < 9) return unit * 9 + i;
      if (unit < 18) return i * 9 + unit - 9;
      const int box = unit - 18;
      return box / 3 * 27 + box % 3 * 3 + i / 3 * 9 + i % 3;
    };
    for (int digit = 1; digit <= 9; ++digit) {
      bool placed = false;
      for (int i = 0; i < 9 && !placed; ++i)
        placed = grid[member(i)] == digit || (grid[member(i)] == 0 && allows(grid, member(i), digit));
      if (!placed) return true;
    }
  }
  return false;
}

/// A shuffled solved grid with most cells emptied, and now and then one more digit that breaks it or not.
Grid random_board(std::mt19937& random) {
  std::array<int, 9> digits{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::ranges::shuffle(digits, random);
  Grid grid{};
  for (int cell = 0; cell < 81; ++cell) {
    const int row = cell / 9, col = cell % 9;
    // Each row is the first one shifted: by 0, 3 and 6 in the top band, by 1, 4 and 7 in the next.
    // Hence no row, column or box repeats a digit, whatever the shuffle.
    grid[cell] = digits[(row * 3 + row / 3 + col) % 9];
  }
  std::array<int, 81> order;
  std::iota(order.begin(), order.end(), 0);
  std::ranges::shuffle(order, random);
  const int kept = std::uniform_int_distribution(22, 44)(random);
  for (int i = kept; i < 81; ++i) grid[order[i]] = 0;
  if (random() % 2 == 0) {
    // The places of `order` from `kept` on were emptied above, so no given is overwritten. At most
    // 44 are kept, so the divisor is at least 37.
    const int cell = order[kept + random() % (81 - kept)];
    // Starts at a random digit and wraps from 9 to 1. The digit of the solved grid still fits, so
    // one is always placed, and it may be that very digit.
    for (int digit = 1 + random() % 9, tries = 0; tries < 9; ++tries, digit = digit % 9 + 1)
      if (allows(grid, cell, digit)) {
        grid[cell] = digit;
        break;
      }
  }
  return grid;
}

std::string board_text(const Grid& grid) {
  std::string text;
  for (const int digit : grid) text += static_cast<char>('0' + digit);
  return text;
}

TEST(SudokuSolutions, NamesBoardsWithoutOrWithSeveralSolutions) {
  // A fixed seed repeats the same boards on each run, though another standard library may shuffle
  // differently.
  std::mt19937 random(28);
  std::array<int, 3> seen{};
  for (int round = 0; round < 400; ++round) {
    Grid grid = random_board(random);
    if (!looks_valid(grid)) continue;
    long nodes = 200'000;
    Grid scratch = grid;
    const int solutions = count_solutions(scratch, nodes);
    // An undecided count proves nothing, and -1 must not reach the index below.
    if (solutions < 0) continue;
    ++seen[solutions];

    const std::string text = board_text(grid);
    auto session = SudokuMentorState::starting_from(parse_sudoku_grid(text).value());
    const SudokuMentorView view = sudoku_status_view(session, SudokuAction::Status);
    const std::string& summary = view.controlled_verbalization_de;
    ASSERT_TRUE(view.validation.is_valid) << text;
    // Ordered so that the local count of 0, 1 or 2 picks the expected verdict.
    constexpr SudokuSolutions kNamed[] = {SudokuSolutions::None, SudokuSolutions::Unique, SudokuSolutions::Several};
    ASSERT_EQ(view.solutions, kNamed[solutions]) << text;
    if (solutions == 0) {
      ASSERT_THAT(summary, Not(HasSubstr("Valide"))) << text;
      ASSERT_THAT(summary, HasSubstr("keine Lösung")) << text;
    } else if (solutions == 2) {
      ASSERT_THAT(summary, HasSubstr("Mehrere Lösungen")) << text;
    } else {
      ASSERT_THAT(summary, Not(HasSubstr("⚠️"))) << text;
    }
    ASSERT_THAT(summary, Not(HasSubstr("eindeutig"))) << text;

    // A digit called forced is the one every solution has.
    const std::optional<SudokuSolvingStep>& step = view.next_step;
    if (!step || !step->explanation_de.contains("zwingend")) continue;
    const int cell = static_cast<int>((step->row_1based - 1) * 9 + step->col_1based - 1);
    for (int other = 1; other <= 9; ++other) {
      if (other == step->digit || !allows(grid, cell, other)) continue;
      scratch = grid;
      scratch[cell] = other;
      // This word claims more than a forced digit: the contradiction has to show without a single
      // guess.
      if (step->explanation_de.contains("unmittelbar")) {
        ASSERT_TRUE(fails_at_once(scratch)) << text;
      }
      // Each alternative gets a full budget. Running out gives -1, which fails the comparison with
      // 0 instead of passing as a proof.
      nodes = 200'000;
      ASSERT_EQ(count_solutions(scratch, nodes), 0) << text << " " << step->explanation_de;
    }
  }
  // Boards are skipped in several places above, so this makes sure that each verdict was really
  // exercised.
  for (const int count : seen)
    EXPECT_GT(count, 20) << "too few boards of a kind: " << seen[0] << " " << seen[1] << " " << seen[2];
}

TEST(SudokuSolutions, SaysUnmittelbarOnlyWhenEveryAlternativeFailsAtOnce) {
  // The third step of this board needs the solver: the alternative 9 fails only after further guesses.
  auto session = SudokuMentorState::starting_from(
      parse_sudoku_grid("005300000800000020070010500400005300010070006003200080060500009004000030000009700").value());
  apply_next_sudoku_step(session);
  apply_next_sudoku_step(session);
  const SudokuSolvingStep step = apply_next_sudoku_step(session).next_step.value();
  ASSERT_EQ(step.strategy, SudokuStrategy::MrvUniquenessProof);
  Grid grid{};
  // The step's own cell is overwritten below, so it does not matter whether the session already
  // holds its digit.
  for (int cell = 0; cell < 81; ++cell) grid[cell] = session.board[cell];
  const int cell = static_cast<int>((step.row_1based - 1) * 9 + step.col_1based - 1);
  grid[cell] = 9;  // The alternative, on the board before the step.
  // Compared both ways: the word must be there if the alternative fails at once and must be absent
  // if it does not.
  EXPECT_EQ(step.explanation_de.contains("unmittelbar"), fails_at_once(grid)) << step.explanation_de;
  EXPECT_THAT(step.explanation_de, HasSubstr("zwingend"));
}

}  // namespace
}  // namespace oxel::testing
