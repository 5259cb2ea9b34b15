#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chess_mentor/difficulty.h"
#include "chess_mentor/move.h"

namespace oxel {

struct OpeningName {
  std::string moves;
  std::string eco_code;
  std::string name_de;
};
BOOST_DESCRIBE_STRUCT(OpeningName, (), (moves, eco_code, name_de))

/// The named opening that a line of English moves ("e4 c5 Nf3") begins with; when none is, the last row of the
/// list, whose `moves` are empty.
OpeningName opening_of_line(std::string_view moves);

struct ChessMentorSession;

/// What the last request of the game did; `Status` only shows it.
BOOST_DEFINE_ENUM_CLASS(ChessGameAction, Status, NewGame, PlayMove, Hint, Undo)
constexpr auto json_spelling(ChessGameAction) { return Spelling::Snake; }

/// Everything a page needs to show the game.
struct ChessGameView {
  ChessGameAction action_executed = ChessGameAction::Status;
  std::string difficulty_id;
  std::string oxel_title_de;
  Elo oxel_elo = 0;
  Elo user_elo = 0;
  ChessColor user_color = ChessColor::White;
  FenLetter side_to_move;
  ChessGameStatus game_status = ChessGameStatus::InProgress;
  bool in_check = false;
  std::string full_fen;
  std::string canonical_fen;
  std::string fen_hash;
  std::string opening_eco;
  std::string opening_name_de;
  BoardPicture board_8x8_unicode;
  BoardPicture board_squares_raw;
  Centipawns eval_cp_white = 0;
  std::string eval_formatted;
  std::vector<ChessMove> legal_moves;
  Texts move_history_san;
  Texts move_history_uci;
  std::string pgn_export;
  std::optional<ChessMove> last_user_move;
  std::optional<ChessMove> last_oxel_move;
  std::optional<ChessMove> hint_move;
  std::string mentor_commentary_de;
  std::vector<ChessDifficultyOption> available_difficulties;
  std::uint64_t compute_latency_us = 0;
};
BOOST_DESCRIBE_STRUCT(ChessGameView, (),
                      (action_executed, difficulty_id, oxel_title_de, oxel_elo, user_elo, user_color, side_to_move,
                       game_status, in_check, full_fen, canonical_fen, fen_hash, opening_eco, opening_name_de,
                       board_8x8_unicode, board_squares_raw, eval_cp_white, eval_formatted, legal_moves,
                       move_history_san, move_history_uci, pgn_export, last_user_move, last_oxel_move, hint_move,
                       mentor_commentary_de, available_difficulties, compute_latency_us))

ChessGameView build_chess_game_view(const ChessMentorSession& session, ChessGameAction action,
                                    const std::optional<ChessMove>& hint, std::uint64_t latency_us);

}  // namespace oxel
