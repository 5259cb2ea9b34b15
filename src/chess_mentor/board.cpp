/*
 * Turns text and JSON into squares and pieces, and finds a piece on the board.
 */
#include "chess_mentor/board.h"

#include <algorithm>

#include "support/text.h"

namespace oxel {

Result<ChessSquare> parse_square(std::string_view text) {
  // "e9" gives row -1, which is off the board, and so ends in the failure below.
  if (const auto square = square_named(text)) return *square;
  return fail("Schachfeld außerhalb a1..h8: {}", text);
}

std::optional<ChessSquare> ChessBoard::find(ChessPiece piece) const {
  const auto found = std::find(squares_.begin(), squares_.end(), piece);
  if (found == squares_.end()) return std::nullopt;
  // Squares are stored as row * 8 + col, the order of kBoardOrder, so index 36 is row 4, column 4:
  // e4.
  return kBoardOrder[found - squares_.begin()];
}

void emit_json(JsonSink& sink, FenLetter letter) { sink.text(to_utf8(letter.value)); }

void scan_json(JsonCursor& cursor, FenLetter& letter) {
  const std::string text = cursor.text("a character");
  // Counts characters, not bytes; front() below needs at least one.
  if (char_count(text) != 1)
    cursor.reject(fmt::format("invalid value: string {}, expected a character", debug_quote(text)));
  letter.value = to_chars(text).front();
}

}  // namespace oxel
