#pragma once

#include <map>
#include <optional>
#include <string>

#include "chess_mentor/difficulty.h"
#include "chess_mentor/game_view.h"
#include "chess_mentor/graph_file.h"
#include "chess_mentor/opening_graph.h"

namespace oxel {

/// The game against the user, and the knowledge that outlasts it. Nothing of it is saved.
struct ChessMentorSession {
  ChessColor user_color = ChessColor::White;
  ChessPosition position = chess_start_position();
  Texts move_history_san;
  Texts move_history_uci;
  /// Before the first ply and after each; the last is that of `position`.
  Texts fen_history = {full_fen(position)};
  std::string mentor_commentary_de;
  std::optional<ChessMove> last_user_move;
  std::optional<ChessMove> last_oxel_move;
  /// What the last action answered.
  std::optional<ChessGameView> cached_view;
  Elo user_elo = kDefaultElo;
  ChessDifficulty difficulty = ChessDifficulty::Medium;

  OpeningGraph opening_graph;
  /// By `puzzle_fen_hash`.
  std::map<std::string, ChessTacticalPuzzleEntry> tactical_puzzles;
};

/// A game that has not begun, over the seed graph and the default graph file.
ChessMentorSession build_default_chess_session();

}  // namespace oxel
