#pragma once

/// The game against the user. Each action that succeeds leaves its view in the session's `cached_view`.

#include <optional>
#include <string>
#include <string_view>

#include "chess_mentor/session.h"

namespace oxel {

ChessGameView current_chess_game_view(ChessMentorSession& session);

/// Begins behind the moves of the preset, if there is one of that id, and lets the engine move when it is its turn.
/// The graph and the puzzles stay.
ChessGameView start_new_chess_game(ChessMentorSession& session, std::string_view difficulty, std::string_view color,
                                   Elo user_elo, const std::optional<std::string>& preset_id);

/// Plays and judges the move, and has the engine answer. A level or rating that is given holds even if the move fails.
Result<ChessGameView> play_user_move(ChessMentorSession& session, std::string_view move_text,
                                     const std::optional<std::string>& difficulty = {},
                                     std::optional<Elo> user_elo = {});

/// Moves for whoever is to move and returns what there is to say about it; nothing without a legal move.
std::optional<std::string> play_engine_reply(ChessMentorSession& session);

ChessGameView chess_mentor_hint(ChessMentorSession& session);

/// Goes back to the user's previous turn, if there was one.
ChessGameView undo_move_pair(ChessMentorSession& session);

}  // namespace oxel
