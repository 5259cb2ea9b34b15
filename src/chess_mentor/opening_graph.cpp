/*
 * Looks up positions and moves in the opening graph and turns game counts into percentages. A
 * position is found by its hash, a move among the edges of that node, and the edge's counts by
 * strength bracket. A miss gives a null pointer or zero counts, and the edge lookup accepts a null
 * node, so the lookups can be chained.
 */
#include "chess_mentor/opening_graph.h"

namespace oxel {
namespace {

double percent(double part, std::uint64_t games) { return games == 0 ? 0 : part / static_cast<double>(games) * 100; }

double wins_of(const EloMoveBucketStats& stats, ChessColor color) {
  return static_cast<double>(color == ChessColor::White ? stats.white_wins : stats.black_wins);
}

}  // namespace

EloBracket bracket_of(Elo elo) {
  // Upper bounds are exclusive: 1199 is under 1200, while 1200 itself opens the next bracket.
  if (elo < 1200) return EloBracket::EloUnder1200;
  if (elo < 1500) return EloBracket::Elo1200To1500;
  if (elo < 1800) return EloBracket::Elo1500To1800;
  if (elo < 2200) return EloBracket::Elo1800To2200;
  return EloBracket::EloMaster2200Plus;
}

double EloMoveBucketStats::win_rate(ChessColor color) const { return percent(wins_of(*this, color), games_count); }

double EloMoveBucketStats::draw_rate() const { return percent(static_cast<double>(draws), games_count); }

double EloMoveBucketStats::score(ChessColor color) const {
  // With 10 games, 4 wins and 3 draws the score is (4 + 1.5) / 10 * 100 = 55.
  return percent(wins_of(*this, color) + 0.5 * static_cast<double>(draws), games_count);
}

EloMoveBucketStats ChessGraphMoveEdge::stats(std::initializer_list<EloBracket> brackets) const {
  // The order of the list is the order of preference. A bracket that is present wins even if its
  // counts are zero.
  for (const EloBracket bracket : brackets)
    if (const auto found = stats_by_bracket.find(bracket); found != stats_by_bracket.end()) return found->second;
  return {};
}

const ChessGraphPositionNode* find_graph_node(const OpeningGraph& graph, const ChessPosition& position) {
  const auto found = graph.find(fen_hash(position));
  return found == graph.end() ? nullptr : &found->second;
}

const ChessGraphMoveEdge* find_graph_edge(const ChessGraphPositionNode* node, const ChessMove& move) {
  if (node == nullptr) return nullptr;
  for (const ChessGraphMoveEdge& edge : node->outgoing_moves)
    if (edge.is_move(move.san, move.uci)) return &edge;
  return nullptr;
}

}  // namespace oxel
