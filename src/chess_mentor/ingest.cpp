/*
 * Replays PGN games from the starting position and records each move as an edge of the opening
 * graph, creating the positions it is played from. `Ingest` carries the totals across games; its
 * report is taken after the last game and handed to a consultation, which supplies the rest of the
 * answer. Each ply makes the position after one move the origin of the next, so its key and hash
 * are computed once.
 */
#include "chess_mentor/ingest.h"

#include <algorithm>
#include <unordered_set>

#include "chess_mentor/consult.h"
#include "chess_mentor/notation.h"
#include "chess_mentor/pgn.h"
#include "chess_mentor/texts.h"

namespace oxel {
namespace {

/// Every new position keeps the movetext of its game, which uncut would take memory by the square of its length.
constexpr std::size_t kMaxMoveOrderChars = 1024;

// The sizes differ only if something was cut off, and only then is the ellipsis added.
std::string move_order_of(const PgnGame& game) {
  const std::string kept(first_chars(game.movetext, kMaxMoveOrderChars));
  return kept.size() < game.movetext.size() ? kept + " …" : kept;
}

/// A position with its names, which are worked out once though it is both a move's target and the next one's origin.
struct NamedPosition {
  // The order of these members matters: `key` is computed from `position` and `hash` from `key`,
  // so a caller gives only the position.
  ChessPosition position;
  std::string key = canonical_position_key(position);
  std::string hash = fen_hash(key);
};

void count_result(ChessGraphMoveEdge& edge, const PgnGame& game) {
  // Unknown results are dropped here, so the last branch below can take whatever is neither win as
  // a draw. The counts stop at their maximum instead of wrapping to 0.
  if (!is_result_token(game.result) || game.result == "*") return;
  EloMoveBucketStats& stats = edge.stats_by_bracket[bracket_of(game.average_elo())];
  std::uint64_t& outcome = game.result == "1-0"   ? stats.white_wins
                           : game.result == "0-1" ? stats.black_wins
                                                  : stats.draws;
  outcome = saturating_add(outcome, 1);
  stats.games_count = saturating_add(stats.games_count, 1);
}

// An edge that exists is returned as it is, keeping its evaluation and comment. The reference
// holds only until `outgoing_moves` grows again, so it is for immediate use.
ChessGraphMoveEdge& edge_for(ChessGraphPositionNode& node, const ChessMove& move, const NamedPosition& after,
                             const PgnGame& game) {
  for (ChessGraphMoveEdge& edge : node.outgoing_moves)
    if (edge.is_move(move.san, move.uci)) return edge;
  node.outgoing_moves.push_back({.move_san = move.san,
                                 .move_uci = move.uci,
                                 .target_fen_hash = after.hash,
                                 .target_canonical_fen = after.key,
                                 .engine_eval_cp_white = evaluate_position(after.position),
                                 .tactical_classification = "PGN_INGESTED_LINE",
                                 .pedagogical_comment_de = kChessTexts.fill("ingested_comment", game.label)});
  return node.outgoing_moves.back();
}

class Ingest {
 public:
  explicit Ingest(OpeningGraph& graph) : graph_(graph), nodes_before_(graph.size()) {}

  void add(const PgnGame& game) {
    // A game that starts elsewhere and one whose first move cannot be played both give 0 and leave
    // no trace in the totals. Each other game adds one summary, which is why the number of
    // summaries serves as the number of games.
    const std::uint64_t plies = game.starts_elsewhere ? 0 : replay(game);
    if (plies == 0) return;
    plies_ += plies;
    summaries_.push_back(
        kChessTexts.fill("ingested_game", game.label, game.eco_code, game.average_elo(), plies, game.result));
  }

  // Each ply passes through one edge, so the edge count equals the plies and includes repeats: two
  // games with the same 10 plies give 20. The hashes are distinct and include the final position,
  // so those games touch 11 if no position recurs.
  PgnIngestReport report() const {
    return {.games_parsed = summaries_.size(),
            .total_plies_ingested = plies_,
            .unique_fen_hashes_touched = touched_.size(),
            .new_nodes_created = graph_.size() - nodes_before_,
            .updated_edges_count = plies_,
            .ingested_openings_summary = summaries_};
  }

 private:
  /// Returns the number of plies that could be played.
  std::uint64_t replay(const PgnGame& game) {
    const std::string move_order = move_order_of(game);
    NamedPosition before{chess_start_position()};
    std::uint64_t plies = 0;
    for (const std::string& token : game.main_line) {
      const Result<BoardMove> move = find_san_move(before.position, token);
      // The plies before an unreadable move stay in the graph and have already counted the game's
      // result.
      if (!move) break;
      NamedPosition after{position_after(before.position, *move)};
      // The node is filled in only if the hash is new, so a known position keeps its names and
      // move orders and gains at most an edge. The game's last position gets no node, as no move
      // is played from it.
      const auto [entry, is_new] = graph_.try_emplace(before.hash);
      if (is_new) entry->second = new_node(before, after.position.fullmove_number, game, move_order);
      count_result(edge_for(entry->second, describe_move(before.position, *move), after, game), game);
      touched_.insert({before.hash, after.hash});
      // Has to come after the edge and `touched_` have used both positions, since it empties
      // `after`.
      before = std::move(after);
      ++plies;
    }
    return plies;
  }

  static ChessGraphPositionNode new_node(const NamedPosition& named, std::uint32_t move_number, const PgnGame& game,
                                         const std::string& move_order) {
    return {.fen_hash = named.hash,
            .canonical_fen_4field = named.key,
            .full_fen_example = fmt::format("{} 0 {}", named.key, move_number),
            .eco_code = game.eco_code,
            .opening_name_de = game.label,
            .side_to_move = {named.position.side_to_move},
            .strategic_theme_de = kChessTexts.fill("ingested_theme", game.label, game.average_elo()),
            .g_fact_uri = "halvo://g_fact/chess/pgn/" + named.hash,
            .known_transposition_move_orders = {move_order}};
  }

  OpeningGraph& graph_;
  const std::size_t nodes_before_;
  std::uint64_t plies_ = 0;
  std::unordered_set<std::string> touched_;
  Texts summaries_;
};

}  // namespace

ChessMentorReport ingest_pgn_games(ChessMentorSession& session, std::string_view pgn, Elo user_elo) {
  Ingest ingest(session.opening_graph);
  for (const PgnGame& game : read_pgn_games(pgn)) ingest.add(game);
  const PgnIngestReport totals = ingest.report();

  // Runs after all games are in, so the consultation sees the extended graph. Which built-in line
  // it looks up depends on whether any game was taken in.
  ChessMentorReport report =
      consult_chess_position(session, totals.games_parsed > 0 ? kItalianLine : kFegatelloLine, {}, user_elo, totals);
  report.action_executed = ChessMentorAction::IngestPgn;
  // The consultation's own text is passed in as the last argument, so the new text includes it
  // before replacing it.
  report.controlled_verbalization_de =
      kChessTexts.fill("ingest", totals.games_parsed, totals.total_plies_ingested, totals.unique_fen_hashes_touched,
                       totals.new_nodes_created, totals.updated_edges_count,
                       join(totals.ingested_openings_summary, " | "), report.controlled_verbalization_de);
  return report;
}

}  // namespace oxel
