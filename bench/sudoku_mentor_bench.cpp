// The boards come from the file that OXEL_SUDOKU_BOARDS names, one a line, as a reference generator writes them.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "sudoku_mentor/backtracking.h"

namespace oxel {
namespace {

std::vector<SudokuBoard> boards_of_the_file() {
  std::vector<SudokuBoard> boards;
  const char* path = std::getenv("OXEL_SUDOKU_BOARDS");
  std::ifstream file(path == nullptr ? "" : path);
  for (std::string line; std::getline(file, line);)
    if (Result<SudokuBoard> board = parse_sudoku_grid(line)) boards.push_back(*board);
  return boards;
}

/// Each board of the file, which should have exactly one solution; the time is that of all of them.
void count_solutions_of_boards(benchmark::State& state) {
  const std::vector<SudokuBoard> boards = boards_of_the_file();
  if (boards.empty()) return state.SkipWithError("OXEL_SUDOKU_BOARDS names no file of boards");
  for (auto _ : state)
    for (const SudokuBoard& board : boards) {
      SudokuSearchBudget budget;
      if (count_sudoku_solutions(board, budget) != SudokuSolutions::Unique)
        return state.SkipWithError(("not one solution: " + sudoku_board_text(board)).c_str());
    }
  state.counters["boards"] = static_cast<double>(boards.size());
}
BENCHMARK(count_solutions_of_boards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace oxel
