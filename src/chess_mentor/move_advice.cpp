/*
 * Ranks a position's moves by a fixed-depth search and turns the best into advice, which is also
 * the yardstick for judging a move that was played.
 */
#include "chess_mentor/move_advice.h"

#include "chess_mentor/engine.h"
#include "chess_mentor/search.h"

namespace oxel {
namespace {

constexpr int kAdviceDepth = 3;

}  // namespace

std::optional<MoveAdvice> advise_move(const ChessPosition& position) {
  const std::vector<ScoredBoardMove> ranked = rank_moves_by_search(position, kAdviceDepth, true);
  if (ranked.empty()) return std::nullopt;
  const ScoredBoardMove& best = ranked.front();
  MoveAdvice advice{.move = describe_move(position, best.move), .score = best.score};
  if (best.score >= kMateScore) {
    // A mate found with `left` plies of the search to spare took the others.
    const int left = (best.score - kMateScore) / 10;
    // With depth 3, `kMateScore` + 20 leaves 2 plies, so (3 - 2) / 2 + 1 = 1; `kMateScore` alone
    // leaves 0 and gives 3 / 2 + 1 = 2.
    advice.mate_in_moves = (kAdviceDepth - left) / 2 + 1;
  }
  return advice;
}

MoveJudgement judge_move(const ChessPosition& position, const ChessMove& move) {
  const std::optional<MoveAdvice> advice = advise_move(position);
  if (!advice) return {move, 0};
  const Centipawns played = score_of_move(position, move);
  // Taking the larger score keeps the loss at 0 or above, and on a tie the played move itself
  // counts as best.
  const Centipawns best = std::max(played, score_of_move(position, advice->move));
  return {best == played ? move : advice->move, best - played};
}

}  // namespace oxel
