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

/// "Nf3" as "Sf3" and "e8=Q" as "e8=D", for German text.
std::string with_german_piece_letters(std::string_view san);

/// Every move of a German text in German letters: "5... Nxd5?! 6. Qf3+" as "5... Sxd5?! 6. Df3+". A word with a "/"
/// (a FEN) and every other word stay as they are.
std::string with_german_moves(std::string_view text);

}  // namespace oxel
