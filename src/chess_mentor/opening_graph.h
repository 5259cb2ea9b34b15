#pragma once

/// What the mentor knows of openings: positions, the moves played in them, and how those fared at each strength.
/// The records are also the format of the graph file.

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "chess_mentor/evaluation.h"
#include "chess_mentor/move.h"
#include "support/text.h"

namespace oxel {

using Elo = std::uint16_t;
inline constexpr Elo kDefaultElo = 1600;

BOOST_DEFINE_ENUM_CLASS(EloBracket, EloUnder1200, Elo1200To1500, Elo1500To1800, Elo1800To2200, EloMaster2200Plus)

inline constexpr EloBracket kMasterBracket = EloBracket::EloMaster2200Plus;
/// Stands in for a bracket that has no statistics.
inline constexpr EloBracket kReferenceBracket = EloBracket::Elo1500To1800;

EloBracket bracket_of(Elo elo);

struct EloMoveBucketStats {
  std::uint64_t games_count = 0;
  std::uint64_t white_wins = 0;
  std::uint64_t draws = 0;
  std::uint64_t black_wins = 0;

  // In percent; 0 without games.
  double win_rate(ChessColor color) const;
  double draw_rate() const;
  /// A draw counts half.
  double score(ChessColor color) const;
};
BOOST_DESCRIBE_STRUCT(EloMoveBucketStats, (), (games_count, white_wins, draws, black_wins))

using EloBracketStats = std::map<EloBracket, EloMoveBucketStats>;

struct ChessGraphMoveEdge {
  std::string move_san;
  std::string move_uci;
  std::string target_fen_hash;
  std::string target_canonical_fen;
  Centipawns engine_eval_cp_white = 0;
  std::string tactical_classification;
  std::string pedagogical_comment_de;
  EloBracketStats stats_by_bracket;
  /// The counts include the figures built into the program, which are examples. Not part of the JSON form.
  bool has_built_in_counts = false;

  /// Of the first of these brackets that has any; else all zero.
  EloMoveBucketStats stats(std::initializer_list<EloBracket> brackets) const;
  /// Either name is enough, since files differ in how they write check marks.
  bool is_move(std::string_view san, std::string_view uci) const { return move_san == san || move_uci == uci; }
};
BOOST_DESCRIBE_STRUCT(ChessGraphMoveEdge, (),
                      (move_san, move_uci, target_fen_hash, target_canonical_fen, engine_eval_cp_white,
                       tactical_classification, pedagogical_comment_de, stats_by_bracket))

struct ChessGraphPositionNode {
  std::string fen_hash;
  std::string canonical_fen_4field;
  std::string full_fen_example;
  std::string eco_code;
  std::string opening_name_de;
  FenLetter side_to_move;
  std::string strategic_theme_de;
  std::string g_fact_uri;
  Texts known_transposition_move_orders;
  std::vector<ChessGraphMoveEdge> outgoing_moves;

  ChessColor mover() const { return side_to_move.value == 'w' ? ChessColor::White : ChessColor::Black; }
};
BOOST_DESCRIBE_STRUCT(ChessGraphPositionNode, (),
                      (fen_hash, canonical_fen_4field, full_fen_example, eco_code, opening_name_de, side_to_move,
                       strategic_theme_de, g_fact_uri, known_transposition_move_orders, outgoing_moves))

/// By `fen_hash`.
using OpeningGraph = std::map<std::string, ChessGraphPositionNode>;

/// Null when the graph does not know the position.
const ChessGraphPositionNode* find_graph_node(const OpeningGraph& graph, const ChessPosition& position);
/// Null when there is no node, or it does not know the move.
const ChessGraphMoveEdge* find_graph_edge(const ChessGraphPositionNode* node, const ChessMove& move);

/// Three well-known positions with their moves.
OpeningGraph seed_opening_graph();

}  // namespace oxel
