/*
 * Turns a chess position into a report that sets the results of players near the user's strength
 * beside those of masters. The entry points get a position from a FEN or a move line, start a
 * stopwatch and hand both to report_on. That fills the fields common to all reports and then
 * branches on whether the opening graph holds the position. Each branch writes the spoken text
 * last, because it is put together from fields set before it. The entry points differ in what bad
 * input does: one returns the error, the other goes on with the position reached.
 */
#include "chess_mentor/consult.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include "chess_mentor/notation.h"
#include "chess_mentor/presets.h"
#include "chess_mentor/texts.h"
#include "support/clock.h"

namespace oxel {
namespace {

const char* side_text(ChessColor mover) { return mover == ChessColor::White ? "Weiß am Zug" : "Schwarz am Zug"; }

// Rates are taken from the mover's side, so the loss rate is the opponent's win rate: where White
// wins 55 percent of the peer games after a black move, peer_loss_rate_pct is 55. The engine
// evaluation is not turned round and stays as White sees it.
ChessEvaluatedMove evaluate_edge(const ChessGraphMoveEdge& edge, ChessColor mover, EloBracket peer_bracket) {
  const EloMoveBucketStats peers = edge.stats({peer_bracket, kReferenceBracket});
  const EloMoveBucketStats masters = edge.stats({kMasterBracket, kReferenceBracket});
  return {.move_san = edge.move_san,
          .move_uci = edge.move_uci,
          .target_fen_hash = edge.target_fen_hash,
          .engine_eval_cp_white = edge.engine_eval_cp_white,
          .engine_eval_formatted = format_evaluation(edge.engine_eval_cp_white),
          .tactical_classification = edge.tactical_classification,
          .peer_games = peers.games_count,
          .peer_win_rate_pct = peers.win_rate(mover),
          .peer_draw_rate_pct = peers.draw_rate(),
          .peer_loss_rate_pct = peers.win_rate(opponent(mover)),
          .peer_score_pct = peers.score(mover),
          .master_games = masters.games_count,
          .master_win_rate_pct = masters.win_rate(mover),
          .master_draw_rate_pct = masters.draw_rate(),
          .master_score_pct = masters.score(mover),
          .pedagogical_comment_de = edge.pedagogical_comment_de};
}

// Either sign is enough: a tag containing one of the two words, or a peer loss rate of 50 percent
// and up, whatever the engine thinks of the move.
bool is_trap(const ChessEvaluatedMove& move) {
  return contains_any(move.tactical_classification, {"TRAP", "BLUNDER"}) || move.peer_loss_rate_pct >= 50;
}

// Needs evaluated_moves already sorted by falling peer score, since the front is taken as the best
// move for peers. An empty list leaves the recommendations and the trap unset.
void recommend(ChessMentorReport& report) {
  const std::vector<ChessEvaluatedMove>& moves = report.evaluated_moves;
  if (moves.empty()) return;
  // Among equals the last one wins.
  const auto most = [&](auto games) { return std::ranges::max(moves | std::views::reverse, {}, games); };
  report.peer_recommended_move = moves.front();
  report.master_recommended_move = most(&ChessEvaluatedMove::master_games);
  // Compares the most played move of each group, not the two recommendations. If peers and masters
  // both play A most while B scores best among peers, B and A are recommended and yet no
  // divergence is reported.
  report.dual_elo_divergence_detected =
      most(&ChessEvaluatedMove::peer_games).move_san != report.master_recommended_move->move_san;
  // With several traps only the one with the highest peer score is reported, as the list is in
  // that order.
  if (const auto trap = std::ranges::find_if(moves, is_trap); trap != moves.end()) report.elo_trap_warning_move = *trap;
}

// Reads nothing but the report, so a field set after this call is missing from the text.
std::string word_findings(const ChessMentorReport& report) {
  Texts lines = {kChessTexts.fill("consult", report.eco_code, report.opening_name_de, report.side_to_move,
                                  report.fen_hash, report.canonical_fen, report.strategic_theme_de,
                                  join(report.known_transpositions, "  |  "), report.user_elo,
                                  report.peer_bracket_label_de, report.master_bracket_label_de)};
  for (const ChessEvaluatedMove& move : report.evaluated_moves)
    lines.push_back(kChessTexts.fill("consult_move", move.move_san, move.engine_eval_formatted,
                                     move.tactical_classification, move.peer_games, move.peer_win_rate_pct,
                                     move.peer_draw_rate_pct, move.peer_loss_rate_pct, move.master_games,
                                     move.master_score_pct, move.pedagogical_comment_de));
  // The leading line break, added to the one from join, leaves an empty line before the warning.
  if (const auto& trap = report.elo_trap_warning_move)
    lines.push_back('\n' + kChessTexts.fill("consult_trap", trap->move_san, report.peer_bracket_label_de,
                                            trap->move_san, trap->peer_games, trap->peer_loss_rate_pct,
                                            trap->pedagogical_comment_de));
  return join(lines, "\n");
}

// Expects user_elo and the bracket labels to be set. The order of the last steps matters: edges
// are evaluated, then sorted, then recommended from, then worded.
void describe_known(ChessMentorReport& report, const ChessGraphPositionNode& node) {
  report.action_executed = ChessMentorAction::ConsultPosition;
  report.fen_hash = node.fen_hash;
  report.canonical_fen = node.canonical_fen_4field;
  report.eco_code = node.eco_code;
  report.opening_name_de = node.opening_name_de;
  report.side_to_move = side_text(node.mover());
  report.strategic_theme_de = node.strategic_theme_de;
  report.g_fact_uri = node.g_fact_uri;
  report.known_transpositions = node.known_transposition_move_orders;
  for (const ChessGraphMoveEdge& edge : node.outgoing_moves)
    report.evaluated_moves.push_back(evaluate_edge(edge, node.mover(), bracket_of(report.user_elo)));
  // Stable, so that moves with equal peer scores keep their order in the graph and the
  // recommendation does not vary between runs.
  std::ranges::stable_sort(report.evaluated_moves, std::greater(), &ChessEvaluatedMove::peer_score_pct);
  // A single edge with built-in counts marks the whole report as an example.
  if (std::ranges::any_of(node.outgoing_moves, &ChessGraphMoveEdge::has_built_in_counts))
    report.example = example_of(kChessTexts.text("built_in_counts"));
  recommend(report);
  report.controlled_verbalization_de = word_findings(report);
}

// Adds no evaluated moves and no recommendations. The canonical FEN must come first, because the
// hash is computed from it and the URI from the hash.
void describe_unknown(ChessMentorReport& report, const ChessPosition& position) {
  report.action_executed = ChessMentorAction::ConsultPositionUnindexed;
  report.canonical_fen = canonical_position_key(position);
  report.fen_hash = fen_hash(report.canonical_fen);
  report.eco_code = "CUSTOM";
  report.opening_name_de = "Benutzerdefinierte Schachstellung";
  report.side_to_move = side_text(position.mover());
  report.strategic_theme_de = kChessTexts.text("unindexed_theme");
  report.g_fact_uri = "halvo://g_fact/chess/position/" + report.fen_hash;
  report.controlled_verbalization_de =
      kChessTexts.fill("unindexed", report.fen_hash, report.canonical_fen, report.side_to_move);
}

// The stopwatch belongs to the caller and is already running, so the latency includes reading the
// moves or the FEN.
ChessMentorReport report_on(const OpeningGraph& graph, const ChessPosition& position, Elo user_elo,
                            const Stopwatch& stopwatch) {
  ChessMentorReport report{.user_elo = user_elo,
                           .peer_bracket_label_de = kChessTexts.text(variant_name(bracket_of(user_elo))),
                           .master_bracket_label_de = kChessTexts.text(variant_name(kMasterBracket)),
                           .board_8x8_unicode = render_board_unicode(position),
                           .board_ascii_diagram = render_board_ascii(position),
                           .total_graph_nodes = graph.size(),
                           .presets = chess_demo_presets()};
  // Walks the whole graph on each consult, so the cost grows with the number of positions and
  // counts towards the latency below.
  for (const auto& [hash, node] : graph) report.total_graph_edges += node.outgoing_moves.size();
  if (const ChessGraphPositionNode* node = find_graph_node(graph, position))
    describe_known(report, *node);
  else
    describe_unknown(report, position);
  report.compute_latency_us = stopwatch.elapsed_us();
  return report;
}

/// On failure `position` is as far as it got.
Result<void> set_up(ChessPosition& position, std::string_view moves, std::string_view fen) {
  // Set before anything can fail, so that a FEN that does not parse leaves the start position
  // behind.
  position = chess_start_position();
  if (is_blank(fen)) {
    // Plays on the caller's position directly, which is why the moves before an illegal one stay
    // on the board.
    OXEL_TRY(apply_san_move_list(position, non_blank_or(moves, kFegatelloLine)));
  } else {
    OXEL_ASSIGN(position, parse_fen(fen));
  }
  return {};
}

/// Plays the line as far as it is legal; the refusal names the first move that is not, and where it stands.
Result<ChessPosition> position_after_line_or_refusal(std::string_view line) {
  ChessPosition position = chess_start_position();
  std::size_t plies = 0;
  for (const std::string_view token : split_words(line)) {
    const std::string_view move = move_in_token(token);
    // Tokens without a move, such as a bare move number, are skipped and do not count as plies.
    if (move.empty()) continue;
    if (!apply_san_move(position, move)) {
      // plies counts the moves already played. After three of them 3 / 2 + 1 gives move 2, and the
      // odd count means that Black's move was refused; after four it is White's move 3.
      const std::size_t number = plies / 2 + 1;
      return fail(kChessTexts.fill(plies % 2 == 0 ? "refusal.white_move" : "refusal.black_move", move, number));
    }
    ++plies;
  }
  return position;
}

}  // namespace

// A FEN that is not blank wins over the moves, which are then not looked at. The error from either
// path is passed on unchanged.
Result<ChessMentorReport> try_consult_chess_position(const ChessMentorSession& session, std::string_view moves,
                                                     std::string_view fen, Elo user_elo) {
  const Stopwatch stopwatch;
  const Result<ChessPosition> position =
      is_blank(fen) ? position_after_line_or_refusal(non_blank_or(moves, kFegatelloLine)) : parse_fen(fen);
  if (!position) return std::unexpected(position.error());
  return report_on(session.opening_graph, *position, user_elo, stopwatch);
}

ChessMentorReport consult_chess_position(const ChessMentorSession& session, std::string_view moves,
                                         std::string_view fen, Elo user_elo, std::optional<PgnIngestReport> ingest) {
  const Stopwatch stopwatch;
  ChessPosition position;
  // The failure is dropped on purpose: set_up leaves a usable position in each case, and the
  // report is then about that one.
  std::ignore = set_up(position, moves, fen);
  ChessMentorReport report = report_on(session.opening_graph, position, user_elo, stopwatch);
  report.pgn_ingest_report = std::move(ingest);
  return report;
}

ChessMentorReport default_chess_consult(const ChessMentorSession& session) {
  return consult_chess_position(session, kFegatelloLine, {}, kDefaultElo);
}

}  // namespace oxel
