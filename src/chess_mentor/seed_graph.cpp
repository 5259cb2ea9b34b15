/*
 * Grows the opening graph from a compact asset that holds only what cannot be computed. Each
 * seed's line is replayed to get its position, from which the key, hash and example FEN follow;
 * each listed move is then played from there to find its target. Nodes are filed under their hash
 * and edges name their target by the same kind of hash, so the two link up without pointers.
 */
#include "chess_mentor/notation.h"
#include "chess_mentor/opening_graph.h"
#include "support/assets.h"

namespace oxel {
namespace {

struct SeedMove {
  std::string move_san;
  Centipawns engine_eval_cp_white = 0;
  std::string tactical_classification;
  std::string pedagogical_comment_de;
  /// Each written as [games, white wins, draws, black wins].
  EloBracketStats stats_by_bracket;
};
BOOST_DESCRIBE_STRUCT(SeedMove, (),
                      (move_san, engine_eval_cp_white, tactical_classification, pedagogical_comment_de,
                       stats_by_bracket))

/// A node without what follows from playing its line.
struct SeedPosition {
  // Moves in SAN, replayed from the start to reach the position.
  std::string line;
  // The last two fields of a FEN, such as "0 1", appended to the key as they stand.
  std::string move_counters;
  std::string eco_code;
  std::string opening_name_de;
  std::string strategic_theme_de;
  std::string g_fact_uri;
  Texts known_transposition_move_orders;
  std::vector<SeedMove> moves;
};
BOOST_DESCRIBE_STRUCT(SeedPosition, (),
                      (line, move_counters, eco_code, opening_name_de, strategic_theme_de, g_fact_uri,
                       known_transposition_move_orders, moves))

ChessGraphMoveEdge grow_edge(const ChessPosition& position, const SeedMove& seed) {
  // There is no error path here: every move in the asset must be playable in the position its
  // seed's line reaches.
  const BoardMove move = find_san_move(position, seed.move_san).value();
  // The target goes through the same canonical form as the nodes, so different move orders into
  // one position lead to the same hash. The target need not be a seed itself.
  const std::string target = canonical_position_key(position_after(position, move));
  return {.move_san = seed.move_san,
          .move_uci = describe_move(position, move).uci,
          .target_fen_hash = fen_hash(target),
          .target_canonical_fen = target,
          .engine_eval_cp_white = seed.engine_eval_cp_white,
          .tactical_classification = seed.tactical_classification,
          .pedagogical_comment_de = seed.pedagogical_comment_de,
          .stats_by_bracket = seed.stats_by_bracket};
}

// Takes the key, hash and side to move from the replayed line, so these cannot disagree with it;
// the descriptive texts are copied.
ChessGraphPositionNode grow_node(const SeedPosition& seed) {
  const ChessPosition position = position_after_san_line(seed.line).value();
  const std::string key = canonical_position_key(position);
  ChessGraphPositionNode node{.fen_hash = fen_hash(key),
                              .canonical_fen_4field = key,
                              .full_fen_example = key + ' ' + seed.move_counters,
                              .eco_code = seed.eco_code,
                              .opening_name_de = seed.opening_name_de,
                              .side_to_move = {position.side_to_move},
                              .strategic_theme_de = seed.strategic_theme_de,
                              .g_fact_uri = seed.g_fact_uri,
                              .known_transposition_move_orders = seed.known_transposition_move_orders};
  for (const SeedMove& move : seed.moves) node.outgoing_moves.push_back(grow_edge(position, move));
  return node;
}

}  // namespace

OpeningGraph seed_opening_graph() {
  OpeningGraph graph;
  for (const SeedPosition& seed : read_asset<std::vector<SeedPosition>>("chess_mentor/seed_graph.json")) {
    ChessGraphPositionNode node = grow_node(seed);
    // `grow_edge` leaves this flag unset, so it is set here for every edge that came from the
    // asset.
    for (ChessGraphMoveEdge& edge : node.outgoing_moves) edge.has_built_in_counts = true;
    // Two seeds whose lines transpose into one position share a hash, and the later one then
    // replaces the earlier.
    graph[node.fen_hash] = node;
  }
  return graph;
}

}  // namespace oxel
