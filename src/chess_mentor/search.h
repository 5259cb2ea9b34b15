#pragma once

/// A small alpha-beta search of fixed depth. It remembers nothing, allocates nothing below the root and looks at no
/// clock, so a position always gets the same answer. Scores are from the side of whoever is to move.

#include <vector>

#include "chess_mentor/evaluation.h"
#include "chess_mentor/rules.h"

namespace oxel {

inline constexpr Centipawns kBeyondAnyScore = 99'999;
/// A mate scores this, and 10 more for each ply of the search left over when it was found.
inline constexpr Centipawns kMateScore = 30'000;

/// Higher is searched first: big victims of small attackers, promotions, checks and castling.
int move_ordering_key(const ChessPosition& position, const BoardMove& move);

/// Follows only captures and promotions, for at most `plies`. The result lies within the window.
Centipawns quiescence_search(const ChessPosition& position, Centipawns alpha, Centipawns beta, int plies);

/// The result may lie outside the window, and is then only a bound. A nearer mate scores higher.
Centipawns negamax_search(const ChessPosition& position, int depth, Centipawns alpha, Centipawns beta, bool quiescence);

struct ScoredBoardMove {
  BoardMove move;
  Centipawns score = 0;
};

/// The legal moves, best first, each searched `depth` further plies. Unless that is 0, only the first score is exact.
std::vector<ScoredBoardMove> rank_moves_by_search(const ChessPosition& position, int depth, bool quiescence);

}  // namespace oxel
