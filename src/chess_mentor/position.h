#pragma once

/// A position, and its forms as text.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "chess_mentor/board.h"

namespace oxel {

/// The fields of a FEN as they were written. Those of a real game are short, so copying one allocates nothing.
struct ChessPosition {
  ChessBoard board;
  /// Anything but 'w' is Black.
  char32_t side_to_move = 'w';
  std::string castling_rights = "KQkq";
  std::string en_passant = "-";
  std::uint32_t halfmove_clock = 0;
  std::uint32_t fullmove_number = 1;

  ChessColor mover() const { return side_to_move == 'w' ? ChessColor::White : ChessColor::Black; }
};

const ChessPosition& chess_start_position();

/// Needs only placement and side, and checks nothing but the shape of the board.
Result<ChessPosition> parse_fen(std::string_view fen);

/// The first four fields of the FEN. The en-passant square counts only when a pawn stands ready to capture, so that
/// every move order that reaches a position gives it the same key.
std::string canonical_position_key(const ChessPosition& position);

/// The identity of a position in the opening graph: "fen_" and sixteen hexadecimal digits.
std::string fen_hash(std::string_view position_key);
std::string fen_hash(const ChessPosition& position);

/// The key and the two move counters.
std::string full_fen(const ChessPosition& position);

/// Leaves "-" when no right remains.
void remove_castling_rights(std::string& rights, std::string_view letters);

/// Rank 8 first, each from file a to h.
using BoardPicture = std::array<std::array<std::string, 8>, 8>;

BoardPicture render_board_letters(const ChessPosition& position);
BoardPicture render_board_unicode(const ChessPosition& position);
/// The figurines as nine lines, with ranks and files named.
std::string render_board_ascii(const ChessPosition& position);

}  // namespace oxel
