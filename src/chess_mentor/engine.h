#pragma once

#include <optional>

#include "chess_mentor/difficulty.h"
#include "chess_mentor/opening_graph.h"

namespace oxel {

struct EngineChoice {
  /// Absent when there is no legal move.
  std::optional<ChessMove> best_move;
  Centipawns eval_cp_white = 0;
};

/// Asks the graph, then a small opening book, and only then searches. The same arguments always give the same move.
EngineChoice choose_engine_move(const OpeningGraph& graph, const ChessPosition& position, ChessDifficulty difficulty);

/// What a legal move is worth to its player when the strongest level looks at it, exactly and never as a bound.
Centipawns score_of_move(const ChessPosition& position, const ChessMove& move);

}  // namespace oxel
