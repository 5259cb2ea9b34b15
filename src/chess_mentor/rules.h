#pragma once

/// The rules of the game. Nothing here allocates or builds text, and any position will do, however absurd.

#include <boost/container/static_vector.hpp>
#include <optional>

#include "chess_mentor/position.h"

namespace oxel {

struct BoardMove {
  ChessSquare from;
  ChessSquare to;
  ChessPiece piece = kNoPiece;
  std::optional<ChessPiece> captured;
  /// In the mover's case.
  std::optional<ChessPiece> promotion;
  bool is_castling = false;
  bool is_en_passant = false;
};

/// Enough for any board: a piece reaches at most 27 squares and a square is reached by at most 16 pieces, which makes
/// 648 moves at most; promotions add 66 and castling 2.
inline constexpr std::size_t kMaxChessMoves = 720;
using BoardMoves = boost::container::static_vector<BoardMove, kMaxChessMoves>;

/// Every move, whether or not it leaves the own king attacked, piece by piece in board order. The engine keeps the
/// first of equally good moves, so changing the order changes how it plays.
BoardMoves pseudo_legal_moves(const ChessPosition& position);

bool is_square_attacked(const ChessPosition& position, ChessSquare square, ChessColor by);
/// False for a side without a king.
bool is_in_check(const ChessPosition& position, ChessColor color);

/// Whether a pseudo-legal move leaves the own king unattacked.
bool is_legal(const ChessPosition& position, const BoardMove& move);
bool gives_check(const ChessPosition& position, const BoardMove& move);
bool has_legal_move(const ChessPosition& position);

void apply_move_to_board(ChessPosition& position, const BoardMove& move);
ChessPosition position_after(ChessPosition position, const BoardMove& move);

BOOST_DEFINE_ENUM_CLASS(ChessGameStatus, InProgress, CheckmateWhiteWins, CheckmateBlackWins, StalemateDraw,
                        FiftyMoveDraw)
constexpr auto json_spelling(ChessGameStatus) { return Spelling::ScreamingSnake; }

/// Neither repetition nor lack of material ends a game.
ChessGameStatus chess_game_status(const ChessPosition& position);

}  // namespace oxel
