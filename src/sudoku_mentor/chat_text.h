#pragma once

/// Reading a board or a cell out of a chat message.

#include <optional>

#include "sudoku_mentor/board.h"

namespace oxel {

/// The ASCII digits and full stops of the message. They are a board when they are exactly 81.
std::string extract_sudoku_grid_from_text(std::string_view message);

/// The last "zeile N" and the last "spalte N" with N from 1 to 9, if the message has both.
std::optional<SudokuPosition> find_sudoku_cell_reference(std::string_view lower_message);

}  // namespace oxel
