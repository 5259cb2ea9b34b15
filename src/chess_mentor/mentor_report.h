#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chess_mentor/opening_graph.h"
#include "support/example_mark.h"

namespace oxel {

/// A move of the graph as the user's peers and as masters fared with it, seen by the side that plays it.
struct ChessEvaluatedMove {
  std::string move_san;
  std::string move_uci;
  std::string target_fen_hash;
  Centipawns engine_eval_cp_white = 0;
  std::string engine_eval_formatted;
  std::string tactical_classification;
  std::uint64_t peer_games = 0;
  double peer_win_rate_pct = 0;
  double peer_draw_rate_pct = 0;
  double peer_loss_rate_pct = 0;
  double peer_score_pct = 0;
  std::uint64_t master_games = 0;
  double master_win_rate_pct = 0;
  double master_draw_rate_pct = 0;
  double master_score_pct = 0;
  std::string pedagogical_comment_de;
};
BOOST_DESCRIBE_STRUCT(ChessEvaluatedMove, (),
                      (move_san, move_uci, target_fen_hash, engine_eval_cp_white, engine_eval_formatted,
                       tactical_classification, peer_games, peer_win_rate_pct, peer_draw_rate_pct, peer_loss_rate_pct,
                       peer_score_pct, master_games, master_win_rate_pct, master_draw_rate_pct, master_score_pct,
                       pedagogical_comment_de))

struct ChessTranspositionProof {
  std::string sequence_a;
  std::string sequence_b;
  std::string canonical_fen_a;
  std::string canonical_fen_b;
  std::string fen_hash_a;
  std::string fen_hash_b;
  bool identical_graph_node = false;
  std::string proof_explanation_de;
};
BOOST_DESCRIBE_STRUCT(ChessTranspositionProof, (),
                      (sequence_a, sequence_b, canonical_fen_a, canonical_fen_b, fen_hash_a, fen_hash_b,
                       identical_graph_node, proof_explanation_de))

struct PgnIngestReport {
  /// Those of which at least one move could be played.
  std::uint64_t games_parsed = 0;
  std::uint64_t total_plies_ingested = 0;
  std::uint64_t unique_fen_hashes_touched = 0;
  std::uint64_t new_nodes_created = 0;
  std::uint64_t updated_edges_count = 0;
  Texts ingested_openings_summary;
};
BOOST_DESCRIBE_STRUCT(PgnIngestReport, (),
                      (games_parsed, total_plies_ingested, unique_fen_hashes_touched, new_nodes_created,
                       updated_edges_count, ingested_openings_summary))

struct ChessMentorPreset {
  std::string preset_id;
  std::string title_de;
  std::string eco_code;
  Elo default_user_elo = kDefaultElo;
  std::string move_sequence;
  std::string description_de;
};
BOOST_DESCRIBE_STRUCT(ChessMentorPreset, (),
                      (preset_id, title_de, eco_code, default_user_elo, move_sequence, description_de))

/// What the mentor did for a report: looked a position up (also one that the graph does not hold), proved two move
/// orders the same, took games in, or read its graph again.
BOOST_DEFINE_ENUM_CLASS(ChessMentorAction, ConsultPosition, ConsultPositionUnindexed, TranspositionProof, IngestPgn,
                        ReloadKaac)
constexpr auto json_spelling(ChessMentorAction) { return Spelling::Snake; }

struct ChessMentorReport {
  ChessMentorAction action_executed{};
  std::string fen_hash;
  std::string canonical_fen;
  std::string eco_code;
  std::string opening_name_de;
  /// "Weiß am Zug" or "Schwarz am Zug".
  std::string side_to_move;
  Elo user_elo = kDefaultElo;
  std::string peer_bracket_label_de;
  std::string master_bracket_label_de;
  BoardPicture board_8x8_unicode;
  std::string board_ascii_diagram;
  std::string strategic_theme_de;
  std::string g_fact_uri;
  Texts known_transpositions;
  /// By the peers' score, highest first.
  std::vector<ChessEvaluatedMove> evaluated_moves;
  std::optional<ChessEvaluatedMove> peer_recommended_move;
  /// The one that masters play most.
  std::optional<ChessEvaluatedMove> master_recommended_move;
  std::optional<ChessEvaluatedMove> elo_trap_warning_move;
  /// Peers and masters have different favourites.
  bool dual_elo_divergence_detected = false;
  std::optional<ChessTranspositionProof> transposition_proof;
  std::optional<PgnIngestReport> pgn_ingest_report;
  std::uint64_t total_graph_nodes = 0;
  std::uint64_t total_graph_edges = 0;
  std::uint64_t compute_latency_us = 0;
  std::string controlled_verbalization_de;
  std::vector<ChessMentorPreset> presets;
  /// Set when the counts of games are the built-in examples.
  ExampleMark example;
};
BOOST_DESCRIBE_STRUCT(ChessMentorReport, (),
                      (action_executed, fen_hash, canonical_fen, eco_code, opening_name_de, side_to_move, user_elo,
                       peer_bracket_label_de, master_bracket_label_de, board_8x8_unicode, board_ascii_diagram,
                       strategic_theme_de, g_fact_uri, known_transpositions, evaluated_moves, peer_recommended_move,
                       master_recommended_move, elo_trap_warning_move, dual_elo_divergence_detected,
                       transposition_proof, pgn_ingest_report, total_graph_nodes, total_graph_edges, compute_latency_us,
                       controlled_verbalization_de, presets, example))

}  // namespace oxel
