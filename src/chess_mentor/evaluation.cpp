/*
 * Scores a position without looking ahead, by adding up material and a bonus for where each piece
 * stands. The sum is in centipawns, positive when White is better. One set of tables serves both
 * colours, because squares of black pieces are mirrored before the lookup.
 */
#include "chess_mentor/evaluation.h"

namespace oxel {
namespace {

/// For a white piece, in board order.
using SquareBonus = std::array<std::int8_t, 64>;

// clang-format off
constexpr SquareBonus kPawnBonus = {
      0,   0,   0,   0,   0,   0,   0,   0,
     50,  50,  50,  50,  50,  50,  50,  50,
     10,  10,  20,  30,  30,  20,  10,  10,
      5,   5,  10,  27,  27,  10,   5,   5,
      0,   0,   0,  24,  24,   0,   0,   0,
      5,  -5, -10,   0,   0, -10,  -5,   5,
      5,  10,  10, -20, -20,  10,  10,   5,
      0,   0,   0,   0,   0,   0,   0,   0,
};
constexpr SquareBonus kKnightBonus = {
    -50, -40, -30, -30, -30, -30, -40, -50,
    -40, -20,   0,   0,   0,   0, -20, -40,
    -30,   0,  10,  15,  15,  10,   0, -30,
    -30,   5,  15,  20,  20,  15,   5, -30,
    -30,   0,  15,  20,  20,  15,   0, -30,
    -30,   5,  10,  15,  15,  10,   5, -30,
    -40, -20,   0,   5,   5,   0, -20, -40,
    -50, -40, -30, -30, -30, -30, -40, -50,
};
constexpr SquareBonus kBishopBonus = {
    -20, -10, -10, -10, -10, -10, -10, -20,
    -10,   0,   0,   0,   0,   0,   0, -10,
    -10,   0,   5,  10,  10,   5,   0, -10,
    -10,   5,   5,  10,  10,   5,   5, -10,
    -10,   0,  10,  10,  10,  10,   0, -10,
    -10,  10,  10,  10,  10,  10,  10, -10,
    -10,   5,   0,   0,   0,   0,   5, -10,
    -20, -10, -10, -10, -10, -10, -10, -20,
};
constexpr SquareBonus kKingBonus = {
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -30, -40, -40, -50, -50, -40, -40, -30,
    -20, -30, -30, -40, -40, -30, -30, -20,
    -10, -20, -20, -20, -20, -20, -20, -10,
     20,  20,   0,   0,   0,   0,  20,  20,
     20,  30,  10,   0,   0,  10,  30,  20,
};
// clang-format on

constexpr Centipawns rook_bonus(ChessSquare square) {
  // Checked first, so a rook on d7 gets 20 and not 28.
  if (square.rank() == '7') return 20;
  return square.file() == 'd' || square.file() == 'e' ? 8 : 0;
}

// Mirrors the rank for Black: a black knight on f6 goes from row 2 to row 5, index 45, and gets
// the same 10 as a white one on f3. The square is a copy, so the caller's stays as it was.
Centipawns square_bonus(ChessPiece piece, ChessSquare square) {
  if (color_of(piece) == ChessColor::Black) square.row = 7 - square.row;
  const int index = square.row * 8 + square.col;
  switch (kind_of(piece)) {
    case 'P': return kPawnBonus[index];
    case 'N': return kKnightBonus[index];
    case 'B': return kBishopBonus[index];
    case 'R': return rook_bonus(square);
    // Integer division drops the fraction: where a bishop gets 5, a queen gets 2.
    case 'Q': return kBishopBonus[index] / 2;
    case 'K': return kKingBonus[index];
    default: return 0;
  }
}

}  // namespace

Centipawns material_value(ChessPiece piece) {
  switch (kind_of(piece)) {
    case 'P': return 100;
    case 'N': return 320;
    case 'B': return 330;
    case 'R': return 500;
    case 'Q': return 900;
    // Outweighs the rest of a side's material, and cancels out while both kings are on the board.
    case 'K': return 20000;
    default: return 0;
  }
}

// Black's pieces count negative, so the mirrored start position comes to 0.
Centipawns evaluate_position(const ChessPosition& position) {
  Centipawns score = 0;
  for (const ChessSquare square : kBoardOrder)
    if (const ChessPiece piece = position.board[square]; piece != kNoPiece)
      score += seen_by(color_of(piece), material_value(piece) + square_bonus(piece, square));
  return score;
}

// The sign is always written: 35 becomes "+0.35", -120 "-1.20" and 0 "+0.00".
std::string format_evaluation(Centipawns score) { return fmt::format("{:+.2f}", score / 100.0); }

}  // namespace oxel
