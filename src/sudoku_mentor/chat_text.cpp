/*
 * Filters board characters or a row and column out of a message, without judging whether they make
 * a valid board.
 */
#include "sudoku_mentor/chat_text.h"

#include "support/numbers.h"
#include "support/text.h"

namespace oxel {

std::string extract_sudoku_grid_from_text(std::string_view message) {
  std::string grid(message);
  // A full stop that ends a sentence is kept too, and then counts as a cell.
  std::erase_if(grid, [](char character) { return !is_ascii_digit(character) && character != '.'; });
  return grid;
}

std::optional<SudokuPosition> find_sudoku_cell_reference(std::string_view lower_message) {
  const auto words = split_words(lower_message, [](char32_t character) { return !is_alphanumeric(character); });
  std::uint64_t row = 0, col = 0;
  for (std::size_t n = 1; n < words.size(); ++n) {
    // Words that are no number become 0 and are skipped like 10 and above, so "zeile 12" leaves an
    // earlier row standing.
    const std::uint64_t number = parse_integer<std::uint64_t>(words[n]).value_or(0);
    if (number < 1 || number > 9) continue;
    if (words[n - 1] == "zeile") row = number;
    if (words[n - 1] == "spalte") col = number;
  }
  if (row == 0 || col == 0) return std::nullopt;
  return SudokuPosition{row, col};
}

}  // namespace oxel
