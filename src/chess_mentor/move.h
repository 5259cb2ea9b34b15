#pragma once

/// Moves with their names, as people and replies see them.

#include <optional>
#include <string>
#include <vector>

#include "chess_mentor/rules.h"

namespace oxel {

struct ChessMove {
  /// "e7e8q"
  std::string uci;
  /// "exd8=Q+"
  std::string san;
  std::string from_sq;
  std::string to_sq;
  FenLetter piece;
  std::optional<FenLetter> captured;
  std::optional<FenLetter> promotion;
  bool is_castling = false;
  bool is_en_passant = false;
};
BOOST_DESCRIBE_STRUCT(ChessMove, (), (uci, san, from_sq, to_sq, piece, captured, promotion, is_castling, is_en_passant))

/// `move` must be legal in `position`.
ChessMove describe_move(const ChessPosition& position, const BoardMove& move);

/// In the order of `pseudo_legal_moves`.
std::vector<ChessMove> legal_moves(const ChessPosition& position);

/// `move` must be one of the position's `legal_moves`.
void apply_chess_move(ChessPosition& position, const ChessMove& move);
ChessPosition position_after(ChessPosition position, const ChessMove& move);

}  // namespace oxel
