/*
 * Converts positions between FEN text and the board, and derives from them a key, a hash and
 * printable diagrams. Reading fills the board rank by rank and stops at the first malformed one.
 * The key leaves out the move counters and any en passant square that no pawn can use, so the same
 * position reached by different move orders gets the same key. The hash is taken from that key,
 * and the full FEN is the key with the counters added.
 */
#include "chess_mentor/position.h"

#include "support/hash.h"
#include "support/numbers.h"
#include "support/text.h"

namespace oxel {
namespace {

Result<void> read_rank(ChessBoard& board, int row, std::string_view text) {
  std::size_t col = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const char32_t character = next_char(text, offset);
    // Digits skip columns: "4P3" puts the pawn in column 4 and ends at 5 + 3 = 8. A digit may
    // overshoot, which the next piece or the final count catches before anything is written
    // outside the row.
    if (is_ascii_digit(character))
      col += character - '0';
    else if (col >= 8)
      return fail("FEN-Reihe {} überschreitet 8 Spalten", 8 - row);
    else
      board[{row, static_cast<int>(col++)}] = character;
  }
  if (col != 8) return fail("FEN-Reihe {} hat {} statt 8 Spalten", 8 - row, col);
  return {};
}

std::string placement(const ChessBoard& board) {
  std::string text;
  int gap = 0;
  const auto close_gap = [&] {
    if (gap > 0) text += static_cast<char>('0' + std::exchange(gap, 0));
  };
  for (const ChessSquare square : kBoardOrder) {
    if (square.col == 0 && square.row > 0) text += '/';
    if (board[square] == kNoPiece) {
      ++gap;
    } else {
      close_gap();
      append_utf8(text, board[square]);
    }
    // Closing the gap at the end of each row keeps empty squares of two ranks from being added
    // together, so a gap is at most 8 and fits one digit.
    if (square.col == 7) close_gap();
  }
  return text;
}

bool pawn_awaits_en_passant(const ChessPosition& position) {
  const auto passed = square_named(position.en_passant);
  if (!passed) return false;
  // The capturing pawn stands beside the one that just moved two squares: on rank 5 (row 3) for
  // White, on rank 4 (row 4) for Black. After 1. e4 the passed square is e3, so black pawns on d4
  // and f4 count.
  const int row = position.mover() == ChessColor::White ? 3 : 4;
  for (const ChessSquare beside : {ChessSquare{row, passed->col - 1}, ChessSquare{row, passed->col + 1}})
    if (beside.on_board() && position.board[beside] == piece_of(position.mover(), 'P')) return true;
  return false;
}

char32_t figurine(ChessPiece piece) {
  // Both strings list the pieces in the same order, so one index serves both. An empty square is
  // not among them and becomes a dot.
  const std::size_t index = std::u32string_view(U"KQRBNPkqrbnp").find(piece);
  return index == std::u32string_view::npos ? U'·' : U"♔♕♖♗♘♙♚♛♜♝♞♟"[index];
}

BoardPicture draw(const ChessBoard& board, char32_t (*symbol)(ChessPiece)) {
  BoardPicture picture;
  for (const ChessSquare square : kBoardOrder) picture[square.row][square.col] = to_utf8(symbol(board[square]));
  return picture;
}

}  // namespace

const ChessPosition& chess_start_position() {
  // Parsed once, on the first call; later calls share the same object.
  static const ChessPosition start = parse_fen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1").value();
  return start;
}

// Only the placement and the side to move are required. Missing later fields keep the defaults of
// `ChessPosition`, and unreadable counters become 0 and 1.
Result<ChessPosition> parse_fen(std::string_view fen) {
  const std::vector<std::string_view> fields = split_words(fen);
  if (fields.size() < 2) return fail("Ungültiger FEN-String (zu wenige Felder): {}", fen);
  const std::vector<std::string_view> ranks = split(fields[0], "/");
  if (ranks.size() != 8)
    return fail("Ungültiges FEN-Brettlayout (erwartet 8 Reihen, gefunden {}): {}", ranks.size(), fen);

  ChessPosition position;
  for (int row = 0; row < 8; ++row) OXEL_TRY(read_rank(position.board, row, ranks[row]));
  position.side_to_move = to_chars(fields[1]).front();
  if (fields.size() > 2) position.castling_rights = fields[2];
  if (fields.size() > 3) position.en_passant = fields[3];
  if (fields.size() > 4) position.halfmove_clock = parse_integer<std::uint32_t>(fields[4]).value_or(0);
  if (fields.size() > 5) position.fullmove_number = parse_integer<std::uint32_t>(fields[5]).value_or(1);
  return position;
}

// Graph nodes are found by the hash of this text, so a change to its format would cut stored nodes
// off from their positions.
std::string canonical_position_key(const ChessPosition& position) {
  return fmt::format("{} {} {} {}", placement(position.board), to_utf8(position.side_to_move), position.castling_rights,
                     pawn_awaits_en_passant(position) ? position.en_passant : "-");
}

std::string fen_hash(std::string_view position_key) { return fmt::format("fen_{:016x}", fnv1a(position_key)); }

std::string fen_hash(const ChessPosition& position) { return fen_hash(canonical_position_key(position)); }

// The en passant square follows the rule of the key, so a FEN read in with an unusable one comes
// back with "-".
std::string full_fen(const ChessPosition& position) {
  return fmt::format("{} {} {}", canonical_position_key(position), position.halfmove_clock, position.fullmove_number);
}

// Taking "KQ" from "KQkq" leaves "kq"; once nothing is left the field becomes "-", as FEN has no
// empty fields.
void remove_castling_rights(std::string& rights, std::string_view letters) {
  for (const char letter : letters) std::erase(rights, letter);
  if (rights.empty()) rights = "-";
}

BoardPicture render_board_letters(const ChessPosition& position) {
  return draw(position.board, [](ChessPiece piece) { return piece; });
}

BoardPicture render_board_unicode(const ChessPosition& position) { return draw(position.board, figurine); }

std::string render_board_ascii(const ChessPosition& position) {
  std::string diagram;
  // Row 0 comes first and is rank 8, so the label counts down as the rows go by.
  for (int rank = 8; const auto& row : render_board_unicode(position))
    diagram += fmt::format("{} | {}\n", rank--, join(row, " "));
  return diagram + "    a b c d e f g h";
}

}  // namespace oxel
