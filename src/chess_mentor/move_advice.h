#pragma once

/// The move to play in a position that a person brings, found by a short search, and whether it mates.

#include <optional>

#include "chess_mentor/evaluation.h"
#include "chess_mentor/move.h"

namespace oxel {

struct MoveAdvice {
  ChessMove move;
  /// The mover mates in this many of its own moves, counting this one; 0 when the search finds no mate.
  int mate_in_moves = 0;
  /// From the mover's side.
  Centipawns score = 0;
};

/// Deep enough for a mate in two. Nothing when the game is over.
std::optional<MoveAdvice> advise_move(const ChessPosition& position);

struct MoveJudgement {
  ChessMove best;
  /// What the judged move gives away against the best one, never below 0.
  Centipawns loss = 0;
};

/// How a legal `move` compares with the best move of `position`, both searched alike.
MoveJudgement judge_move(const ChessPosition& position, const ChessMove& move);

}  // namespace oxel
