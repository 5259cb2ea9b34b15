#pragma once

/// Colours, squares and pieces.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "support/json_cursor.h"
#include "support/result.h"
#include "support/unicode.h"

namespace oxel {

BOOST_DEFINE_ENUM_CLASS(ChessColor, White, Black)
constexpr auto json_spelling(ChessColor) { return Spelling::Snake; }

constexpr ChessColor opponent(ChessColor color) {
  return color == ChessColor::White ? ChessColor::Black : ChessColor::White;
}

/// What stands on a square: a FEN letter, `kNoPiece`, or any other character that a FEN put there. Such a stranger
/// blocks lines and can be taken, but never moves.
using ChessPiece = char32_t;
inline constexpr ChessPiece kNoPiece = '.';

constexpr ChessColor color_of(ChessPiece piece) {
  return is_ascii_upper(piece) ? ChessColor::White : ChessColor::Black;
}
/// The upper-case letter, whatever the colour.
constexpr ChessPiece kind_of(ChessPiece piece) { return is_ascii_lower(piece) ? piece - ('a' - 'A') : piece; }
constexpr ChessPiece piece_of(ChessColor color, ChessPiece kind) {
  return color == ChessColor::White ? kind : kind + ('a' - 'A');
}

/// Row 0 is rank 8 and column 0 is file a.
struct ChessSquare {
  int row = 0;
  int col = 0;

  constexpr bool on_board() const { return ((row | col) & ~7) == 0; }
  constexpr char file() const { return static_cast<char>('a' + col); }
  constexpr char rank() const { return static_cast<char>('8' - row); }
  /// "e4"
  std::string text() const { return {file(), rank()}; }

  constexpr bool operator==(const ChessSquare&) const = default;
};

/// Nothing unless `text` is exactly "a1" to "h8".
constexpr std::optional<ChessSquare> square_named(std::string_view text) {
  if (text.size() != 2) return std::nullopt;
  const ChessSquare square{'8' - text[1], text[0] - 'a'};
  return square.on_board() ? std::optional(square) : std::nullopt;
}

Result<ChessSquare> parse_square(std::string_view text);

/// From a8 to h8, and so on down to h1. Moves are generated, and ties are broken, in this order.
inline constexpr auto kBoardOrder = [] {
  std::array<ChessSquare, 64> squares;
  for (int index = 0; index < 64; ++index) squares[index] = {index / 8, index % 8};
  return squares;
}();

class ChessBoard {
 public:
  ChessBoard() { squares_.fill(kNoPiece); }

  ChessPiece& operator[](ChessSquare square) { return squares_[square.row * 8 + square.col]; }
  ChessPiece operator[](ChessSquare square) const { return squares_[square.row * 8 + square.col]; }

  /// The first in board order.
  std::optional<ChessSquare> find(ChessPiece piece) const;

 private:
  std::array<ChessPiece, 64> squares_;
};

/// A piece or a side as JSON has it: a text of exactly one character.
struct FenLetter {
  char32_t value = kNoPiece;
};

void emit_json(JsonSink& sink, FenLetter letter);
void scan_json(JsonCursor& cursor, FenLetter& letter);

}  // namespace oxel
