/*
 * Finds the best move by looking ahead with negamax and alpha-beta cut-offs. The root ranks its
 * moves through `negamax_search`, which at depth 0 hands over to the quiescence search or the
 * plain evaluation. Because scores belong to the side to move, each step down negates the result
 * and swaps the negated window bounds. Trying promising moves first makes cut-offs come early, and
 * the same order decides between equal scores.
 */
#include "chess_mentor/search.h"

#include <algorithm>
#include <functional>

namespace oxel {
namespace {

constexpr int kQuiescencePlies = 2;

enum class Candidates { All, CapturesAndPromotions };

struct KeyedMove {
  BoardMove move;
  int key;
};
using OrderedMoves = boost::container::static_vector<KeyedMove, kMaxChessMoves>;

/// Legal moves by falling key, equal keys in the order of generation. `std::stable_sort` would allocate.
OrderedMoves ordered_moves(const ChessPosition& position, Candidates candidates) {
  OrderedMoves ordered;
  for (const BoardMove& move : pseudo_legal_moves(position)) {
    // Quiet moves are dropped before the legality test, which would copy the board for nothing.
    if (candidates == Candidates::CapturesAndPromotions && !move.captured && !move.promotion) continue;
    if (!is_legal(position, move)) continue;
    const int key = move_ordering_key(position, move);
    // `upper_bound` finds the place behind all equal keys: a new 250 put into 250, 0 becomes the
    // second entry, which preserves generation order.
    ordered.insert(std::ranges::upper_bound(ordered, key, std::greater(), &KeyedMove::key), {move, key});
  }
  return ordered;
}

Centipawns static_score(const ChessPosition& position) {
  return seen_by(position.mover(), evaluate_position(position));
}

}  // namespace

int move_ordering_key(const ChessPosition& position, const BoardMove& move) {
  // The victim weighs a hundred times as much as the attacker, so the attacker mainly decides
  // between captures of like victims.
  int key = move.captured ? 10 * material_value(*move.captured) - material_value(move.piece) / 10 : 0;
  if (move.promotion) key += 800;
  if (move.is_castling) key += 120;
  if (gives_check(position, move)) key += 250;
  return key;
}

Centipawns quiescence_search(const ChessPosition& position, Centipawns alpha, Centipawns beta, int plies) {
  // Nobody is forced to capture, so the score without a further move is a lower limit for the
  // mover.
  const Centipawns stand_pat = static_score(position);
  if (stand_pat >= beta) return beta;
  alpha = std::max(alpha, stand_pat);
  if (plies == 0) return alpha;
  for (const auto& [move, key] : ordered_moves(position, Candidates::CapturesAndPromotions)) {
    const Centipawns score = -quiescence_search(position_after(position, move), -beta, -alpha, plies - 1);
    if (score >= beta) return beta;
    alpha = std::max(alpha, score);
  }
  return alpha;
}

Centipawns negamax_search(const ChessPosition& position, int depth, Centipawns alpha, Centipawns beta,
                          bool quiescence) {
  // Tested before the depth, so mate and stalemate are recognised even on the last ply. With 2
  // plies left a mate costs the mated side 30020, with none left 30000, which makes the nearer
  // mate weigh more.
  if (!has_legal_move(position)) return is_in_check(position, position.mover()) ? -(kMateScore + 10 * depth) : 0;
  if (depth == 0)
    return quiescence ? quiescence_search(position, alpha, beta, kQuiescencePlies) : static_score(position);
  Centipawns best = -kBeyondAnyScore;
  for (const auto& [move, key] : ordered_moves(position, Candidates::All)) {
    best = std::max(best, -negamax_search(position_after(position, move), depth - 1, -beta, -alpha, quiescence));
    alpha = std::max(alpha, best);
    if (alpha >= beta) break;
  }
  return best;
}

std::vector<ScoredBoardMove> rank_moves_by_search(const ChessPosition& position, int depth, bool quiescence) {
  std::vector<ScoredBoardMove> ranked;
  Centipawns best = -kBeyondAnyScore;
  for (const auto& [move, key] : ordered_moves(position, Candidates::All)) {
    // The root move comes on top of `depth`, so the full depth is passed on. Later moves only have
    // to show whether they beat `best`; the first is searched with the full window.
    const Centipawns score =
        -negamax_search(position_after(position, move), depth, -kBeyondAnyScore, -best, quiescence);
    best = std::max(best, score);
    ranked.push_back({move, score});
  }
  // A refuted move's bound can equal the best score; being stable keeps it behind the move that earned that score.
  std::ranges::stable_sort(ranked, std::greater(), &ScoredBoardMove::score);
  return ranked;
}

}  // namespace oxel
