/*
 * Turns the state of a session into one self-contained snapshot for display, without changing the
 * session. Most fields are worked out afresh from the current position, while the histories, last
 * moves and commentary are copied from the session. The opening is named once and serves both the
 * view's own fields and the PGN text, so the two agree.
 */
#include "chess_mentor/game_view.h"

#include <algorithm>

#include "chess_mentor/session.h"
#include "chess_mentor/texts.h"

namespace oxel {
namespace {

// The graph is asked first because it goes by position and so also names one reached by another
// move order. Only then does the line of moves decide, with a fixed name for the position before
// the first move.
OpeningName name_opening(const ChessMentorSession& session) {
  if (const auto* node = find_graph_node(session.opening_graph, session.position))
    return {.eco_code = node->eco_code, .name_de = node->opening_name_de};
  if (session.move_history_san.empty()) return {.eco_code = "A00", .name_de = "Grundstellung"};
  return opening_of_line(join(session.move_history_san, " "));
}

}  // namespace

OpeningName opening_of_line(std::string_view moves) {
  // Longer lines stand first, and the last one is empty.
  static const auto names = read_asset<std::vector<OpeningName>>("chess_mentor/opening_names.json");
  // The first match wins, so the order of the rows makes the most specific name come out. The
  // empty last row matches every line, which is why the result is dereferenced without a test; a
  // list without it would break this.
  return *std::ranges::find_if(names, [&](const OpeningName& name) { return moves.starts_with(name.moves); });
}

namespace {

// Works on its own copy and puts a number before each White move, counting from ply 0: "e4", "e5",
// "Nf3" become "1. e4 e5 2. Nf3".
std::string numbered_moves(Texts plies) {
  for (std::size_t ply = 0; ply < plies.size(); ply += 2) plies[ply] = fmt::format("{}. {}", ply / 2 + 1, plies[ply]);
  return join(plies, " ");
}

/// Other programs accept a game only with its result.
const char* result_suffix(ChessGameStatus status) {
  switch (status) {
    case ChessGameStatus::InProgress: return "";
    case ChessGameStatus::CheckmateWhiteWins: return " 1-0";
    case ChessGameStatus::CheckmateBlackWins: return " 0-1";
    // All remaining statuses count as draws, so a new status that is not a draw needs a case of
    // its own.
    default: return " 1/2-1/2";
  }
}

std::string export_pgn(const ChessMentorSession& session, const OpeningName& opening) {
  struct Player {
    std::string name;
    Elo elo;
  };
  const ChessLevel& level = chess_level(session.difficulty);
  Player white{"Du (Spieler)", session.user_elo};
  Player black{level.title_de, level.elo};
  // Name and rating sit in one struct so that they change sides together when the user has Black.
  if (session.user_color == ChessColor::Black) std::swap(white, black);
  return kChessTexts.fill(
      "pgn_export", white.name, black.name, white.elo, black.elo, opening.eco_code, opening.name_de,
      numbered_moves(session.move_history_san) + result_suffix(chess_game_status(session.position)));
}

}  // namespace

// `evaluation` feeds both the number and its text, so they cannot differ. `hint` and `latency_us`
// are passed in because the session does not supply them. The initialisers must keep the order in
// which `ChessGameView` declares its fields.
ChessGameView build_chess_game_view(const ChessMentorSession& session, ChessGameAction action,
                                    const std::optional<ChessMove>& hint, std::uint64_t latency_us) {
  const ChessPosition& position = session.position;
  const ChessLevel& level = chess_level(session.difficulty);
  const OpeningName opening = name_opening(session);
  const Centipawns evaluation = evaluate_position(position);
  return {.action_executed = action,
          .difficulty_id = level.id,
          .oxel_title_de = level.title_de,
          .oxel_elo = level.elo,
          .user_elo = session.user_elo,
          .user_color = session.user_color,
          .side_to_move = {position.side_to_move},
          .game_status = chess_game_status(position),
          .in_check = is_in_check(position, position.mover()),
          .full_fen = full_fen(position),
          .canonical_fen = canonical_position_key(position),
          .fen_hash = fen_hash(position),
          .opening_eco = opening.eco_code,
          .opening_name_de = opening.name_de,
          .board_8x8_unicode = render_board_unicode(position),
          .board_squares_raw = render_board_letters(position),
          .eval_cp_white = evaluation,
          .eval_formatted = format_evaluation(evaluation),
          .legal_moves = legal_moves(position),
          .move_history_san = session.move_history_san,
          .move_history_uci = session.move_history_uci,
          .pgn_export = export_pgn(session, opening),
          .last_user_move = session.last_user_move,
          .last_oxel_move = session.last_oxel_move,
          .hint_move = hint,
          .mentor_commentary_de = session.mentor_commentary_de,
          .available_difficulties = {chess_levels().begin(), chess_levels().end()},
          .compute_latency_us = latency_us};
}

}  // namespace oxel
