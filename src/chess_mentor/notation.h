#pragma once

/// Reading moves and move lines. Whatever the text, only a legal move is ever played.

#include <optional>
#include <string_view>

#include "chess_mentor/move.h"
#include "support/text.h"

namespace oxel {

/// "Sf3" as "Nf3": the German piece letters D, T, L and S in place of Q, R, B and N. K is the same in both.
std::string with_english_piece_letters(std::string_view san);
/// "Nf3" as "Sf3" and "e8=Q" as "e8=D", for German text.
std::string with_german_piece_letters(std::string_view san);
/// Every move of a German text in German letters: "5... Nxd5?! 6. Qf3+" as "5... Sxd5?! 6. Df3+". A word with a "/"
/// (a FEN) and every other word stay as they are.
std::string with_german_moves(std::string_view text);

/// The legal move that "Nbd2" (or "Sbd2"), "O-O", "e8=N" or "e2e4" names. Lenient, as books and game files need it:
/// marks and the "x" are not checked, of several candidates the first in board order is meant, and a pawn becomes a
/// queen unless the text says otherwise.
Result<BoardMove> find_san_move(const ChessPosition& position, std::string_view text);

/// Plays that move. A failure changes nothing, except that the chance to capture en passant lapses.
Result<void> apply_san_move(ChessPosition& position, std::string_view text);

/// "1-0", "0-1", "1/2-1/2" or "*".
bool is_result_token(std::string_view token);

/// The move in one word of a line: "Nf6" of "12...Nf6!?". Empty for a move number, a result and the like.
std::string_view move_in_token(std::string_view token);

/// Plays a line such as "1. e4 e5 2.Nf3 1-0" and returns its moves. Those before a failing one stay played.
Result<Texts> apply_san_move_list(ChessPosition& position, std::string_view line);

/// From the start position.
Result<ChessPosition> position_after_san_line(std::string_view line);

/// A move typed during a game: its UCI in either case, or its exact SAN with or without marks.
std::optional<ChessMove> parse_user_move(const ChessPosition& position, std::string_view text);

}  // namespace oxel
