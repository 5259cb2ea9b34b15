/// FEN, moves and PGN. Fields: a FEN, a game file or a message, then a line of moves to play from the FEN.

#include "chess_mentor/chat_text.h"
#include "chess_mentor/consult.h"
#include "chess_mentor/ingest.h"
#include "chess_mentor/notation.h"
#include "chess_mentor/pgn.h"
#include "support/text.h"
#include "target.h"

namespace oxel::fuzz {
namespace {

void try_position(ChessPosition position, std::string_view line) {
  parse_user_move(position, line);
  std::ignore = apply_san_move_list(position, line);
  chess_game_status(position);
  render_board_ascii(position);
  const auto reread = parse_fen(full_fen(position));
  expect(reread && full_fen(*reread) == full_fen(position));
}

}  // namespace

void try_input(std::string_view input) {
  const std::string_view text = take_field(input);
  static const ChessMentorSession kSession = build_default_chess_session();
  if (const auto position = parse_fen(text)) {
    try_position(*position, input);
    consult_chess_position(kSession, "", text, kDefaultElo);
  }
  if (text.starts_with('[')) {
    ChessMentorSession session;
    ingest_pgn_games(session, text, kDefaultElo);
  }

  pgn_in_message(text);
  elo_in_message(text);
  if (const auto line = move_line_in_message(text)) expect(position_after_san_line(line->moves).has_value());
  for (const PgnGame& game : read_pgn_games(text)) try_position(chess_start_position(), join(game.main_line, " "));
}

}  // namespace oxel::fuzz
