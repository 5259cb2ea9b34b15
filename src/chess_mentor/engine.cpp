/*
 * Chooses a move for a level of play from three sources, each asked only when the one before has
 * no answer: the opening graph, the book, then the search. Moves from the graph and the book are
 * matched against the legal moves first, so an entry that does not fit the position falls through
 * to the next source. Evaluations leave here from White's side, except in score_of_move.
 */
#include "chess_mentor/engine.h"

#include <algorithm>

#include "chess_mentor/search.h"
#include "support/assets.h"

namespace oxel {
namespace {

/// The easy level plays its second choice on every other move, if that loses no more than this.
constexpr Centipawns kEasyMargin = 95;

/// The easy level plays what is popular, the medium one also minds the results, the strong ones the evaluation.
double appeal(const ChessGraphMoveEdge& edge, ChessColor mover, ChessDifficulty difficulty) {
  const EloMoveBucketStats stats = edge.stats({chess_level(difficulty).bracket, kMasterBracket});
  const auto games = static_cast<double>(stats.games_count);
  if (difficulty == ChessDifficulty::Easy) return games;
  // 100 games at a score of 50 give 110, while 80 games at 70 give 118, so the medium level takes
  // the second where the easy one takes the first.
  if (difficulty == ChessDifficulty::Medium) return 0.6 * games + stats.score(mover);
  return seen_by<double>(mover, edge.engine_eval_cp_white) + 2 * stats.score(mover);
}

// The member pointer picks the notation to compare: SAN for the graph, UCI for the book.
std::optional<ChessMove> legal_move_with(const ChessPosition& position, std::string ChessMove::*name,
                                         const std::string& wanted) {
  const std::vector<ChessMove> moves = legal_moves(position);
  const auto found = std::ranges::find(moves, wanted, name);
  return found == moves.end() ? std::nullopt : std::optional(*found);
}

std::optional<EngineChoice> choose_from_graph(const OpeningGraph& graph, const ChessPosition& position,
                                              ChessDifficulty difficulty) {
  const ChessGraphPositionNode* node = find_graph_node(graph, position);
  if (node == nullptr) return std::nullopt;
  const ChessGraphMoveEdge* best = nullptr;
  for (const ChessGraphMoveEdge& edge : node->outgoing_moves) {
    // Relies on the order of the enum: the two strongest levels skip these moves, the others may
    // play them.
    if (difficulty >= ChessDifficulty::WorldClass && edge.tactical_classification == "ELO_TRAP_WARNING") continue;
    // The comparison is strict, so among equals the first edge stays.
    if (!best || appeal(edge, position.mover(), difficulty) > appeal(*best, position.mover(), difficulty)) best = &edge;
  }
  const auto move = best ? legal_move_with(position, &ChessMove::san, best->move_san) : std::nullopt;
  if (!move) return std::nullopt;
  return EngineChoice{move, best->engine_eval_cp_white};
}

std::optional<EngineChoice> choose_from_book(const ChessPosition& position) {
  static const auto book = read_asset<std::map<std::string, std::string>>("chess_mentor/opening_book.json");
  const auto entry = book.find(canonical_position_key(position));
  const auto move = entry != book.end() ? legal_move_with(position, &ChessMove::uci, entry->second) : std::nullopt;
  if (!move) return std::nullopt;
  return EngineChoice{move, evaluate_position(position_after(position, *move))};
}

// An empty ranking means that no legal move exists, and the position itself is evaluated.
EngineChoice choose_by_search(const ChessPosition& position, ChessDifficulty difficulty) {
  const ChessLevel& level = chess_level(difficulty);
  const std::vector<ScoredBoardMove> ranked = rank_moves_by_search(position, level.search_depth, level.quiescence);
  if (ranked.empty()) return {std::nullopt, evaluate_position(position)};
  // Scores of 60 and -35 are exactly 95 apart and still allow the slip, but only on even move
  // numbers. Using the move number instead of chance keeps the choice repeatable.
  const bool slips = difficulty == ChessDifficulty::Easy && ranked.size() > 1 &&
                     ranked[0].score - ranked[1].score <= kEasyMargin && position.fullmove_number % 2 == 0;
  const auto& [move, score] = ranked[slips ? 1 : 0];
  return {describe_move(position, move), seen_by(position.mover(), score)};
}

}  // namespace

EngineChoice choose_engine_move(const OpeningGraph& graph, const ChessPosition& position, ChessDifficulty difficulty) {
  if (const auto choice = choose_from_graph(graph, position, difficulty)) return *choice;
  if (const auto choice = choose_from_book(position)) return *choice;
  return choose_by_search(position, difficulty);
}

Centipawns score_of_move(const ChessPosition& position, const ChessMove& move) {
  const ChessLevel& level = chess_level(ChessDifficulty::Grandmaster);
  // The search sees the position from the opponent, who is now to move, so its score is negated:
  // 40 for them is -40 for the player. The full window keeps the result from being cut to a bound.
  return -negamax_search(position_after(position, move), level.search_depth, -kBeyondAnyScore, kBeyondAnyScore,
                         level.quiescence);
}

}  // namespace oxel
