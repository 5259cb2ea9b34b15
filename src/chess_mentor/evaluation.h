#pragma once

#include <cstdint>
#include <string>

#include "chess_mentor/position.h"

namespace oxel {

using Centipawns = std::int32_t;

/// 100 for a pawn of either colour; 0 for what is no piece.
Centipawns material_value(ChessPiece piece);

/// Material and the worth of the squares it stands on, from White's side.
Centipawns evaluate_position(const ChessPosition& position);

/// Turns a score from White's side into one from `color`'s, and back.
template <class Score>
constexpr Score seen_by(ChessColor color, Score score) {
  return color == ChessColor::White ? score : -score;
}

/// In pawns: "+0.35", "-1.20".
std::string format_evaluation(Centipawns score);

}  // namespace oxel
